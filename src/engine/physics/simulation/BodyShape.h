#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"

class btCollisionShape;

namespace Halvex {

class Collider;

/// The colliders of one body as a single Bullet shape, which stands at their centre of mass and turns with the object.
class BodyShape {
public:
    BodyShape(const Pose& pose, std::span<const Ref<Collider>> colliders);
    ~BodyShape();

    btCollisionShape& Whole() const { return *_whole; }
    /// In the world, for an object in that pose.
    Vec3 CenterOfMass(const Pose& pose) const { return pose.Position + pose.Rotation * Offset(); }
    /// From the object's origin to the centre of mass, before the object's rotation.
    Vec3 Offset() const { return _offset * _growth; }
    /// Follows a change in the object's scale.
    void Rescale(Vec3 scale);

private:
    std::vector<std::unique_ptr<btCollisionShape>> _parts;
    std::unique_ptr<btCollisionShape> _whole;
    Vec3 _offset;
    Vec3 _builtScale;
    Vec3 _growth{1};
};

}  // namespace Halvex
