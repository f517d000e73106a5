#pragma once

#include <string>

#include "core/config/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Sprite.h"
#include "shared/economy/CatalogEnums.h"
#include "shared/economy/CatalogItemRecord.h"

namespace Halvex {

struct CameraConfig;
struct PinataConfig;
struct PinatasConfig;

/// One item of the catalog: the backend's record of it, and what only the game knows about it.
struct CatalogBaseConfig : CatalogItemRecord {
    virtual ~CatalogBaseConfig() = default;

    /// Takes over a backend record. False when its class is not one that this kind of item has.
    virtual bool SetServerValues(const CatalogItemRecord& item);

    Sprite Icon;
    CatalogItemType ItemType = CatalogItemType::Unknown;
    bool Upgradable = false;
    std::string UpgradesTo;
};

struct CatalogItemConfig : CatalogBaseConfig {
    bool SetServerValues(const CatalogItemRecord& item) override;

    Economy::InventoryItemType InventoryItemType = Economy::InventoryItemType::Unknown;
};

struct CatalogBundleConfig : CatalogBaseConfig {
    bool SetServerValues(const CatalogItemRecord& item) override;

    Economy::BundleType BundleType = Economy::BundleType::Unknown;
    Tier BundleTier = Tier::None;
    Asset<Halvex::PinataConfig> PinataConfig;
};

struct CatalogContainerConfig : CatalogBaseConfig {
    /// A pinata container takes its pinata and its icon from `pinatas`.
    explicit CatalogContainerConfig(Asset<PinatasConfig> pinatas) : _pinatas(std::move(pinatas)) {}

    /// Also false for a pinata of a tier that has none.
    bool SetServerValues(const CatalogItemRecord& item) override;

    Economy::ContainerType ContainerType = Economy::ContainerType::Unknown;
    Economy::Tier Tier = Economy::Tier::None;
    Asset<Halvex::PinataConfig> PinataConfig;

private:
    Asset<PinatasConfig> _pinatas;
};

struct CatalogCharacterConfig : CatalogBaseConfig {
    /// A rig, with an `Outfit` on its root.
    ObjectTemplate Prefab;
    /// Unset for a character that the equipment stage's own camera suits.
    Asset<CameraConfig> PreviewCameraConfig;
};

/// The config as the kind that it is; unset when it is of another.
template <class Kind>
Asset<Kind> CatalogCast(const Asset<CatalogBaseConfig>& config) {
    return std::dynamic_pointer_cast<const Kind>(config.Shared());
}

}  // namespace Halvex
