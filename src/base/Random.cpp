/*
 * Turns one 64-bit counter into repeatable numbers and points, and separately draws digits from
 * the operating system.
 */
#include "base/Random.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Halvex {

uint64_t Random::Next() {
    // A counter, scrambled by two rounds of multiply and shift.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        // Braces evaluate from left to right, which keeps a seed's points the same under every
        // compiler.
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::OnUnitSphere() {
    // Bands of equal height have equal area on a sphere, so an even choice of height covers it
    // evenly.
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string SecureRandomHex(size_t digits) {
    std::string text(digits, '\0');
    // `getentropy` gives at most 256 bytes a call, so asking for more digits throws.
    if (getentropy(text.data(), text.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "getentropy");
    for (char& digit : text) digit = "0123456789ABCDEF"[digit & 15];
    return text;
}

}  // namespace Halvex
