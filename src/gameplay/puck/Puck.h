#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Halvex {

class RigidBody;

enum class PuckType { Hammer, Saw, ForceField };
HALVEX_ENUM_NAMES(PuckType, Hammer, Saw, ForceField)

struct PuckFields {
    PuckType _typeOfPuck = PuckType::Hammer;
    Ref<RigidBody> _rigidbody;
};

/// The body that the player steers ahead of the crowd to knock rivals over. It lasts until a "Pusher" trigger.
class Puck : public Wired<PuckFields> {
public:
    PuckType TypeOfPuck() const { return _typeOfPuck; }
    RigidBody& Rigidbody() const { return *_rigidbody; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnPhysicsStep() override;
};

/// The part of a hammer puck that hits. If it is an obstacle too, it knocks loose whatever body it hits.
class PuckHammer : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Halvex
