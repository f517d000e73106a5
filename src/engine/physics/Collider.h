#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class RigidBody;

/// A box with rounded edges, which is all that the three shapes are: a sphere has no core, a capsule's core is a line.
struct Shape {
    /// Half the size of the core.
    Vec3 Extents;
    float Radius = 0;
    Vec3 Center;

    static Shape Box(Vec3 size, Vec3 center = {}) { return {size / 2.0f, 0, center}; }
    static Shape Sphere(float radius, Vec3 center = {}) { return {{}, radius, center}; }
    /// `height` includes both caps. `axis` is one of the three in `Axis`.
    static Shape Capsule(float radius, float height, Vec3 center = {}, Vec3 axis = Axis::Up) {
        return {axis * std::max(height / 2 - radius, 0.0f), radius, center};
    }
};

struct Surface {
    /// Two surfaces slide with the geometric mean of their frictions.
    float Friction = 0.6f;
    /// From 0 to 1. The bouncier of two surfaces decides.
    float Bounce = 0;
};

/// A solid shape, scaled with its object. It belongs to the nearest body on or above its object, and is scenery where
/// there is none.
class Collider : public Component {
public:
    explicit Collider(Halvex::Shape shape, Halvex::Surface surface = {}) : _shape(shape), _surface(surface) {}

    const Halvex::Shape& Shape() const { return _shape; }
    const Halvex::Surface& Surface() const { return _surface; }
    virtual bool IsTrigger() const { return false; }
    /// Null for scenery.
    RigidBody* AttachedBody() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void NoteChange();

    Halvex::Shape _shape;
    Halvex::Surface _surface;
};

/// A shape that stops nothing, and senses the solid colliders of bodies. Both sides are told, each on its collider's
/// object and on its body's. One that is switched off or destroyed leaves without an exit.
class Trigger : public Collider {
public:
    explicit Trigger(Halvex::Shape shape) : Collider(shape) {}

    bool IsTrigger() const override { return true; }
};

/// The start of a touch between two solid colliders, as one of them feels it.
struct Collision {
    /// Null for scenery.
    RigidBody* OtherBody = nullptr;
    /// The object of the other body, or of the collider where there is none.
    SceneObject& Other;
    Vec3 Point;
    /// Points into the other.
    Vec3 Normal;
    /// The other's velocity less one's own, just before the touch.
    Vec3 RelativeVelocity;
};

}  // namespace Halvex
