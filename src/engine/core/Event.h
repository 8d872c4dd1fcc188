#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace stickworks {

namespace detail {

struct Slot {
    bool connected = true;
};

/// What all events share: a list that is replaced, never changed, so that a raise can walk the one it began with.
class SlotList {
public:
    using Slots = std::vector<std::shared_ptr<Slot>>;

    SlotList();
    SlotList(SlotList&&) noexcept;
    SlotList& operator=(SlotList&&) noexcept;
    ~SlotList();

    /// Removes every handler. A raise that is under way still reaches them.
    void Clear();
    int HandlerCount() const;
    explicit operator bool() const { return HandlerCount() > 0; }

protected:
    std::weak_ptr<Slot> Append(std::shared_ptr<Slot> slot);

    std::shared_ptr<const Slots> slots;
};

}  // namespace detail

/// Keeps one handler on an event until it is disconnected, replaced or destroyed; from then on the handler is never
/// called, not even by a raise that is under way. Either may outlive the other.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : slot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const { return !slot.expired(); }

private:
    std::weak_ptr<detail::Slot> slot;
};

/// An ordered list of handlers. A raise calls those that were listed when it began and allocates nothing; a handler
/// may add to the event, clear it or destroy it meanwhile.
///
/// A handler is a callable, or an object and one of its methods. It takes all of the event's arguments or none.
template <class... Args>
class Event : public detail::SlotList {
public:
    /// For a listener that lives at least as long as the event.
    template <class... Handler>
    void Add(Handler&&... handler) {
        Append(MakeSlot(std::forward<Handler>(handler)...));
    }

    /// For a listener that may end first, or that will stop listening.
    template <class... Handler>
    Connection Connect(Handler&&... handler) {
        return Connection(Append(MakeSlot(std::forward<Handler>(handler)...)));
    }

    /// Makes this the only handler.
    template <class... Handler>
    void Assign(Handler&&... handler) {
        Clear();
        Add(std::forward<Handler>(handler)...);
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const Slots> listed = slots;
        if (!listed) return;
        for (const auto& slot : *listed) {
            if (slot->connected) static_cast<const CallSlot&>(*slot).call(static_cast<Args>(args)...);
        }
    }

private:
    struct CallSlot : detail::Slot {
        std::function<void(Args...)> call;
    };

    template <class Callable>
    static std::shared_ptr<detail::Slot> MakeSlot(Callable callable) {
        auto slot = std::make_shared<CallSlot>();
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            slot->call = std::move(callable);
        } else {
            slot->call = [callable = std::move(callable)](Args...) mutable { callable(); };
        }
        return slot;
    }

    template <class Object, class Method>
    static std::shared_ptr<detail::Slot> MakeSlot(Object* object, Method method) {
        if constexpr (std::is_invocable_v<Method, Object*, Args...>) {
            return MakeSlot([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
        } else {
            return MakeSlot([object, method] { (object->*method)(); });
        }
    }
};

}  // namespace stickworks
