#pragma once

#include <span>

#include "base/Math.h"
#include "content/world/World.h"

namespace Halvex {

class SceneObject;

/// How far in from the track's edges its kerbs reach.
inline constexpr float KerbWidth = 0.5f;

/// A rectangle of floor whose top is at y = 0.
struct TrackArea {
    float Left = 0;
    float Right = 0;
    float Near = 0;
    float Far = 0;
};

/// The causeway over all of a level's floor, with kerbs wherever no other area adjoins.
void AddTrackLook(SceneObject& level, World world, std::span<const TrackArea> areas);

/// Fills a hole of x by z in the track. The object stands in the middle of the hole, at the track's height.
void AddPitLook(SceneObject& object, Vec2 size);

/// The chequered line between two flagged towers. The object stands on the middle of the line.
void AddFinishLook(SceneObject& object, float width);

}  // namespace Halvex
