/*
 * Fills a reward box from its title data and the catalog, then changes it to its claimed look.
 * Init stores the reward and mode that the later calls read, so it has to come before Claim. Texts
 * start hidden, and each path switches on only those it needs.
 */
#include "economy/rewards/RewardBox.h"

#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/currency/CurrencyService.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void RewardBox::Init(const TitleDataReward& reward, bool claimed, Mode mode) {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    _mode = mode;
    // Stored before anything is shown, because ShowQuantity and SetDetails read the amount from
    // here and not from a parameter.
    _htdReward = reward;
    _icon->SetSprite(economy->GetIconForReward(&reward));
    // Undoes the faded tint of a claimed reward when the box is filled again.
    _icon->SetTint(Colors::White);
    _icon->Object().SetActive(mode != Mode::Hidden);
    _hiddenMark->SetActive(mode == Mode::Hidden);
    HideTexts();
    if (mode == Mode::Hidden) return;

    const std::string itemID = reward.CatalogItemID.value_or("");
    if (reward.IsCurrency) {
        ShowQuantity();
    } else if (const Asset<CatalogBaseConfig> config = economy->GetItemConfig(itemID)) {
        SetDetails(*config);
    } else {
        Log::Error("ERROR: Could not locate the item '{0}', hiding the reward box", itemID);
        Object().SetActive(false);
    }
    // Comes last, since it hides the quantity that the lines above may have switched on.
    if (claimed) SetVisualsClaimed();
}

void RewardBox::SetVisualsClaimed() {
    HideTexts();
    ShowTitle("claimed");
    _icon->SetTint(Colors::White.WithAlpha(0.35f));
}

// Each call awards the currency again, so call it once per reward. For an item only the look of
// the box changes.
void RewardBox::Claim() {
    SceneObject& box = Object();
    if (_htdReward.IsCurrency) {
        Service<CurrencyService>::Get()->AwardCurrency(_htdReward.CurrencyType, _htdReward.Amount, box.Position());
    }
    SetVisualsClaimed();
    _claimVFX->Play();

    // Back to full size with no tween running, so that the wobble does not start from a
    // half-shrunk box or compete with an earlier tween.
    box.SetLocalScale(1);
    KillTweens(box);
    WobbleScale(box, Punch{.Amount = Vec3(-0.25f), .Duration = 0.25f});
}

void RewardBox::PlayAppearVFX() {
    _appearVFX->Play();
}

void RewardBox::SetDetails(const CatalogBaseConfig& config) {
    // A stackable item with an amount of 5 shows its number; with an amount of 0 it shows none.
    if (config.IsStackable && _htdReward.Amount > 0) ShowQuantity();
    if (const auto* item = dynamic_cast<const CatalogItemConfig*>(&config)) SetSpecificsInventoryItem(*item);
}

void RewardBox::SetSpecificsInventoryItem(const CatalogItemConfig& config) {
    if (config.InventoryItemType == InventoryItemType::Emote) ShowTitle("emote");
}

void RewardBox::ShowQuantity() {
    _quantityText->SetNumber(_htdReward.Amount);
    _quantityText->Object().SetActive(true);
}

void RewardBox::ShowTitle(std::string_view term) {
    // Callers need not check the mode: outside Detailed the title stays hidden, even for a claimed
    // reward.
    if (_mode != Mode::Detailed) return;
    _titleText->SetTerm(term);
    _titleText->Object().SetActive(true);
}

void RewardBox::HideTexts() {
    _quantityText->Object().SetActive(false);
    _titleText->Object().SetActive(false);
}

}  // namespace Halvex
