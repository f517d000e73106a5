#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Halvex {

/// A push in one direction that swings back and dies away.
struct Punch {
    Vec3 Amount;
    float Duration = 1;
    /// Swings a second.
    int Vibrato = 10;
    /// How far it swings past the start on the way back, from 0 to 1.
    float Elasticity = 1;
};

/// Jolts to and fro that die away.
struct Shake {
    float Duration = 1;
    float Strength = 1;
    /// Jolts a second.
    int Vibrato = 10;
    /// By how many degrees a jolt may miss the opposite of the one before.
    float Randomness = 90;
    /// Keeps to x and y.
    bool Flat = false;
};

/// A path of offsets that leaves zero and returns to it.
class Wobble {
public:
    Wobble(const Punch& punch);
    Wobble(const Shake& shake);

    Vec3 OffsetAt(float progress) const;

    /// Plays it around the value that `get` gives when the tween begins.
    Tween Play(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set) const;

private:
    float _duration;
    std::vector<Vec3> _turningPoints{Vec3(0)};
};

}  // namespace Halvex
