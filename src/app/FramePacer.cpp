#include "app/FramePacer.h"

#include <algorithm>
#include <utility>

namespace Halvex {

FramePacer::FramePacer() : FramePacer(Clock{}) {}

double FramePacer::WaitForFrame(int framesPerSecond, bool paced) {
    using namespace std::chrono;
    // A frame counts from when it was due, not from when the sleep ended, so that oversleeping does not show as judder.
    const TimePoint now = _clock.Now();
    const TimePoint due = _lastFrame + nanoseconds(seconds(1)) / framesPerSecond;
    const TimePoint start = paced ? std::max(due, now) : now;
    if (start > now) _clock.SleepUntil(start);
    return duration<double>(start - std::exchange(_lastFrame, start)).count();
}

}  // namespace Halvex
