#pragma once

#include "engine/scene/Component.h"
#include "shared/titledata/TitleDataReward.h"

namespace Halvex {

class Image;
class ParticleSystem;
class Text;
struct CatalogBaseConfig;
struct CatalogItemConfig;

struct RewardBoxFields {
    Ref<Image> _icon;
    Ref<Text> _quantityText;
    Ref<Text> _titleText;
    /// All that a hidden reward shows.
    Ref<SceneObject> _hiddenMark;
    Ref<ParticleSystem> _claimVFX;
    Ref<ParticleSystem> _appearVFX;
};

/// Shows one reward, and claims it.
class RewardBox : public Wired<RewardBoxFields> {
public:
    /// Only `Detailed` has a title.
    enum class Mode { Simple, Detailed, Hidden };

    /// The box switches itself off for an item that is not in the catalog.
    void Init(const TitleDataReward& reward, bool claimed, Mode mode);
    void SetVisualsClaimed();
    /// Awards a currency. Items are the backend's to grant.
    void Claim();
    void PlayAppearVFX();

private:
    void SetDetails(const CatalogBaseConfig& config);
    void SetSpecificsInventoryItem(const CatalogItemConfig& config);
    void ShowQuantity();
    void ShowTitle(std::string_view term);
    void HideTexts();

    TitleDataReward _htdReward;
    Mode _mode = Mode::Simple;
};

}  // namespace Halvex
