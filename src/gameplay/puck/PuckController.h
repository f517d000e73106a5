#pragma once

#include "base/Math.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

class Camera;
class Puck;
class XYInputHandler;

struct PuckControllerFields {
    Ref<Camera> _camera;
    Ref<XYInputHandler> _inputHandler;
    /// On a child of its object.
    Ref<Halvex::Puck> _puck;
};

/// Steers the puck by the joystick for as long as it is ahead of the player's character.
class PuckController : public Wired<PuckControllerFields, Resettable> {
public:
    Halvex::Puck& Puck() const { return *_puck; }
    /// Where the pointer would send the puck; zero while it is not held.
    Vec3 GetPosition() const;
    void Reset() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
};

}  // namespace Halvex
