#pragma once

#include "engine/physics/RigidBody.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

struct PusherFields {
    // The ends of the line on which the crowd would stand to push it.
    Ref<SceneObject> _pointA;
    Ref<SceneObject> _pointB;
    Ref<RigidBody> _rigidbody;
};

/// A block that wins the level when the crowd has pushed it to its bounds.
class Pusher : public Wired<PusherFields, Resettable> {
public:
    SceneObject& PointA() const { return *_pointA; }
    SceneObject& PointB() const { return *_pointB; }

    void Reset() override { _rigidbody->SetConstraints(_startConstraints); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override { _startConstraints = _rigidbody->Constraints(); }

    BodyConstraints _startConstraints;
};

}  // namespace Halvex
