#include "engine/core/Routine.h"

namespace stickworks {

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine replaced(std::exchange(handle, std::exchange(other.handle, {})));
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    // A copy, because the step may add to the list that holds this routine and so move it.
    const Handle running = handle;
    if (!running || running.done()) return false;

    Routine*& awaited = running.promise().awaited;
    if (awaited && awaited->Step()) return true;
    awaited = nullptr;
    running.resume();
    return !running.done();
}

}  // namespace stickworks
