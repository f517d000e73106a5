#pragma once

#include "base/Color.h"

namespace Halvex {

class SceneObject;

inline constexpr Color PartyWallColor = Color::Hex(0x3A1E8C);
/// The pinata's rope is tied at the origin.
inline constexpr float PartyFloorHeight = -7.2f;

/// What is seen round a pinata: a wall of rays, bunting and lamps, a round rug, balloons and presents.
void AddPartyRoom(SceneObject& object);

}  // namespace Halvex
