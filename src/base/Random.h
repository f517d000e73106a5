#pragma once

#include <cstdint>
#include <string>

#include "base/Math.h"

namespace Halvex {

/// A small generator whose numbers depend on its seed alone, whatever the standard library. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// From 0 up to, not including, `count`; 0 when there is nothing to choose from.
    size_t Index(size_t count) { return count == 0 ? 0 : Next() % count; }
    /// From 0 up to, not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float from, float to) { return from + (to - from) * Value(); }
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

/// Upper-case hexadecimal digits from the operating system's generator, fit for ids and tickets.
std::string SecureRandomHex(size_t digits);

}  // namespace Halvex
