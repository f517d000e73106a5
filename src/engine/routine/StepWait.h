#pragma once

#include <algorithm>

#include "engine/device/Clock.h"
#include "engine/routine/Routine.h"

namespace Halvex {

/// The `Frame` of a wait that ends in a physics step, whichever frame that falls in.
inline constexpr int64_t InAnyFrame = -1;

/// Waits for the physics step nearest to that much later, and at least for the next. What follows is then timed alike
/// at every frame rate.
inline Wait SecondsOfSteps(float seconds) {
    return {.Frame = InAnyFrame,
            .Time = Clock::ExactTime() + std::max(seconds, Clock::StepLength) - Clock::StepLength / 2};
}

}  // namespace Halvex
