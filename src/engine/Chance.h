#pragma once

#include "base/Random.h"
#include "engine/System.h"

namespace Halvex {

/// The game's randomness, from one seed.
class Chance : public System<Chance> {
public:
    explicit Chance(uint64_t seed) : _seed(seed), _play(seed), _effects(~seed) {}

    /// For whatever can change the outcome of a run.
    static Random& ForPlay() { return Get()._play; }
    /// For what is only seen or heard. How often that draws depends on the frame rate, which play must not.
    static Random& ForEffects() { return Get()._effects; }

    /// Makes play draw the same numbers again, so that every attempt at a level meets the same luck.
    static void RewindPlay() { Get()._play = Random(Get()._seed); }

private:
    uint64_t _seed;
    Random _play;
    Random _effects;
};

}  // namespace Halvex
