#pragma once

#include <cstdint>
#include <string_view>

namespace Halvex {

/// The same number for the same text on every machine (FNV-1a).
constexpr uint64_t StableHash(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
    return hash;
}

}  // namespace Halvex
