/*
 * Shows one character as owned or locked and answers presses. Init binds the character and the
 * callback, and Refresh picks InitOpen or InitLocked, which both set the look through ShowLocked.
 * Ownership is asked of the inventory each time and not stored here. A press therefore goes by the
 * current state, but the look follows a change only at the next Refresh.
 */
#include "ui/equipment/CharacterSelectButton.h"

#include "economy/catalog/InventoryItem.h"
#include "economy/inventory/ClientInventory.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {
namespace {

constexpr int CardsToUpgrade = 10;
constexpr Color LockedShade{0.75f, 0.75f, 0.75f};

constexpr Punch OwnedPress{.Amount = Vec3(-0.05f), .Duration = 0.5f, .Vibrato = 7};
constexpr Punch LockedPress{.Amount = Vec3(-0.02f), .Duration = 0.5f, .Vibrato = 7};
constexpr Punch LockRattle{.Amount = {0, 0, 20}, .Duration = 1, .Vibrato = 5};

IInventory& Characters() {
    return LocalPlayer().ClientInventory().CharactersInventory();
}

}  // namespace

void CharacterSelectButton::Init(Asset<CatalogCharacterConfig> characterConfig,
                                 Action<CharacterSelectButton&> onPressedCallback) {
    // A button can be given a character more than once; without this an earlier callback would
    // still run on each press.
    _onPressedCallback.UnsubscribeAll();
    _onPressedCallback.Subscribe(std::move(onPressedCallback));
    _characterConfig = std::move(characterConfig);
    Object().SetName(_characterConfig->ItemId);
    _characterImage->SetSprite(_characterConfig->Icon);
    Refresh();
}

void CharacterSelectButton::Refresh() {
    if (!_characterConfig) return;
    // The item is dereferenced only once IsOwned has found it in the inventory.
    IsOwned() ? InitOpen(*Characters().Get(_characterConfig->ItemId)) : InitLocked();
}

void CharacterSelectButton::InitOpen(const InventoryItem& item) {
    ShowLocked(false);
    const std::optional<int> cards = item.ItemInstance->RemainingUses;
    // Three cards read 3/10. An item without a count leaves the part before the slash empty.
    _upgradeText->SetText(fmt::format("{0}/{1}", cards ? std::to_string(*cards) : "", CardsToUpgrade));
}

void CharacterSelectButton::InitLocked() {
    ShowLocked(true);
}

// Changes the background tint alone. The object is not switched on or off, and the locked look
// stays as it is.
void CharacterSelectButton::SetActive(bool active) {
    _bgImage->SetTint(active ? _selectedColor : _unselectedColor);
}

void CharacterSelectButton::OnPressed() {
    // A quick second press can interrupt a wobble halfway. Stopping it and restoring the scale
    // keeps the card from starting the next one, and then settling, at the wrong size.
    KillTweens(Object());
    Object().SetLocalScale(1);
    if (IsOwned()) {
        WobbleScale(Object(), OwnedPress);
        PlaySound("GenericWhoosh");
        _onPressedCallback.Raise(*this);
    } else {
        // A locked card gives a smaller squeeze than an owned one, rattles its lock and tells no
        // subscriber.
        WobbleScale(Object(), LockedPress);
        RattleLock();
    }
}

// A finger can catch the page as it slides past, before it was first shown and its buttons got their characters.
bool CharacterSelectButton::IsOwned() const {
    return _characterConfig && Characters().Owns(_characterConfig->ItemId);
}

// Sets every part for both states, so a card that was locked turns fully to its open look when a
// Refresh finds the character owned.
void CharacterSelectButton::ShowLocked(bool locked) {
    _characterImage->SetTint(locked ? LockedShade : Colors::White);
    _statusIcon->SetSprite(locked ? _lockedIcon : _cardsIcon);
    _greyscaleEffect->SetEnabled(locked);
    _statusBarBG->SetTint(locked ? _statusBarLockedColor : _statusBarColor);
    _lockedText->Object().SetActive(locked);
    _upgradeText->Object().SetActive(!locked);
}

void CharacterSelectButton::RattleLock() {
    SceneObject& lock = _statusIcon->Object();
    // Reset for the same reason as the scale in OnPressed: repeated presses must not leave the
    // lock tilted.
    KillTweens(lock);
    lock.SetLocalRotation(Quat());
    WobbleRotation(lock, LockRattle).WithEase(Ease::OutElastic);
    PlaySound("HourGlassWiggle");
}

}  // namespace Halvex
