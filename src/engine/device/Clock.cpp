/*
 * Keeps frame time and cuts it into fixed steps of 1/50 s. `BeginFrame` adds the frame's length,
 * after which `BeginStep` can be called until it returns false. During a step the exact time is
 * that of the step, otherwise that of the frame.
 */
#include "engine/device/Clock.h"

#include <algorithm>
#include <ctime>

namespace Halvex {
namespace {

constexpr double StepsPerSecond = 50;
static_assert(static_cast<float>(1 / StepsPerSecond) == Clock::StepLength);

/// Summed frame lengths fall a hair short of the step that they add up to.
constexpr double RoundingSlack = 1e-4;

}  // namespace

double Clock::ExactTime() {
    const Clock& clock = Get();
    return clock._inStep ? clock._timeOfStepZero + static_cast<double>(clock._steps) / StepsPerSecond : clock._time;
}

void Clock::AlignSteps() {
    Clock& clock = Get();
    // Moves the origin so that the steps taken so far end exactly now, which leaves no step owed.
    clock._timeOfStepZero = ExactTime() - static_cast<double>(clock._steps) / StepsPerSecond;
}

DateTime Clock::UtcNow() {
    const Clock& clock = Get();
    if (!clock._calendarStart) return DateTime::SystemNow();
    return *clock._calendarStart + std::chrono::round<TimeSpan>(std::chrono::duration<double>(clock._time));
}

std::chrono::minutes Clock::LocalOffset() {
    const std::time_t now = Whole<std::chrono::seconds>(UtcNow().SinceUnixEpoch());
    std::tm local{};
    return std::chrono::minutes(localtime_r(&now, &local) ? local.tm_gmtoff / 60 : 0);
}

void Clock::BeginFrame(double seconds) {
    seconds = std::clamp(seconds, 0.0, LongestFrame);
    _frameLength = static_cast<float>(seconds);
    _time += seconds;
    ++_frames;
}

bool Clock::BeginStep() {
    // At a time of 0.05 with no steps taken, 2.5 are owed: two calls return true, and the third
    // returns false with a blend of 0.5.
    const double stepsOwed = (_time - _timeOfStepZero) * StepsPerSecond - static_cast<double>(_steps);
    _inStep = stepsOwed + RoundingSlack >= 1;
    if (_inStep) ++_steps;
    _stepBlend = static_cast<float>(std::clamp(stepsOwed, 0.0, 1.0));
    return _inStep;
}

}  // namespace Halvex
