#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Tavek {

/// A job that spans frames, written as a coroutine. It does nothing until it is stepped, usually by the host's
/// RoutineScheduler, and destroying it ends it. Take arguments by value: they must outlive the first step.
///
///     co_await Routine::nextFrame();
///     co_await loadObjects(); // another Routine, run to its end
class [[nodiscard]] Routine {
public:
    enum class Wait { NextFrame, EndOfFrame };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait = Wait::NextFrame;
        /// The routine that this one awaits, which takes its steps.
        Routine* inner = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    struct Pause : std::suspend_always {
        Wait wait;
        void await_suspend(Handle waiting) const { waiting.promise().wait = wait; }
    };
    static Pause nextFrame() { return {{}, Wait::NextFrame}; }
    static Pause endOfFrame() { return {{}, Wait::EndOfFrame}; }

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !handle || handle.done(); }
    Wait waitsFor() const;
    /// Runs up to the next wait and tells whether there is more. An exception in the body reaches the caller.
    bool step();
    /// Runs every step now, for a routine that waits for nothing but its own progress.
    void finish();

    bool await_ready();
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() const { rethrowFailure(); }

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    void advance();
    void rethrowFailure() const;

    Handle handle;
};

} // namespace Tavek
