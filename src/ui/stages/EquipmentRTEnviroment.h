#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class BasicCamera;
struct CameraConfig;
struct CatalogCharacterConfig;

struct EquipmentRTEnviromentFields {
    Ref<BasicCamera> _camera;
    Asset<CameraConfig> _defaultCameraConfig;
    /// The parent of the character, and the camera's target.
    Ref<SceneObject> _holder;
};

/// The stage on which the equipment screen presents a character.
class EquipmentRTEnviroment : public Wired<EquipmentRTEnviromentFields> {
public:
    void ShowCharacter(const Asset<CatalogCharacterConfig>& characterConfig);
    /// The camera draws only while a screen shows its picture.
    void SetWatched(bool watched);

private:
    void OnCreate() override;

    Routine CreateAndShowCharacter(Asset<CatalogCharacterConfig> characterConfig);
};

}  // namespace Halvex
