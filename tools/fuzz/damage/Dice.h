#pragma once

#include <iterator>

#include "base/Random.h"

namespace Halvex {

/// Seeded chance for making choices.
class Dice : public Random {
public:
    using Random::Random;

    bool OneIn(size_t count) { return Index(count) == 0; }
    int Between(int least, int most) { return least + static_cast<int>(Index(static_cast<size_t>(most - least + 1))); }
    /// There has to be at least one choice.
    auto Pick(const auto& choices) { return std::data(choices)[Index(std::size(choices))]; }
};

}  // namespace Halvex
