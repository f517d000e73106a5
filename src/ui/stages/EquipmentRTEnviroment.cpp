/*
 * Puts one character at a time on a stage and points the camera at it. `OnCreate` registers the
 * stage with the game controller's `RTEnviroments`, through which others can reach it.
 * `ShowCharacter` aims the camera and clears the holder, then leaves the rest to a routine that
 * builds the character and tells its outfit a frame later.
 */
#include "ui/stages/EquipmentRTEnviroment.h"

#include "core/Service.h"
#include "core/util/Common.h"
#include "economy/catalog/CatalogConfigs.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "gameplay/Layers.h"
#include "gameplay/cameras/BasicCamera.h"
#include "gameplay/outfits/Outfit.h"
#include "gameplay/run/GameController.h"
#include "ui/stages/RTEnviroments.h"

namespace Halvex {
namespace {

constexpr float EntranceScale = 0.9f;
constexpr float EntranceSeconds = 0.4f;

}  // namespace

void EquipmentRTEnviroment::OnCreate() {
    Service<GameController>::Get()->RTEnviroments().SetEquipmentRTEnviroment(this);
    _camera->SetTarget(_holder->Position());
}

void EquipmentRTEnviroment::ShowCharacter(const Asset<CatalogCharacterConfig>& characterConfig) {
    const Asset<CameraConfig>& preview = characterConfig->PreviewCameraConfig;
    _camera->SetTarget(_holder->Position());
    // The character's own camera config wins, and the stage's default serves those without one.
    _camera->SetConfig(preview ? preview : _defaultCameraConfig);
    // Must come before the routine, which adds the new character under this same holder.
    _holder->DestroyChildren();

    const auto onError = [](const std::exception& error) {
        Log::Error("CreateAndShowCharacter Error In Coroutine = {}", error.what());
    };
    RunRoutine(*this, CreateAndShowCharacter(characterConfig), {}, {this, onError});
}

void EquipmentRTEnviroment::SetWatched(bool watched) {
    _camera->Camera().SetEnabled(watched);
}

Routine EquipmentRTEnviroment::CreateAndShowCharacter(Asset<CatalogCharacterConfig> characterConfig) {
    SceneObject& rig = characterConfig->Prefab.Instantiate(*_holder);
    const Ref<Outfit> outfit = rig.Get<Outfit>();
    rig.SetLocalPosition(Vec3(0));
    // Covers the children as well, so the whole rig is on the stage's layer.
    Common::SetLayerRecursively(rig, Layers::EquipmentRT);
    rig.SetLocalScale(EntranceScale);
    // `OutBack` overshoots, so the rig grows from 0.9 to a little above 1 before it settles there.
    TweenScale(rig, 1, EntranceSeconds).WithEase(Ease::OutBack);

    co_await NextFrame();
    // Another character may have taken its place meanwhile.
    if (outfit) outfit->JustEquiped();
}

}  // namespace Halvex
