/*
 * Manages the handler lists behind events and the connections that switch single handlers off. The
 * list owns the slots, while a Connection holds a weak pointer, so neither depends on the other's
 * lifetime. Disconnecting marks the slot; the next Append leaves it out of the new list.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace stickworks {
namespace detail {

// Out of line, so that a record of many events stays cheap to compile.
SlotList::SlotList() = default;
SlotList::SlotList(SlotList&&) noexcept = default;
SlotList& SlotList::operator=(SlotList&&) noexcept = default;
SlotList::~SlotList() = default;

void SlotList::Clear() {
    slots.reset();
}

int SlotList::HandlerCount() const {
    return slots ? static_cast<int>(std::ranges::count_if(*slots, &Slot::connected)) : 0;
}

std::weak_ptr<Slot> SlotList::Append(std::shared_ptr<Slot> slot) {
    // A raise may be walking the old list, so the new one is built beside it and swapped in.
    auto next = std::make_shared<Slots>();
    if (slots) std::ranges::copy_if(*slots, std::back_inserter(*next), &Slot::connected);
    next->push_back(slot);
    slots = std::move(next);
    return slot;
}

}  // namespace detail

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // The handler held so far must be switched off first; overwriting the weak pointer would
        // leave it connected for good.
        Disconnect();
        slot = std::move(other.slot);
    }
    return *this;
}

void Connection::Disconnect() {
    if (const auto held = slot.lock()) held->connected = false;
    slot.reset();
}

}  // namespace stickworks
