/*
 * Lays out store data as a tree: a config lists categories, and a category lists items through
 * their common base. What a kind of item needs beyond that base is in its derived struct.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "core/config/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Sprite.h"

namespace Halvex {

struct CameraConfig;
struct VisualsConfig;

enum class ItemCategory { None, Hats, Outfits, Styles };

struct StoreItem {
    // Makes the items polymorphic, so that a derived item can be recognised and destroyed through
    // its base.
    virtual ~StoreItem() = default;

    Sprite Icon;
    ObjectTemplate Prefab;
    std::string ID;
    std::string Name;
    int Cost = 100;
    bool PurchasedAtStart = false;
};

struct StoreItemHat : StoreItem {
    Vec3 Offset;
    float Scale = 1;
};

struct StoreItemOutfit : StoreItem {
    bool SupportsHat = true;
    float HatScale = 1;
    Vec3 HatOffset;
};

struct StoreItemStyle : StoreItem {
    Asset<VisualsConfig> VisualConfig;
};

struct StoreCategory {
    std::string Name;
    bool Enabled = true;
    // The member has the same name as the enum and hides it inside this struct, hence the
    // qualified names.
    Halvex::ItemCategory ItemCategory = Halvex::ItemCategory::None;
    bool AllowPurchaseButton = false;
    bool RandomUnlockButton = false;
    bool RenderIcons = true;
    Asset<CameraConfig> IconRenderCameraConfig;
    int TotalCostOfItems = 0;
    std::vector<Asset<StoreItem>> Items;
};

/// Describes a store of hats, outfits and styles. The store has yet to open, so nothing reads it.
struct StoreConfig {
    std::vector<Asset<StoreCategory>> StoreCategories;
};

}  // namespace Halvex
