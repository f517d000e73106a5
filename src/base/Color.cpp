/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors.
 */
#include "base/Color.h"

#include <algorithm>
#include <cmath>

namespace Halvex {

Color Color::FromHsv(Hsv hsv) {
    const auto channel = [&hsv](float offset) {
        // Pure green has hue 1/3, so the offsets 5, 3 and 1 give sectors 1, 5 and 3, and channels
        // 0, 1 and 0.
        const float sector = std::fmod(offset + hsv.Hue * 6, 6.0f);
        return hsv.Value * (1 - hsv.Saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color::Hsv Color::ToHsv() const {
    const float value = std::max({R, G, B});
    const float chroma = value - std::min({R, G, B});
    // A grey has no hue, and would divide by zero below.
    if (chroma <= 0) return {0, 0, value};
    const float sector = value == R ? (G - B) / chroma : value == G ? 2 + (B - R) / chroma : 4 + (R - G) / chroma;
    return {(sector < 0 ? sector + 6 : sector) / 6, chroma / value, value};
}

}  // namespace Halvex
