#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Throws and spins the body of its object at random, never downwards, each time that it is enabled.
class RandomForce : public Component {
private:
    void OnEnable() override;
};

/// An ornament that springs into view.
class Crown : public Component {
public:
    void PopIn();
};

enum class spaceEnum { Local, World };

struct SimpleRotateFields {
    /// Degrees a second about each axis.
    Vec3 rotateVector;
    spaceEnum rotateSpace = spaceEnum::Local;
    /// For what runners can touch, whose angle must not depend on the frame rate.
    bool _inPhysicsSteps = false;
};

/// Turns its object at a steady rate.
class SimpleRotate : public Wired<SimpleRotateFields> {
private:
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void Rotate();
};

struct Rotate3DObjectFields {
    bool active = true;
    /// Degrees for each unit of the pointer's axes.
    float rotationSpeed = 0.75f;
};

/// Lets a drag that begins on its object's collider, as the main camera sees it, turn the object.
class Rotate3DObject : public Wired<Rotate3DObjectFields> {
public:
    void Restart();

private:
    void OnUpdate() override;
    bool IsUnderPointer() const;

    bool _dragged = false;
};

}  // namespace Halvex
