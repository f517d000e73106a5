#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

enum class ForceMode {
    /// Acts for one step; a heavier body gives way less.
    Force,
    /// Acts for one step, whatever the mass.
    Acceleration,
    /// Acts at once; a heavier body gives way less.
    Impulse,
};

/// The world axes along and about which a body cannot move.
struct BodyConstraints {
    glm::bvec3 Position{false};
    glm::bvec3 Rotation{false};

    static BodyConstraints Upright() { return {.Rotation = glm::bvec3(true)}; }
    static BodyConstraints Frozen() { return {glm::bvec3(true), glm::bvec3(true)}; }
    bool operator==(const BodyConstraints&) const = default;
};

/// Hands its object over to the simulation. Its shape is made of the solid colliders on the object and on those
/// children that have no body of their own. Moving the object moves the body. A body that is disabled costs nothing.
class RigidBody : public Component {
public:
    struct Settings {
        float Mass = 1;
        /// The share of its speed that the body loses in a second, roughly.
        float Drag = 0;
        float AngularDrag = 0.05f;
        bool UseGravity = true;
        /// A kinematic body follows its object and pushes others aside, and nothing pushes it.
        bool Kinematic = false;
        BodyConstraints Constraints;
        /// In radians a second.
        float MaxAngularSpeed = 7;
    };

    RigidBody() = default;
    explicit RigidBody(const Settings& settings) : _settings(settings) {}

    float Mass() const { return _settings.Mass; }
    void SetKinematic(bool kinematic);
    BodyConstraints Constraints() const { return _settings.Constraints; }
    void SetConstraints(BodyConstraints constraints);
    void SetMaxAngularSpeed(float radiansPerSecond) { _settings.MaxAngularSpeed = radiansPerSecond; }
    /// Without it the body passes through everything and sets off no trigger.
    bool DetectsCollisions() const { return _detectsCollisions; }
    void SetDetectsCollisions(bool detects);

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 angularVelocity);
    /// Zeroes both velocities, and drops the forces that have yet to act.
    void Stop();

    // Forces act in the next step, on top of any velocity that is set before it. All are in world axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class SimulatedBody;

    /// What the next step adds to the velocities.
    struct Pushes {
        Vec3 VelocityChange;
        Vec3 AngularVelocityChange;
        /// About the object's origin, as only the simulation knows the centre of mass.
        Vec3 AngularImpulse;
        /// The sum of the impulses that were applied at a point.
        Vec3 OffCenterImpulse;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Reshape();

    Settings _settings;
    bool _detectsCollisions = true;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    Pushes _pushes;
    /// Game code has touched the motion since the last step, so the body must not sleep through the next.
    bool _disturbed = false;
};

}  // namespace Halvex
