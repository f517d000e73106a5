#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Halvex {

/// For counts and balances, which come from outside and must not wrap round.
constexpr int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace Halvex
