#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class HumanoidOutfit;
struct CatalogCharacterConfig;

/// Dresses the `Character` of its object in one rig at a time.
class CharacterOutfit : public Component {
public:
    /// The old rig goes even when no new one can be made.
    void SetOutfit(const Asset<CatalogCharacterConfig>& config);
    void Reset();
    void SetVisible(bool visible);

    /// What was last equipped.
    const Asset<CatalogCharacterConfig>& ActiveOutfit() const { return _activeOutfit; }
    /// Null while the runner has no rig.
    const Ref<HumanoidOutfit>& Outfit() const { return _outfit; }

private:
    Asset<CatalogCharacterConfig> _activeOutfit;
    Ref<HumanoidOutfit> _outfit;
};

}  // namespace Halvex
