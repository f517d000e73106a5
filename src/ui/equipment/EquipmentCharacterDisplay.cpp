/*
 * Names the chosen character on the page and passes the character on to the equipment stage. In
 * each late update it tells the stage whether the page is in sight. `Init` must run before
 * `ShowCharacter`, which uses the stage without a check.
 */
#include "ui/equipment/EquipmentCharacterDisplay.h"

#include "core/Service.h"
#include "economy/catalog/CatalogConfigs.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "gameplay/run/GameController.h"
#include "ui/framework/UIService.h"
#include "ui/stages/EquipmentRTEnviroment.h"
#include "ui/stages/RTEnviroments.h"

namespace Halvex {

void EquipmentCharacterDisplay::Init() {
    _rtEnviroment = Service<GameController>::Get()->RTEnviroments().EquipmentRTEnviroment();
}

void EquipmentCharacterDisplay::ShowCharacter(const Asset<CatalogCharacterConfig>& characterConfig) {
    _characterNameText->SetText(characterConfig->DisplayName);
    _rtEnviroment->ShowCharacter(characterConfig);
}

void EquipmentCharacterDisplay::OnLateUpdate() {
    if (!_rtEnviroment) return;
    // The tab menu keeps every page switched on, and slides those that are not chosen out of sight.
    const Rect canvas = Service<UIService>::Get()->Canvas()->Rectangle().WorldBounds();
    // An empty overlap means that the name, and the page with it, lies wholly outside the canvas.
    _rtEnviroment->SetWatched(!_characterNameText->Rectangle().WorldBounds().Overlap(canvas).IsEmpty());
}

// Late updates stop while this is disabled, so the stage would otherwise keep its last watched
// state.
void EquipmentCharacterDisplay::OnDisable() {
    if (_rtEnviroment) _rtEnviroment->SetWatched(false);
}

}  // namespace Halvex
