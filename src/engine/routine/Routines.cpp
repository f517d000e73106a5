#include "engine/routine/Routines.h"

#include "engine/device/Clock.h"
#include "engine/routine/StepWait.h"

namespace Halvex {
namespace {

/// The outermost routine of the chain that is a method of a dead object, if any is.
Routine::Handle FindOrphan(const RunningRoutine& running) {
    Routine::Handle orphan;
    for (Routine::Handle frame = running.Innermost; frame; frame = frame.promise().Caller) {
        if (frame.promise().Self.Ended()) orphan = frame;
    }
    return orphan;
}

void Report(const RunningRoutine& running, const std::exception_ptr& failure) {
    if (!failure) return running.OnComplete();
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        running.OnError ? running.OnError(error) : Log::Exception(error);
    }
}

}  // namespace

void RunningRoutine::Stop() {
    Stopped = true;
    // A routine that stops itself runs on to its next wait, and is freed there.
    if (!Executing) Outermost.reset();
}

RoutineHandle Routines::Start(RunningRoutine terms, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(terms));
    running->Innermost = routine._frame;
    running->Innermost.promise().Running = running.get();
    running->Outermost = std::move(routine);
    _running.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Routines::StopThoseOf(const Owner& component) {
    for (size_t i = 0; i < _running.size(); ++i) {
        if (_running[i]->EndsWhenDisabled && _running[i]->Owner == component.Watch()) _running[i]->Stop();
    }
}

void Routines::Sweep() {
    // Freeing one routine can end the owner of another, which is always a later one.
    for (size_t i = 0; i < _running.size(); ++i) {
        RunningRoutine& running = *_running[i];
        if (running.IsOver() || FindOrphan(running)) Resume(running);
    }
    std::erase_if(_running, [](const auto& running) { return running->Stopped; });
}

void Routines::ResumeThose(bool atEndOfFrame) {
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        const Wait& wait = _running[i]->Waiting;
        if ((wait.Frame == InAnyFrame) != Clock::InPhysicsStep()) continue;
        if (wait.AtEndOfFrame == atEndOfFrame && wait.Frame <= Clock::FrameCount() && wait.Time <= Clock::ExactTime()) {
            Resume(*_running[i]);
        }
    }
}

void Routines::Resume(RunningRoutine& running) {
    if (running.IsOver()) return running.Stop();

    // An orphan's caller goes on in its place, and finds it unfinished.
    const Routine::Handle orphan = FindOrphan(running);
    const Routine::Handle next = orphan ? orphan.promise().Caller : running.Innermost;
    if (!next) return running.Stop();

    running.Executing = true;
    next.resume();
    running.Executing = false;

    if (running.IsOver()) return running.Stop();
    if (const Routine::Handle outermost = running.Outermost->_frame; outermost.done()) {
        const std::exception_ptr failure = outermost.promise().Error;
        running.Stop();
        Report(running, failure);
    }
}

}  // namespace Halvex
