#pragma once

#include <optional>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class RigidBody;

/// A ball joint between the body of its object and another, which then no longer collide. It holds while it is
/// enabled and both bodies are. With the anchor far outside the body it makes a rope.
class Joint : public Component {
public:
    struct Limits {
        /// How far `Axis` may lean away from where it points at rest.
        float Swing = 45;
        /// How far the body may turn about `Axis`, either way.
        float Twist = 20;
    };

    struct Settings {
        Ref<RigidBody> ConnectedBody;
        /// The pivot, in the space of this object.
        Vec3 Anchor;
        /// In the space of this object.
        Vec3 Axis{0, 1, 0};
        /// Without them the joint turns freely.
        std::optional<Joint::Limits> Limits;
        /// This object's rotation in the connected object's space at the middle of the limits. By default, the one
        /// that it has when the joint is enabled.
        std::optional<Quat> RestRotation;
    };

    explicit Joint(Settings settings) : _settings(std::move(settings)) {}

private:
    friend class SimulatedJoint;

    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
    // Both in the space of the connected object.
    Vec3 _connectedAnchor;
    Quat _restRotation;
};

}  // namespace Halvex
