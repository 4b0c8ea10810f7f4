// Work that is spread over frames: loading, saving, the tick loop, fades. A function that returns `Routine`
// runs at once, inside the call that starts it, up to its first wait; `routines::step` carries it on, once a
// frame. Nobody needs to keep the returned handle. Take parameters by value, and never let a lambda with
// captures be a routine: its captures die with the call that started it.
//
//     Routine fade(Node node) {
//         co_await seconds(0.5);
//         co_await anotherRoutine();
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

class Routine {
    /// A failure goes to the routine that awaits this one; when none does, it is logged and counted.
    struct State {
        ~State();
        bool done = false;
        std::exception_ptr failure;
        std::coroutine_handle<> awaiter;
    };

public:
    struct promise_type {
        ~promise_type();
        Routine get_return_object() { return Routine(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { state->failure = std::current_exception(); }
        std::shared_ptr<State> state = std::make_shared<State>();
    };

    /// A routine that has nothing to do.
    Routine() = default;
    bool done() const { return !state_ || state_->done; }

    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<> awaiter) { state_->awaiter = awaiter; }
    void await_resume();

private:
    explicit Routine(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

/// A pause of a routine; it always lasts until a later frame.
struct Wait {
    double duration;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

inline Wait nextFrame() { return {0}; }
inline Wait seconds(double duration) { return {duration}; }

namespace routines {

/// One frame, `elapsed` seconds after the last: resumes every routine whose wait is over, longest waiting first.
void step(double elapsed);
/// Steps frames until `routine` is done, and passes its failure on. For programs without a window.
void finish(Routine routine);
/// Seconds of all the frames so far.
double now();
/// Whether any routine is waiting.
bool anyWaiting();
/// Drops every waiting routine. Not to be called from inside one.
void stopAll();

} // namespace routines
