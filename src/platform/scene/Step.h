#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace rh {

class Engine;

/// What a suspended step waits for before the scheduler resumes it.
struct StepWait {
    enum class Kind { None, NextFrame, ScaledSeconds, UnscaledSeconds, Until };
    Kind kind = Kind::None;
    /// Frame in which the step suspended; NextFrame resumes on a later frame.
    std::uint64_t frame = 0;
    /// Engine time (scaled or unscaled, by kind) at which the wait is over.
    double wakeTime = 0.0;
    std::function<bool()> predicate;
};

/// A coroutine run over frames, owned by a component (Component::StartStep).
///
///   Step Blink() { while (true) { co_await WaitSeconds{0.5f}; Toggle(); } }
///
/// A step may await another step: the outer one resumes when the inner one ends.
/// Destroying the Step destroys the coroutine frame and every step it is awaiting.
class Step {
public:
    struct promise_type {
        StepWait wait;
        /// The engine whose clock this step's waits read: set by Begin for a started step and
        /// handed to an awaited step by the step awaiting it.
        const Engine* engine = nullptr;
        /// The innermost step currently awaited by this one, if any.
        promise_type* child = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Step get_return_object() { return Step{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Step() = default;
    explicit Step(Handle h) : handle_(h) {}
    Step(Step&& o) noexcept
        : handle_(std::exchange(o.handle_, nullptr)), outer_(std::exchange(o.outer_, nullptr)) {}
    Step& operator=(Step&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, nullptr);
            outer_ = std::exchange(o.outer_, nullptr);
        }
        return *this;
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    /// Awaiting a step from inside another step runs it to completion first. The inner step
    /// is entered by symmetric transfer; when it ends, at once or frames later, its final
    /// suspend resumes the outer one exactly once.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume();

    /// Scheduler use: resumes the innermost awaited step if its wait is over.
    /// Returns true when the whole step has finished.
    bool Advance(const Engine& engine);

    /// Runs the step to its first suspension (or its end).
    void Begin(const Engine& engine);

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
    /// The step awaiting this one, while it does.
    Handle outer_;
};

/// co_await NextFrame{}: resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// co_await WaitSeconds{t}: resume after t seconds of scaled game time.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// co_await WaitSecondsRealtime{t}: resume after t seconds of unscaled time.
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// co_await WaitUntil{pred}: resume on the first frame check where pred() holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Step::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace rh
