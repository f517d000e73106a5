#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/DateTime.h"
#include "engine/System.h"

namespace Halvex {

/// Game time, its division into frames and physics steps, and the device's calendar clock.
class Clock : public System<Clock> {
public:
    static constexpr float StepLength = 0.02f;
    /// What a frame takes beyond this is dropped, not caught up.
    static constexpr double LongestFrame = 0.1;

    /// With a start, the calendar clock begins there and advances with the frames; without, it is the real one.
    explicit Clock(std::optional<DateTime> calendarStart) : _calendarStart(calendarStart) {}

    /// Seconds of game time since the launch. Inside a physics step, the time of that step.
    static float Time() { return static_cast<float>(ExactTime()); }
    static double ExactTime();
    /// The length of this frame. Inside a physics step, the length of the step.
    static float DeltaTime() { return Get()._inStep ? StepLength : Get()._frameLength; }

    static int64_t FrameCount() { return Get()._frames; }
    static int64_t StepCount() { return Get()._steps; }
    static bool InPhysicsStep() { return Get()._inStep; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepBlend() { return Get()._stepBlend; }

    /// Puts the next physics step one step length from now, so that a run's steps fall alike whenever it begins.
    static void AlignSteps();

    static DateTime UtcNow();
    static std::chrono::minutes LocalOffset();

    void BeginFrame(double seconds);
    /// Begins the next physics step if one is due in this frame.
    bool BeginStep();
    void EndStep() { _inStep = false; }

private:
    std::optional<DateTime> _calendarStart;
    double _time = 0;
    double _timeOfStepZero = 0;
    float _frameLength = 0;
    float _stepBlend = 0;
    int64_t _frames = 0;
    int64_t _steps = 0;
    bool _inStep = false;
};

}  // namespace Halvex
