#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Character;
class XYInputHandler;
struct PlayerConfig;

struct PlayerControllerFields {
    Ref<Halvex::Character> _character;
    /// The formation's anchor.
    Ref<SceneObject> _grid;
};

/// Moves the formation's anchor forwards and by the joystick of its object, and looks after the player's own character.
class PlayerController : public Wired<PlayerControllerFields> {
public:
    Halvex::Character& Character() const { return *_character; }

    /// Names the player's character and dresses it in what is equipped.
    void PostTryEnableOnlineMode();
    void OnReset();
    void SetIsPushing(bool pushing) { _isPushing = pushing; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    Asset<PlayerConfig> _playerConfig;
    Ref<XYInputHandler> _inputHandler;
    bool _isPushing = false;
};

}  // namespace Halvex
