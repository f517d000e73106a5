/*
 * Each physics step of an advancing run sends the player's living character forwards and shifts
 * the formation's anchor by the joystick. The character is dressed from the local player's
 * inventory, and goes back to the active level's start when GameController raises OnResetGame. The
 * GameController service must exist before this component is created, because OnCreate subscribes
 * to it.
 */
#include "gameplay/crowd/PlayerController.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "economy/catalog/InventoryItem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Markers.h"
#include "gameplay/run/GameController.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {

void PlayerController::PostTryEnableOnlineMode() {
    ClientPlayerInfo& player = LocalPlayer();
    const auto item =
        player.ClientInventory().CharactersInventory().Get(player.ClientEntityData().Data().EquipedCharacter);
    _character->Init(true, false, player.HalvexProfile()->DisplayName());
    // If the inventory yields no item, the character keeps the look that Init left it with.
    if (item) _character->EquipItem(item->CatalogBaseConfig);
}

void PlayerController::OnReset() {
    const Ref<Level> level = Service<LevelController>::Get()->ActiveLevel();
    // There is no active level while no map is active; the character then stays where it is.
    if (!level || !level->PlayerStart()) return;
    const SceneObject& start = level->PlayerStart()->Object();
    _character->Reset(start.Position(), start.Rotation());
}

void PlayerController::OnCreate() {
    Service<PlayerController>::Register(this);
    _playerConfig = ConfigFinder::Instance()->PlayerConfig();
    _inputHandler = Object().Get<XYInputHandler>();
    Service<GameController>::Get()->OnResetGame.Subscribe(this, &PlayerController::OnReset);
}

void PlayerController::OnPhysicsStep() {
    if (!Service<GameController>::Get()->IsAdvancing()) return;
    if (_character->Alive() && _character->IsPlayer()) _character->MoveForwards();

    // Both speeds are distances per step: with the joystick at 0.5 and the default tuning, the
    // anchor goes 1.5 sideways and 5 forwards.
    const float sideways = _inputHandler->Horizontal() * _playerConfig->LeftRightSpeed;
    Vec3 next = _grid->Position() + Vec3(sideways, 0, _playerConfig->TargetMoveSpeed);
    // A finger held to one side would otherwise take the formation, and the camera with it, through the wall.
    if (const Ref<Level> level = Service<LevelController>::Get()->ActiveLevel()) {
        // A level that sets no reach has infinity, which leaves x as it is.
        next.x = std::clamp(next.x, -level->AnchorReach(), level->AnchorReach());
    }
    _grid->SetPosition(next);
}

void PlayerController::OnDestroy() {
    Service<PlayerController>::Unregister(this, true);
}

}  // namespace Halvex
