#pragma once

#include <optional>

namespace Halvex {

/// Counts the frames' seconds down to a moment at which a client acts again.
class Countdown {
public:
    void Start(float seconds) { _secondsLeft = seconds; }
    void Stop() { _secondsLeft.reset(); }

    /// True in the one frame in which the time is up.
    bool RunsOut(float frameSeconds) {
        if (!_secondsLeft) return false;
        *_secondsLeft -= frameSeconds;
        if (*_secondsLeft > 0) return false;
        Stop();
        return true;
    }

private:
    std::optional<float> _secondsLeft;
};

}  // namespace Halvex
