// Stepped routines: C++20 coroutines that a behaviour starts and the frame loop resumes.
// A routine suspends with one of the four waits below; the scheduler resumes it on the
// next frame, at the end of the frame, or after seconds of scaled or real time.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds };

class Routine {
public:
    struct promise_type {
        WaitKind Wait = WaitKind::None;
        double Seconds = 0.0;
        std::exception_ptr Error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Hands the coroutine to the scheduler, which destroys it when it ends or is stopped.
    HandleType Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(HandleType handle) : m_handle(handle) {}
    void Destroy() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    HandleType m_handle;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the routine phase of the next frame.
struct WaitForNextFrame : detail::WaitBase {
    void await_suspend(Routine::HandleType h) const noexcept { h.promise().Wait = WaitKind::NextFrame; }
};

// Resumes after the frame has been drawn, in this frame's end phase (or the next
// frame's, when the wait starts inside an end phase).
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::HandleType h) const noexcept { h.promise().Wait = WaitKind::EndOfFrame; }
};

// Resumes once the given seconds of scaled game time have passed (never in the same frame).
struct WaitForSeconds : detail::WaitBase {
    double Seconds;
    explicit WaitForSeconds(double seconds) : Seconds(seconds) {}
    void await_suspend(Routine::HandleType h) const noexcept {
        h.promise().Wait = WaitKind::Seconds;
        h.promise().Seconds = Seconds;
    }
};

// Resumes once the given seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime : detail::WaitBase {
    double Seconds;
    explicit WaitForSecondsRealtime(double seconds) : Seconds(seconds) {}
    void await_suspend(Routine::HandleType h) const noexcept {
        h.promise().Wait = WaitKind::RealSeconds;
        h.promise().Seconds = Seconds;
    }
};

} // namespace engine
