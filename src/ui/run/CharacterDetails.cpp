/*
 * Keeps a name tag above a runner's head, turned the way the camera looks and faded by distance.
 * Init ties it to a character and may be called again when that runner is reused. After that the
 * late update decides each frame whether the tag shows, then where it stands, and last how
 * strongly it is drawn.
 */
#include "ui/run/CharacterDetails.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/outfits/HumanoidOutfit.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void CharacterDetails::Init(Character& character, const std::string& name) {
    _character = character;
    const PlayerConfig& config = *ConfigFinder::Instance()->PlayerConfig();
    // A pooled runner changes sides, so the flag is switched both ways.
    _countryHolder->SetActive(!character.IsPlayer());
    if (character.IsPlayer()) {
        // Hidden at once for the player's side; OnLateUpdate switches it on again after the level
        // is complete.
        _holder->SetActive(false);
    } else if (const AICountry* country = config.AINamesCountry.Find(name)) {
        // Flags is indexed by the numeric value of the country, so its order must follow that
        // enum.
        _countrySprite->SetSprite(config.Flags.at(static_cast<size_t>(*country)));
    }
    _nameText->SetText(name);
    _initiated = true;
    _fadeAlpha = 1;
}

void CharacterDetails::OnLateUpdate() {
    // Before Init there is no character to follow.
    if (!_initiated) return;
    const bool shows = !_character->IsPlayer() || _character->LevelComplete();
    _holder->SetActive(shows);
    if (!shows) return;

    // Set against the parent as it is drawn, between two physics steps, or the tag would tremble.
    const Vec3 place = PlaceAboveHead();
    const Pose& parent = Object().Parent()->DrawPose();
    const Quat facing = LookRotation(Service<GameController>::Get()->CameraController()->Object().Forward());
    Object().SetLocalPosition(parent.InverseTransformPoint(place));
    // The parent's rotation is undone first, so that parent times local gives the camera's facing
    // however the runner turns.
    Object().SetLocalRotation(glm::inverse(parent.Rotation) * facing);

    const Character& player = Service<PlayerController>::Get()->Character();
    const float distance = glm::distance(player.Object().Position(), place);
    const float fadeEnd = ConfigFinder::Instance()->PlayerConfig()->DetailsFadeEnd;
    // With a fade end of 20, a tag 5 away gets 0.75, and a SetAlpha of 0.5 caps it at 0.5. From
    // the fade end on it is 0, and the test also avoids a division when the fade end is 0.
    _canvasGroup->SetAlpha(std::min(_fadeAlpha, distance < fadeEnd ? 1 - distance / fadeEnd : 0));
}

// Without an outfit there is no head to ask, so the tag goes 2 above the character's own position
// instead of 1 above the head.
Vec3 CharacterDetails::PlaceAboveHead() const {
    const Ref<HumanoidOutfit>& rig = _character->CharacterOutfit().Outfit();
    return rig ? rig->GetHeadTransform().Position + Axis::Up
               : _character->Object().DrawPose().Position + 2.0f * Axis::Up;
}

}  // namespace Halvex
