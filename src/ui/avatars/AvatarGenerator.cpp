/*
 * Takes portraits by posing one character at a time in front of a camera of its own. Requests wait
 * in a queue. OnUpdate starts the oldest when none is running, and a routine builds the character,
 * aims the camera, renders a frame later and hands the texture to that request's callback. There
 * is one stage, so _isRendering guards it from the start of a routine until its callback has
 * returned.
 */
#include "ui/avatars/AvatarGenerator.h"

#include "core/Service.h"
#include "core/util/Common.h"
#include "economy/catalog/EconomyService.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/Layers.h"
#include "gameplay/cameras/SphericalCoordinates.h"
#include "gameplay/outfits/Outfit.h"
#include "social/profiles/HalvexProfile.h"
#include "ui/avatars/AvatarService.h"

namespace Halvex {
namespace {

constexpr float DropBelowHead = 0.5f;
constexpr float CameraRadius = 17.5f;
constexpr float CameraPolar = 70;

}  // namespace

void AvatarGeneratorCamera::SetTarget(Vec3 target, float radius, float polar, float elevation) {
    SceneObject& camera = _camera->Object();
    camera.SetPosition(target + SphericalCoordinates::SphericalToCartesian(radius, Radians(polar), Radians(elevation)));
    camera.LookAt(target);
}

void AvatarGenerator::OnStart() {
    // The camera's object stays off, and RenderRoutine calls Render by hand for each portrait.
    _avatarCamera->Camera().Object().SetActive(false);
    Service<AvatarService>::Get()->RegisterGenerator(*this);
}

void AvatarGenerator::OnUpdate() {
    if (_isRendering || _renderQueue.empty()) return;
    // Moved out first, because pop_front destroys the element in the queue.
    AvatarQueueItem oldest = std::move(_renderQueue.front());
    _renderQueue.pop_front();
    RenderAvatar(std::move(oldest));
}

void AvatarGenerator::AddToRenderQueue(std::shared_ptr<HalvexProfile> halvexProfile,
                                       Action<const std::shared_ptr<Texture>&> onRenderComplete) {
    _renderQueue.push_back({std::move(halvexProfile), std::move(onRenderComplete)});
}

void AvatarGenerator::RenderAvatar(AvatarQueueItem item) {
    // A refused item is dropped and its callback does not run, so anyone calling this directly has
    // to check IsRendering first.
    if (_isRendering) return Log::Error("Trying to render an avatar when one is already rendering!");
    StartRoutine(RenderRoutine(std::move(item)));
}

// The item is taken by value: the routine outlives its caller and needs the profile and callback
// after the wait.
Routine AvatarGenerator::RenderRoutine(AvatarQueueItem item) {
    _isRendering = true;
    const std::string& character = item.HalvexProfile->EquipedCharacter();
    character.empty() ? ClearCharacterHolder() : CreateCharacter(character);
    // Null for an empty or unknown character id. The camera then keeps its last position, and a
    // picture is still taken and delivered.
    if (_currentOutfit) FrameCharacter();
    co_await NextFrame();

    Camera& camera = _avatarCamera->Camera();
    _holder->SetActive(true);
    camera.Render();
    _holder->SetActive(false);

    item.OnRenderComplete(camera.Target->ReadBack());
    // Cleared after the callback, so a callback may queue another portrait but cannot start one on
    // the spot.
    _isRendering = false;
    Log::Info("Rendered texture for {0}", item.HalvexProfile->DisplayName());
}

void AvatarGenerator::FrameCharacter() {
    const Vec3 head = _currentOutfit->GetHeadTransform().Position;
    // Aims a little under the head to get the upper body in view: a head at height 1.8 gives a
    // target at 1.3, seen from 17.5 away.
    _avatarCamera->SetTarget(head - Axis::Up * DropBelowHead, CameraRadius, CameraPolar, 0);
}

void AvatarGenerator::CreateCharacter(const std::string& characterItemID) {
    // Clearing comes before the lookup, so an id without a config cannot leave the previous
    // player's outfit to be framed.
    ClearCharacterHolder();
    const auto config =
        CatalogCast<CatalogCharacterConfig>(Service<EconomyService>::Get()->GetItemConfig(characterItemID));
    if (!config) return;

    SceneObject& rig = config->Prefab.Instantiate(*_characterHolder);
    _currentOutfit = rig.Get<Outfit>();
    rig.SetLocalPosition(Vec3(0));
    Common::SetLayerRecursively(rig, Layers::Character);
}

void AvatarGenerator::ClearCharacterHolder() {
    _characterHolder->DestroyChildren();
    // The outfit sat on one of the destroyed children, so the reference goes with them.
    _currentOutfit = nullptr;
}

}  // namespace Halvex
