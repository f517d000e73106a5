#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Halvex {

double FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;
    // A frame counts from when it was due, not from when the sleep ended, so that oversleeping does not show as judder.
    const steady_clock::time_point due = _lastFrame + nanoseconds(seconds(1)) / framesPerSecond;
    const steady_clock::time_point start = std::max(due, steady_clock::now());
    std::this_thread::sleep_until(start);
    return duration<double>(start - std::exchange(_lastFrame, start)).count();
}

}  // namespace Halvex
