#pragma once

#include "base/Math.h"

namespace Halvex {

class Collider;

/// The space that a collider takes up in the world: all points within `Radius` of a box, its core.
struct Volume {
    Vec3 Center;
    Quat Rotation;
    Vec3 Extents;
    float Radius = 0;

    static Volume Of(const Collider& collider);

    Vec3 NearestOnCore(Vec3 point) const;
    /// The point of this core that is nearest to the other's. Exact for a sphere, or when the two are square to each
    /// other; close otherwise.
    Vec3 NearestTo(const Volume& other) const;
    bool Overlaps(const Volume& other) const;
    Halvex::Bounds Bounds() const;
    float Size() const;
};

}  // namespace Halvex
