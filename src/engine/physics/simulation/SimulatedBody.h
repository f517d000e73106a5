#pragma once

#include <cstdint>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "base/Ref.h"
#include "engine/physics/simulation/BodyShape.h"

class btDynamicsWorld;

namespace Halvex {

class Collider;
class Component;
class RigidBody;

/// Stands for a body, or for one collider of the scenery, in Bullet's world. It keeps nothing that the components do
/// not know, so after any change to them it is simply made anew.
class SimulatedBody {
public:
    /// `subject` is the `RigidBody` or the `Collider`.
    SimulatedBody(btDynamicsWorld& world, Component& subject);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    static const SimulatedBody& Of(const void* bulletObject);

    const Ref<Component>& Subject() const { return _subject; }
    /// Null for scenery.
    const Ref<RigidBody>& Body() const { return _body; }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    /// `part` is Bullet's index, which means nothing unless there are several.
    Collider& ColliderAt(int part) const;
    const BodyShape& Shape() const { return _shape; }
    btRigidBody& Bullet() { return _bullet; }

    int Layer() const { return _layer; }
    /// The number of objects above its own.
    int Depth() const { return _depth; }
    bool IsSolid() const { return _solid; }
    bool IsDynamic() const { return _dynamic; }

    /// Takes over a move, or a change of layer, that game code has made.
    void FollowObject();
    /// Takes over the velocities and forces.
    void PrepareStep();
    /// Hands the outcome of a step to the object and its `RigidBody`.
    void FinishStep();

private:
    void SetUpMotion();
    void Place();
    void JoinWorld();

    btDynamicsWorld& _world;
    Ref<Component> _subject;
    Ref<RigidBody> _body;
    std::vector<Ref<Collider>> _colliders;
    BodyShape _shape;
    btRigidBody _bullet;
    int _layer = 0;
    int _depth = 0;
    bool _solid = false;
    bool _dynamic = false;
    uint32_t _poseVersion = 0;
};

}  // namespace Halvex
