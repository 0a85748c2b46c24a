// Routines: C++20 coroutines run by the frame loop on behalf of a component.
//
//   Routine Fader::FadeOut() {
//       while (alpha > 0) { alpha -= Time::deltaTime; co_await Wait::EndOfFrame(); }
//   }
//
// The scheduler owns every coroutine frame: the first step runs inside StartRoutine, and only
// the scheduler resumes or destroys a frame. Routines are member functions of their component
// or take their arguments by value: a reference parameter or a capturing lambda would dangle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, EndOfFrame, Routine };

// A non-owning id of a running routine; co_await on it waits until that routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    bool await_ready() const;
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        h.promise().wait = WaitKind::Routine;
        h.promise().awaited = id;
    }
    void await_resume() const {}
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0;
        uint64_t awaited = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    // A routine that was never started is freed here; a started one belongs to the scheduler.
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = kind;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct Wait {
    // Scaled game time; even 0 seconds lasts until the next frame.
    static detail::WaitAwaiter Seconds(float s) { return {WaitKind::Seconds, s}; }
    static detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
    // Resumes after this frame has been drawn, whatever the time scale.
    static detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
};

}  // namespace engine
