#pragma once

#include <chrono>

namespace Halvex {

/// Holds frames to a rate, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last.
    double WaitForFrame(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

}  // namespace Halvex
