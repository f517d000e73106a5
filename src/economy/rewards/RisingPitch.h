#pragma once

#include <string_view>

#include "engine/audio/Audio.h"

namespace Halvex {

/// Plays each sound of a series a step higher than the one before.
class RisingPitch {
public:
    static constexpr float Semitone = 0.0594f;

    explicit RisingPitch(float step) : _step(step) {}

    void Play(std::string_view group, float delay = 0) {
        PlaySound(group, _pitch, delay);
        _pitch += _step;
    }
    void Reset() { _pitch = 1; }

private:
    float _step;
    float _pitch = 1;
};

}  // namespace Halvex
