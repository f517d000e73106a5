#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/System.h"
#include "engine/routine/Routine.h"

namespace Halvex {

/// A started routine, with the chain of routines that it is awaiting.
struct RunningRoutine {
    LifeWatch Owner;
    bool EndsWhenDisabled = false;
    Action<> OnComplete;
    Action<const std::exception&> OnError;

    std::optional<Routine> Outermost;
    Routine::Handle Innermost;
    Wait Waiting;
    bool Executing = false;
    bool Stopped = false;

    bool IsOver() const { return Stopped || !Owner.Alive(); }
    void Stop();
};

/// Resumes the routines, in the order in which they were started.
class Routines : public System<Routines> {
public:
    RoutineHandle Start(RunningRoutine terms, Routine routine);
    /// Stops the routines that a component started for as long as it is enabled.
    void StopThoseOf(const Owner& component);

    void ResumeDue() { ResumeThose(false); }
    void ResumeAtEndOfFrame() { ResumeThose(true); }
    /// Frees the routines of dead owners at once: callbacks that belong to their locals must end with them.
    void Sweep();

private:
    void ResumeThose(bool atEndOfFrame);
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

}  // namespace Halvex
