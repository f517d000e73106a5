#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class EquipmentRTEnviroment;
class Text;
struct CatalogCharacterConfig;

struct EquipmentCharacterDisplayFields {
    Ref<Text> _characterNameText;
};

/// Names the chosen character, and has the equipment stage present it.
class EquipmentCharacterDisplay : public Wired<EquipmentCharacterDisplayFields> {
public:
    void Init();
    void ShowCharacter(const Asset<CatalogCharacterConfig>& characterConfig);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<EquipmentRTEnviroment> _rtEnviroment;
};

}  // namespace Halvex
