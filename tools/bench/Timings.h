/*
 * Times work on the steady clock and reduces the figures to percentiles rounded to three decimals.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Halvex::Bench {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}

// Picks a measured value and does not interpolate: four values at 50 give index 3 * 50 / 100 = 1,
// the second smallest. An empty vector makes at() throw.
inline double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return Rounded(values.at((values.size() - 1) * percent / 100));
}

inline double Median(const std::vector<double>& values) {
    return Percentile(values, 50);
}

}  // namespace Halvex::Bench
