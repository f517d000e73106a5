/*
 * Swaps the rig under a character's rotator: old rigs are destroyed first, then the configured
 * prefab is made and tied to the character. `Reset` and `SetVisible` pass on to the current rig
 * and do nothing without one.
 */
#include "gameplay/outfits/CharacterOutfit.h"

#include "economy/catalog/CatalogConfigs.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/outfits/HumanoidOutfit.h"

namespace Halvex {

void CharacterOutfit::SetOutfit(const Asset<CatalogCharacterConfig>& config) {
    Character& character = *Ref(Object().Get<Character>());
    SceneObject& rotator = character.Rotator();
    // Hidden rigs too, or a runner that waits in a gate would gain one with every retry.
    for (Halvex::Outfit* old : rotator.GetAllInChildren<Halvex::Outfit>(Among::All)) old->Object().Destroy();
    // Cleared before the checks, so that a failed change leaves no reference to a destroyed rig.
    _outfit = nullptr;

    if (!config || !config->Prefab) {
        Log::Error("Passed in null outfit config to character!");
        return;
    }
    SceneObject& rig = config->Prefab.Instantiate(rotator);
    _outfit = rig.Get<HumanoidOutfit>();
    if (!_outfit) {
        Log::Error("Trying to set an outfit {0} which does not have an outfit component!", config->ItemId);
        return;
    }
    _outfit->SetCharacter(character);
    rig.SetLocalPosition(Vec3(0));
    rig.SetLocalScale(1);
    // Reached only when the rig has its outfit component; a failed change keeps the earlier
    // configuration here.
    _activeOutfit = config;
}

void CharacterOutfit::Reset() {
    if (_outfit) _outfit->Reset();
}

void CharacterOutfit::SetVisible(bool visible) {
    if (_outfit) _outfit->Object().SetActive(visible);
}

}  // namespace Halvex
