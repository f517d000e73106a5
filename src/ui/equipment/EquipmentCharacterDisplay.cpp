#include "ui/equipment/EquipmentCharacterDisplay.h"

#include "core/Service.h"
#include "economy/catalog/CatalogConfigs.h"
#include "engine/widgets/Text.h"
#include "gameplay/run/GameController.h"
#include "ui/stages/EquipmentRTEnviroment.h"
#include "ui/stages/RTEnviroments.h"

namespace Halvex {

void EquipmentCharacterDisplay::Init() {
    _rtEnviroment = Service<GameController>::Get()->RTEnviroments().EquipmentRTEnviroment();
    WatchStage(IsRunning());
}

void EquipmentCharacterDisplay::ShowCharacter(const Asset<CatalogCharacterConfig>& characterConfig) {
    _characterNameText->SetText(characterConfig->DisplayName);
    _rtEnviroment->ShowCharacter(characterConfig);
}

void EquipmentCharacterDisplay::WatchStage(bool watching) const {
    if (_rtEnviroment) _rtEnviroment->SetWatched(watching);
}

}  // namespace Halvex
