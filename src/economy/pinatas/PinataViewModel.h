#pragma once

#include <vector>

#include "economy/inventory/IInventory.h"
#include "economy/rewards/RisingPitch.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class Button;
class Image;
class ParticleSystem;
class PinataEnvironment;
class RewardBox;

struct PinataViewModelFields {
    /// Shows the stage.
    Ref<Image> _renderTexture;
    /// Invites the first tap.
    Ref<SceneObject> _handImage;
    Ref<Button> _closeButton;
    /// Has a `Shine` on its object.
    Ref<Button> _claimButton;
    Ref<ParticleSystem> _hitVFX;
    /// Siblings, and at least one; more are added beside them when a container holds more rewards.
    std::vector<Ref<RewardBox>> _rewardBoxes;
    ObjectTemplate _rewardBoxPrefab;
};

/// The smash screen: each tap hits the pinata, and when it explodes the rewards fly into their boxes to be claimed.
class PinataViewModel : public Wired<PinataViewModelFields, Popup> {
public:
    /// The rewards are the container's currencies, and the items that its unlocking granted.
    void Show(const Asset<CatalogContainerConfig>& containerConfig, const std::vector<SharedItem>& rewards);
    void Init();

    void OnRenderTextureTouch();
    void OnClaimRewards();

    void PopReward(int index);
    void PlaySFX() { _pitch.Play("RewardBoxVFX"); }

private:
    void OnCreate() override { _shelfRoom = _rewardBoxes.size(); }
    void OnHidePopup() override;

    void ShowHiddenBoxes();
    void HangPinata(const PinataConfig& config);
    void LandReward(int index, SceneObject& flyingBox);
    void SetClaimable(bool claimable);
    Routine UnlockClaimButtonRoutine();
    Routine ClaimRoutine();

    Ref<PinataEnvironment> _pinataEnvironment;
    std::vector<TitleDataReward> _titleDataRewards;
    /// How many boxes fit side by side at their full size.
    size_t _shelfRoom = 0;
    int _rewardBoxesPopped = 0;
    int _rewardBoxesLanded = 0;
    RisingPitch _pitch{RisingPitch::Semitone};
};

}  // namespace Halvex
