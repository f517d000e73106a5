/*
 * A plain value type for colours. Its arithmetic works channel by channel, alpha included, and
 * clamps nothing, so a sum or difference may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Halvex {

/// A colour as it appears on the screen, each channel from 0 to 1, alpha not multiplied in. A new one is white.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Takes red from the highest of the three low bytes: 0xFF8000 gives 1, about 0.5 and 0. Bits
    // above those are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    struct Hsv {
        // A fraction of the full circle, not degrees: 1/3 is green.
        float Hue = 0;
        float Saturation = 0;
        float Value = 0;
    };
    static Color FromHsv(Hsv hsv);
    // Drops alpha, and `FromHsv` gives 1, so a round trip needs `WithAlpha` to keep it.
    Hsv ToHsv() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Magenta{1, 0, 1, 1};
}  // namespace Colors

}  // namespace Halvex
