/*
 * Runs the smash screen. Show lists and shuffles the rewards, lays out hidden boxes for them and
 * hangs the pinata. Taps go to the stage until the pinata explodes; then one flying box per reward
 * travels to its place on the shelf, and the claim button opens once they have landed. An index
 * means the same reward in _titleDataRewards, in _rewardBoxes and in flight, so the list must keep
 * its order after ShowHiddenBoxes.
 */
#include "economy/pinatas/PinataViewModel.h"

#include "core/util/ListExtensions.h"
#include "economy/catalog/PinatasConfig.h"
#include "economy/pinatas/PinataEnvironment.h"
#include "economy/pinatas/PinataObject.h"
#include "economy/rewards/RewardBox.h"
#include "engine/device/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "gameplay/cameras/BasicCamera.h"

namespace Halvex {
namespace {

constexpr float DropHeight = 4;

// Currencies are read from the container's config and items from the unlocking, whose list leaves
// currencies out. A currency key that does not parse is logged and skipped, and the other rewards
// still appear.
std::vector<TitleDataReward> ListRewards(const CatalogContainerConfig& config, const std::vector<SharedItem>& items) {
    std::vector<TitleDataReward> rewards;
    for (const auto& [key, amount] : config.Container.value().VirtualCurrencyContents) {
        if (const std::optional<CurrencyType> currency = ParseEnum<CurrencyType>(key)) {
            rewards.push_back({.IsCurrency = true, .CurrencyType = *currency, .Amount = static_cast<int>(amount)});
        } else {
            Log::Error("Could not convert currency '{0}' into an enum", key);
        }
    }
    for (const SharedItem& item : items) rewards.push_back(item->GetAsReward());
    return rewards;
}

}  // namespace

void PinataViewModel::Show(const Asset<CatalogContainerConfig>& containerConfig,
                           const std::vector<SharedItem>& rewards) {
    Popup::Show();
    Init();
    _handImage->SetActive(true);
    SetClaimable(false);
    _closeButton->Object().SetActive(false);
    PlaySound("GenericWhoosh", 0.7f, 0.1f);

    _titleDataRewards = ListRewards(*containerConfig, rewards);
    ListExtensions::Shuffle(_titleDataRewards);
    ShowHiddenBoxes();
    HangPinata(*containerConfig->PinataConfig);
    _pitch.Reset();
}

void PinataViewModel::Init() {
    if (!_pinataEnvironment) _pinataEnvironment = PinataEnvironment::Current();
}

void PinataViewModel::OnRenderTextureTouch() {
    const PinataObject& pinata = *_pinataEnvironment->ActivePinataObject();
    if (pinata.Exploded()) return;
    _handImage->SetActive(false);

    const Vec2 pointer = Input::Get().PointerPosition();
    const AnchoredRect& stage = _renderTexture->Rectangle();
    // Maps the touch to a 0 to 1 range across the image: with Area().Min at (-200, -100) and a
    // size of (400, 200), the local point (0, 0) becomes (0.5, 0.5).
    if (_pinataEnvironment->HitPinata((stage.ScreenToLocal(pointer) - stage.Area().Min) / stage.Size())) {
        _hitVFX->Object().SetPosition(Canvas::ScreenToWorld(pointer));
        _hitVFX->Replay();
    }
    // The same pinata is asked again after the hit. As an exploded one returns at the top, just
    // the tap that bursts it gets past this line, and the rewards pop once per pinata.
    if (!pinata.Exploded()) return;

    for (int index = 0; index < std::ssize(_titleDataRewards); ++index) PopReward(index);
    StartRoutine(UnlockClaimButtonRoutine());
}

void PinataViewModel::OnClaimRewards() {
    // Not tied to the screen being open: closing it at once must not cost the boxes that are still to be claimed.
    RunRoutine(*this, ClaimRoutine());
    PlaySound("ClaimButton");
    _closeButton->Object().SetActive(true);
    // Disabling the button keeps a second press from starting another claim run over the same
    // boxes.
    SetClaimable(false);
}

void PinataViewModel::PopReward(int index) {
    SceneObject& box = _rewardBoxPrefab.Instantiate(Object());
    box.Get<RewardBox>()->Init(_titleDataRewards[index], false, RewardBox::Mode::Detailed);
    box.SetName("FlyingRewardBox");
    box.SetPosition(_renderTexture->Object().Position());

    const Vec3 scatter = Chance::ForEffects().InsideUnitSphere() * Vec3(0.6f, 0.6f, 0);
    // The wait staggers the landings: box 0 arrives after 0.4 + 0 + 0.5 = 0.9 seconds, and box 3
    // after 0.4 + 0.3 + 0.5 = 1.2.
    TweenSequence(box)
        .Then(TweenPosition(box, Object().Position() + scatter, 0.4f).WithEase(Ease::OutQuad))
        .ThenWait(static_cast<float>(index) * 0.1f)
        .Then(TweenJump(box, _rewardBoxes[index]->Object().Position(), 0.5f, 1, 0.5f).WithEase(Ease::InExpo))
        .OnComplete({this, [this, index, &box] { LandReward(index, box); }});
    ++_rewardBoxesPopped;
}

void PinataViewModel::OnHidePopup() {
    Popup::OnHidePopup();
    if (_pinataEnvironment) _pinataEnvironment->Hide();
}

void PinataViewModel::ShowHiddenBoxes() {
    SceneObject& shelf = *_rewardBoxes.front()->Object().Parent();
    while (_rewardBoxes.size() < _titleDataRewards.size()) {
        _rewardBoxes.emplace_back(_rewardBoxPrefab.Instantiate(shelf).Get<RewardBox>());
    }
    // The shelf shrinks only when the rewards exceed its room: with room for 4, three rewards give
    // 4 / 4 = 1 and eight give 4 / 8 = 0.5.
    shelf.SetLocalScale(static_cast<float>(_shelfRoom) /
                        static_cast<float>(std::max(_shelfRoom, _titleDataRewards.size())));

    for (size_t i = 0; i < _rewardBoxes.size(); ++i) {
        // Boxes added for an earlier, larger container stay in the list, so those beyond the
        // current rewards are switched off here.
        const bool used = i < _titleDataRewards.size();
        if (used) _rewardBoxes[i]->Init(_titleDataRewards[i], false, RewardBox::Mode::Hidden);
        _rewardBoxes[i]->Object().SetActive(used);
    }
}

void PinataViewModel::HangPinata(const PinataConfig& config) {
    PinataEnvironment& stage = *_pinataEnvironment;
    stage.Object().SetActive(true);
    // This screen does no swap, so one config serves for both pinatas and the second stays
    // switched off. The active one must be picked before the drop, which dereferences it.
    stage.CreatePinata(config, config, DropHeight);
    stage.NormalPinataActive();
    stage.DropPinataToPosition();
    stage.PinataSmashCamera()->Object().SetActive(true);
}

void PinataViewModel::LandReward(int index, SceneObject& flyingBox) {
    _rewardBoxes[index]->Init(_titleDataRewards[index], false, RewardBox::Mode::Detailed);
    _rewardBoxes[index]->PlayAppearVFX();
    PlaySound("GenericWhoosh", Chance::ForEffects().Range(1, 1.3f));
    flyingBox.Destroy();
    ++_rewardBoxesLanded;
}

void PinataViewModel::SetClaimable(bool claimable) {
    _claimButton->SetInteractable(claimable);
    _claimButton->PlayState(claimable ? ButtonState::Enabled : ButtonState::Disabled);
    _claimButton->Object().Get<Shine>()->SetEnabled(claimable);
}

Routine PinataViewModel::UnlockClaimButtonRoutine() {
    // This covers boxes up to index 6, which needs 0.4 + 0.6 + 0.5 = 1.5 seconds to land; the loop
    // below waits for later ones.
    co_await Seconds(1.5f);
    // With many rewards the last are still in the air, and would land on a box that is already claimed.
    while (_rewardBoxesLanded < _rewardBoxesPopped) co_await NextFrame();
    SetClaimable(true);
}

Routine PinataViewModel::ClaimRoutine() {
    for (size_t i = 0; i < _titleDataRewards.size(); ++i) {
        // Boxes that are switched off are passed over without a sound or a pause; the others are
        // claimed 0.1 seconds apart.
        if (!_rewardBoxes[i]->Object().IsActiveSelf()) continue;
        _rewardBoxes[i]->Claim();
        PlaySFX();
        co_await Seconds(0.1f);
    }
}

}  // namespace Halvex
