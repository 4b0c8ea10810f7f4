/*
 * Carries coroutines from frame to frame with two queues and a clock. A wait enters nextFrames;
 * step moves the queue to thisFrame, resumes what is due and puts the rest back. A routine that
 * ends puts its awaiter at the head of thisFrame. All of this is global and unlocked, so it
 * belongs to one thread.
 */
#include "base/routine.h"

#include <deque>
#include <utility>

#include "base/failure.h"

namespace {

struct Waiting {
    std::coroutine_handle<> routine;
    double until;
};

std::deque<Waiting> nextFrames; ///< Waits that began since this frame did.
std::deque<Waiting> thisFrame; ///< Waits that this frame has yet to look at.
double clockNow = 0;

} // namespace

// await_resume empties `failure` when it passes it on, so one still here was never collected.
Routine::State::~State() {
    if (failure) swallow("routine", [this] { std::rethrow_exception(failure); });
}

// A time of 0 makes the awaiter due at once, in the frame being stepped. It must be taken out of
// the state here, because the promise is destroyed next and its destructor would destroy the
// awaiter too.
std::suspend_never Routine::promise_type::final_suspend() noexcept {
    if (state->awaiter) thisFrame.push_front({std::exchange(state->awaiter, {}), 0});
    return {};
}

Routine::promise_type::~promise_type() {
    state->done = true;
    // A routine that is dropped takes the one that awaits it along.
    if (state->awaiter) std::exchange(state->awaiter, {}).destroy();
}

void Routine::await_resume() {
    if (state_ && state_->failure) std::rethrow_exception(std::exchange(state_->failure, {}));
}

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    nextFrames.push_back({routine, clockNow + duration});
}

namespace routines {

void step(double elapsed) {
    constexpr double roundingSlack = 1e-9;
    clockNow += elapsed;
    // Moved over before anything is resumed, so a wait begun during this frame lands in the
    // emptied nextFrames and cannot end until a later one.
    thisFrame.insert(thisFrame.end(), nextFrames.begin(), nextFrames.end());
    nextFrames.clear();
    while (!thisFrame.empty()) {
        const Waiting waiting = thisFrame.front();
        thisFrame.pop_front();
        if (waiting.until <= clockNow + roundingSlack) {
            waiting.routine.resume();
        } else {
            nextFrames.push_back(waiting);
        }
    }
}

void finish(Routine routine) {
    while (!routine.done()) step(1.0 / 60);
    routine.await_resume();
}

double now() { return clockNow; }

bool anyWaiting() { return !nextFrames.empty() || !thisFrame.empty(); }

void stopAll() {
    for (auto* queue : {&thisFrame, &nextFrames}) {
        // The queue is emptied first and the loop walks its old content. Destroying a routine also
        // destroys those that await it, through the promise's destructor.
        for (const Waiting& waiting : std::exchange(*queue, {})) waiting.routine.destroy();
    }
}

} // namespace routines
