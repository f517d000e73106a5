#pragma once

#include <memory>

#include "base/Ref.h"

class btDynamicsWorld;
class btTypedConstraint;

namespace Halvex {

class Joint;
class RigidBody;
class SimulatedBody;

/// Stands for a joint in Bullet's world. It must go before either of its bodies does.
class SimulatedJoint {
public:
    SimulatedJoint(btDynamicsWorld& world, Joint& joint, SimulatedBody& own, SimulatedBody& connected);
    SimulatedJoint(const SimulatedJoint&) = delete;
    SimulatedJoint& operator=(const SimulatedJoint&) = delete;
    ~SimulatedJoint();

    static const Ref<RigidBody>& ConnectedBody(const Joint& joint);

    const Ref<Joint>& Subject() const { return _joint; }
    const SimulatedBody& Own() const { return _own; }
    const SimulatedBody& Connected() const { return _connected; }

    void PrepareStep();

private:
    btDynamicsWorld& _world;
    Ref<Joint> _joint;
    SimulatedBody& _own;
    SimulatedBody& _connected;
    std::unique_ptr<btTypedConstraint> _constraint;
};

}  // namespace Halvex
