/*
 * Gathers a new clan's title, description, badge, type and required level, and sends the create
 * request. Each opening starts from the defaults. Input callbacks keep cleaned copies of the
 * texts, and both the button's look and the final check go by those copies. The badge comes back
 * from ClanBadgeSelectPopup through ClanBadgeSelected. Success closes the popup and opens the clan
 * chat, while a failure leaves it open with what was entered.
 */
#include "social/clans/ClanCreateViewModel.h"

#include "base/Text.h"
#include "core/config/ConfigFinder.h"
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/social/PlayerTexts.h"
#include "social/SocialUI.h"
#include "social/clans/ClanBadgeSelectPopup.h"
#include "social/clans/ClanConfigs.h"
#include "social/clans/ClansService.h"
#include "social/clans/ClansTabViewModel.h"
#include "social/notifications/NotificationService.h"

namespace Halvex {

void ClanCreateViewModel::OnShowPopup() {
    Popup::OnShowPopup();
    SetDefaults();
}

void ClanCreateViewModel::SetDefaults() {
    _clanTitleInputField->SetText("");
    _clanDescriptionInputField->SetText("");
    _selectedBadgeConfig = ConfigFinder::Instance()->ClanBadgesConfig()->DefaultBadgeConfig;
    // Without a callback, this badge is just a preview and does nothing when selected.
    _clanBadge->Init(_selectedBadgeConfig);
    SetClanType(ClanType::Open);
    SetRequiredLevel(ConfigFinder::Instance()->ClanConfig()->DefaultClanLevel);
}

// Only the look changes: a press on the grey button tells what is missing.
void ClanCreateViewModel::OnUpdate() {
    const bool complete = !ShowsNothing(_clanTitle) && !IsBlank(_clanDescription);
    const bool greyed = _createClanButton->State() == ButtonState::Disabled;
    // The two flags are equal just when the look is out of date: complete but grey, or incomplete
    // but not grey. The state is therefore played on a change and not on every update.
    if (complete == greyed) _createClanButton->PlayState(complete ? ButtonState::Enabled : ButtonState::Disabled);
}

// The backend takes no control character in a clan's texts, and the field lets some of them through.
void ClanCreateViewModel::OnClanTitleEntered(const std::string& input) {
    // The cleaned text goes to the member alone; the field itself is not rewritten.
    _clanTitle = WithoutControlCharacters(input, TextPlace::Name);
}

void ClanCreateViewModel::OnClanDescriptionEntered(const std::string& input) {
    _clanDescription = WithoutControlCharacters(input, TextPlace::Line);
}

void ClanCreateViewModel::OpenClanBadgeSelectPopup() {
    // The current badge is passed along so that the popup opens with it selected.
    OpenScreen<ClanBadgeSelectPopup>(Action<ClanBadge&>(this, &ClanCreateViewModel::ClanBadgeSelected),
                                     _selectedBadgeConfig);
    PlaySound("GenericPopup");
}

void ClanCreateViewModel::ClanBadgeSelected(ClanBadge& badge) {
    _selectedBadgeConfig = badge.ClanBadgeConfig();
    _clanBadge->Init(_selectedBadgeConfig);
}

void ClanCreateViewModel::ClanTypeOpenSelected() {
    SetClanType(ClanType::Open);
    PlaySound("GenericClick");
}

void ClanCreateViewModel::ClanTypeOnApplicationSelected() {
    SetClanType(ClanType::OnApplication);
    PlaySound("GenericClick");
}

void ClanCreateViewModel::ClanTypeOnPrivateSelected() {
    SetClanType(ClanType::Private);
    PlaySound("GenericTwoTone");
}

void ClanCreateViewModel::SetClanType(ClanType type) {
    _selectedClanType = type;
    // Every image is tinted on each call, so the type chosen before loses its colour without being
    // remembered.
    const auto colorOf = [&](ClanType each) { return each == type ? _selectedTypeColour : _unselectedTypeColour; };
    _clanTypeOpenImage->SetTint(colorOf(ClanType::Open));
    _clanTypeOnApplicationImage->SetTint(colorOf(ClanType::OnApplication));
    _clanTypePrivateImage->SetTint(colorOf(ClanType::Private));
}

void ClanCreateViewModel::ClanRequiredLevelIncrease() {
    // At the upper limit the level stays as it is, but the sound still plays.
    SetRequiredLevel(_clanRequiredLevel + 1);
    PlaySound("GenericTwoTone", 1.05f);
}

void ClanCreateViewModel::ClanRequiredLevelDecrease() {
    SetRequiredLevel(_clanRequiredLevel - 1);
    PlaySound("GenericTwoTone", 0.95f);
}

void ClanCreateViewModel::SetRequiredLevel(int level) {
    const ClanConfig& config = *ConfigFinder::Instance()->ClanConfig();
    // With the default range of 0 to 10, a step up from 10 asks for 11 and gives 10, and a step
    // down from 0 gives 0. The config's default level must not exceed its maximum, as std::clamp
    // requires.
    _clanRequiredLevel = std::clamp(level, config.DefaultClanLevel, config.MaximumClanRequiredLevel);
    _clanRequiredLevelText->SetNumber(_clanRequiredLevel);
}

void ClanCreateViewModel::OnCreateClanPressed() {
    // A title of characters that draw nothing is as missing as a blank one, to the backend too.
    if (ShowsNothing(_clanTitle)) return ShowFeedback("Clan title required!");
    // The title is checked first, so when both are missing the player hears of the title alone.
    if (IsBlank(_clanDescription)) return ShowFeedback("Clan description required!");

    const std::string& badgeID = _selectedBadgeConfig->BadgeID;
    Log::Error("Attempting to create clan = Title: {}, Description: {}, Badge: {}, Type: {}, Required Level: {}",
               _clanTitle, _clanDescription, badgeID, static_cast<int>(_selectedClanType), _clanRequiredLevel);

    const auto onCreated = [this] {
        Hide();
        // The local player must already have the new clan when this runs, since the chat is opened
        // from there.
        FindScreen<ClansTabViewModel>()->OpenClanChat(LocalPlayer().HalvexClan());
    };
    const auto onFailure = [](const HalvexError& error) {
        // The error's own message is preferred; a translated general term stands in when it is
        // empty.
        SocialUI::Fail("Error",
                       error.ErrorMessage.empty() ? Translate(SocialUI::ErrorTerm(error)) : error.ErrorMessage);
    };
    Service<ClansService>::Get()->CreateClan(_clanTitle, _clanDescription, badgeID, {this, onCreated},
                                             {this, onFailure});
}

void ClanCreateViewModel::OnCancelPressed() {
    SetDefaults();
    Hide();
}

}  // namespace Halvex
