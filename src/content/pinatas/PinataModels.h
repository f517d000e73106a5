#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/render/Mesh.h"
#include "shared/economy/CatalogEnums.h"

namespace Halvex {

namespace PartyColors {

inline constexpr Color Pink = Color::Hex(0xFF5FA8);
inline constexpr Color Cherry = Color::Hex(0xFF4757);
inline constexpr Color Orange = Color::Hex(0xFF8A1F);
inline constexpr Color Gold = Color::Hex(0xFFC928);
inline constexpr Color Lime = Color::Hex(0x7BE04A);
inline constexpr Color Teal = Color::Hex(0x1FD6C6);
inline constexpr Color Sky = Color::Hex(0x2F9BFF);
inline constexpr Color Violet = Color::Hex(0xC05CFF);
inline constexpr Color Cream = Color::Hex(0xFFF4DE);
inline constexpr Color Twine = Color::Hex(0xF2D9A6);

inline std::vector<Color> Rainbow() {
    return {Pink, Gold, Teal, Orange, Violet, Lime, Sky};
}

}  // namespace PartyColors

/// How far above a model's origin its loop is, by which it hangs.
inline constexpr float PinataLoopHeight = 1.6f;

/// A donkey, a star, an owl and a crowned lion, from the first tier to the fourth. Each faces -z.
SharedMesh PinataMesh(Tier tier);
/// The colours of the paper that flies from it.
std::vector<Color> PinataPaper(Tier tier);
/// Hangs down from the origin.
SharedMesh RopeMesh(float length);

}  // namespace Halvex
