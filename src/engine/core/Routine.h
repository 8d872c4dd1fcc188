#pragma once

#include <coroutine>
#include <utility>

namespace stickworks {

/// `co_await NextStep{}` ends a routine's present step.
using NextStep = std::suspend_always;

/// A procedure that is carried out a step at a time, written as a coroutine. It does nothing before its first step,
/// and destroying it abandons it where it stands.
///
/// `co_await inner` steps another routine at once, then once per step, and goes on in the step in which it ends.
///
/// Parameters go by value or by pointer, and a routine is never a capturing lambda: both would be gone by the first
/// step. g++ 12 destroys a temporary lambda twice when it is written inside a `co_await` expression, so such a lambda
/// captures only references and pointers; name it first if it must own something.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    struct Awaiter;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next pause. False once the routine has ended. The routine may be moved while it is stepped.
    bool Step();

    Awaiter operator co_await() &&;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    Routine* awaited = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
};

struct Routine::Awaiter {
    Routine inner;

    bool await_ready() { return !inner.Step(); }
    void await_suspend(Handle outer) { outer.promise().awaited = &inner; }
    void await_resume() {}
};

inline Routine::Awaiter Routine::operator co_await() && {
    return {std::move(*this)};
}

}  // namespace stickworks
