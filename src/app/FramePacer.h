#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Halvex {

/// Holds frames to a rate, and measures them.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// The clock that frames are measured by and slept on. A test stands in for both.
    struct Clock {
        std::function<TimePoint()> Now = std::chrono::steady_clock::now;
        std::function<void(TimePoint)> SleepUntil = [](TimePoint time) { std::this_thread::sleep_until(time); };
    };

    FramePacer();
    explicit FramePacer(Clock clock) : _clock(std::move(clock)), _lastFrame(_clock.Now()) {}

    /// Sleeps until the next frame is due, or without `paced` begins it at once, and gives the seconds since the last.
    double WaitForFrame(int framesPerSecond, bool paced = true);

private:
    Clock _clock;
    TimePoint _lastFrame;
};

}  // namespace Halvex
