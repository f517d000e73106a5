/*
 * Chains coroutines by handing control over directly: awaiting a routine records the awaiting one
 * as its caller and enters the new frame, and the end of that frame resumes the caller. Only a
 * `Wait` suspends the whole chain. It leaves the innermost frame and the wake condition in the
 * shared `RunningRoutine`, where `Routines` finds them.
 */
#include "engine/routine/Routine.h"

#include "engine/device/Clock.h"
#include "engine/routine/Routines.h"

namespace Halvex {

// The outermost routine has no caller, so control falls back to whoever called `resume()`.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const Handle caller = finished.promise().Caller;
    if (!caller) return std::noop_coroutine();
    return caller;
}

// A routine whose object is already dead is not entered; `await_resume` then finds it unfinished
// and throws.
bool Routine::await_ready() const {
    return _frame.promise().Self.Ended();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    _frame.promise().Caller = caller;
    // Handed down link by link, so that a `Wait` at any depth reaches the same `RunningRoutine`.
    _frame.promise().Running = caller.promise().Running;
    return _frame;
}

void Routine::await_resume() const {
    if (!_frame.done()) throw NullRefError("Waited for a routine of an object that has been destroyed");
    if (_frame.promise().Error) std::rethrow_exception(_frame.promise().Error);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RunningRoutine& running = *waiting.promise().Running;
    running.Innermost = waiting;
    running.Waiting = *this;
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {.Frame = Clock::FrameCount() + count};
}

Wait Seconds(float seconds) {
    // Without the slack, rounding would decide whether half a second is 30 frames or 31.
    constexpr double RoundingSlack = 1e-5;
    // Both limits must be reached: `Seconds(0)` in frame 10 still waits for frame 11.
    return {.Frame = Clock::FrameCount() + 1, .Time = Clock::ExactTime() + seconds - RoundingSlack};
}

Wait EndOfFrame() {
    return {.AtEndOfFrame = true};
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Routine InSequence(std::vector<Routine> routines) {
    for (Routine& routine : routines) co_await std::move(routine);
}

// The group owns the started routines, so leaving this frame, normally or by the rethrow, ends
// those still running. One may finish inside `RunRoutine`, before the next is started. With an
// empty list `left` is 0 and nothing is awaited.
Routine AllOf(std::vector<Routine> routines) {
    Owner group;
    size_t left = routines.size();
    std::exception_ptr failure;
    for (Routine& routine : routines) {
        // Awaiting it, and not running it directly, reports a routine whose object dies on the way.
        RunRoutine(group, InSequence(RoutineList(std::move(routine))), {&group, [&left] { --left; }},
                   {&group, [&failure] { failure = std::current_exception(); }});
    }
    while (left > 0 && !failure) co_await NextFrame();
    if (failure) std::rethrow_exception(failure);
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) running->Stop();
}

RoutineHandle RunRoutine(const Owner& owner, Routine routine, Action<> onComplete,
                         Action<const std::exception&> onError) {
    return Routines::Get().Start(
        {.Owner = owner.Watch(), .OnComplete = std::move(onComplete), .OnError = std::move(onError)},
        std::move(routine));
}

}  // namespace Halvex
