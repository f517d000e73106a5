#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/config/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Sprite.h"
#include "shared/economy/CatalogEnums.h"

namespace Halvex {

/// One kind of pinata.
struct PinataConfig {
    std::string PinataID;
    Sprite Icon;
    ObjectTemplate PinataPrefab;
    ObjectTemplate PinataHitParticle;
    ObjectTemplate PinataSmashParticle;
    float Health = 10;
};

/// The pinatas that containers are opened as.
struct PinatasConfig {
    /// The default pinata for an id that none has.
    Asset<PinataConfig> GetPinataFromID(std::string_view pinataID) const;
    /// Unset, and logged, for a tier that has none.
    Asset<PinataConfig> GetPinataFromTier(Tier tier) const;

    Asset<PinataConfig> DefaultPinataConfig;
    OrderedMap<Tier, Asset<PinataConfig>> Pinatas;
};

}  // namespace Halvex
