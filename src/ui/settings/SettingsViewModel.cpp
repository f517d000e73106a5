/*
 * Fills the settings screen from the player, the title data and the device services, and passes
 * presses on to them. `OnCreate` subscribes to the events, `OnEnable` matches toggles and buttons
 * to the present state, and `OnShow` refreshes texts, flag and sign-in rows before it measures the
 * scroll range. Actions that need a connection check for it themselves, because greying a button
 * does not stop its presses. Linking Facebook starts under a spinner in
 * `PressedConnectWithFacebook` and ends in one of the Facebook handlers, which takes the spinner
 * away; a success may go on to claim a reward.
 */
#include "ui/settings/SettingsViewModel.h"

#include "core/config/ConfigFinder.h"
#include "core/config/FlagsConfig.h"
#include "core/titledata/TitleDataService.h"
#include "economy/catalog/EconomyService.h"
#include "economy/currency/CurrencyService.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "gameplay/presentation/SoundController.h"
#include "gameplay/presentation/VibrationController.h"
#include "online/account/ChangeNameViewModel.h"
#include "online/account/DeleteAccountViewModel.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/OfflineFeedback.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/FacebookManager.h"
#include "online/signin/SignInWithGoogle.h"
#include "social/notifications/NotificationService.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainTabMenu.h"
#include "ui/settings/LanguagePopupViewModel.h"
#include "ui/settings/SettingsToggleButton.h"

namespace Halvex {
namespace {

FacebookManager& Facebook() {
    return Service<ProfileService>::Get()->FacebookManager();
}

// Switches the toggle's parent, so that whatever else is in the row goes with it.
void ShowRowOf(SettingsToggleButton& toggle, bool shown) {
    toggle.Object().Parent()->SetActive(shown);
}

// Any state other than `Disabled` counts as offered.
bool IsOffered(const TDNativeFeatureState& signIn) {
    return signIn.State != TDNativeFeatureState::SignInState::Disabled;
}

// A reference into the player's data, so that `ClaimFacebookReward` can set the flag as well as
// read it.
ReadOnlyPlayerDataOneOffRewards& ClaimedRewards() {
    return LocalPlayer().ClientReadOnlyPlayerData().Data().OneOffRewards;
}

}  // namespace

// Reads the current language afresh, so a language button must switch the language before it calls
// this.
void SettingsViewModel::UpdateFlag() {
    const std::string_view languageCode = Localization::Get().CurrentLanguage().Code;
    _flagImage->SetSprite(ConfigFinder::Instance()->FlagsConfig()->GetFlagFromLanguageCode(languageCode));
}

void SettingsViewModel::HideAllOnlineButtons() {
    for (const auto& container : _onlineFeatureContainers) container->SetActive(false);
}

void SettingsViewModel::ShowAllOnlineButtons() {
    for (const auto& container : _onlineFeatureContainers) container->SetActive(true);
}

void SettingsViewModel::OnChangeLanguageButton() {
    OpenScreen<LanguagePopupViewModel>();
    PlaySound("GenericPopup");
}

void SettingsViewModel::OnSFXAndMusicToggle(bool toggled) {
    // `ToggleSound` takes the state as text, not as a bool.
    Service<SoundController>::Get()->ToggleSound(toggled ? "True" : "False");
}

void SettingsViewModel::OnVibrationToggle(bool toggled) {
    Service<VibrationController>::Get()->EnableVibration(toggled);
}

void SettingsViewModel::CopyIDToClipboard() {
    Device::Get().SetClipboard(ClientPlayerInfo::MasterPlayerID());
    ShowFeedback(Translate("copied-to-clipboard"));
    PlaySound("CopyIDToClipboard");
}

void SettingsViewModel::OnAboutButton() {
    Device::Get().OpenUrl(_aboutPage);
    PlaySound("GenericClick");
}

void SettingsViewModel::PressedConnectWithFacebook() {
    if (!RequireConnectivity()) return;
    // The same button links and unlinks: while connected, a press logs out and goes no further.
    if (Facebook().IsConnectedWithFacebook()) return Facebook().LogoutWithFacebook(_facebookToggle);
    // Nothing here hides the spinner again. The success, failure and error handlers each do, and a
    // new way for the link to end must do so too.
    Service<UIService>::Get()->ShowSpinner();
    RunRoutine(*this, Facebook().LinkAccountWithFacebook({this, &SettingsViewModel::FacebookLoginSuccess},
                                                         {this, &SettingsViewModel::FacebookLoginFailure}));
}

void SettingsViewModel::OnChangeName() {
    if (!RequireConnectivity()) return;
    PlaySound("ChangeDisplayName");
    OpenScreen<ChangeNameViewModel>();
}

void SettingsViewModel::OnDeleteAccount() {
    if (!RequireConnectivity()) return;
    PlaySound("GenericOK");
    OpenScreen<DeleteAccountViewModel>();
}

void SettingsViewModel::OnCreate() {
    LocalPlayer().ClientEntityData().OnClientEntityDataSaved.Subscribe(this,
                                                                       &SettingsViewModel::OnClientEntityDataSaved);
    Facebook().OnBackendFBAuthSuccess.Subscribe(this, &SettingsViewModel::FacebookLoginSuccess);
    Facebook().OnFacebookLoginError.Subscribe(this, &SettingsViewModel::FacebookLoginError);
    _musicButton->OnToggled.Subscribe(this, &SettingsViewModel::OnMusicToggle);
    _sfxAndMusicButton->OnToggled.Subscribe(this, &SettingsViewModel::OnSFXAndMusicToggle);
    _vibrationButton->OnToggled.Subscribe(this, &SettingsViewModel::OnVibrationToggle);
    Service<NetworkService>::Get()->OnNetworkServiceStatusChanged.Subscribe(this,
                                                                            &SettingsViewModel::NetworkStatusChanged);
    ShowRowOf(*_googlePlayToggle, true);
    // `UpdateSignInRows` later decides on the Google and Facebook rows but leaves this one alone,
    // so it stays hidden.
    ShowRowOf(*_appleToggle, false);
}

void SettingsViewModel::OnEnable() {
    StartRoutine(CheckNetworkStatusAndSetButtons());
    // `ShowState` raises no event, so this does not come back through `OnVibrationToggle`.
    _vibrationButton->ShowState(Service<VibrationController>::Get()->Vibration());
    if (Facebook().IsConnectedWithFacebook()) {
        _facebookToggle->ShowActive();
    } else if (Facebook().FacebookErrorOccurred()) {
        _facebookToggle->ShowError();
    }
}

void SettingsViewModel::OnShow() {
    ViewModel::OnShow();
    // The tab menu may have been built before the backend's title data came, so only it can tell.
    const bool isTab = Service<UIService>::Get()->MainTabMenu()->HasPageFor(*this);
    // As a tab, the screen has neither a back button nor a background of its own.
    _backFromSettingsButton->SetActive(!isTab);
    _backgroundImage->SetActive(!isTab);
    _profileArea->SetActive(false);
    UpdateFlag();
    UpdateSocialButtons();
    PrepareUI();
    UpdateSignInRows();

    // Last, when the rows that make up the content are settled.
    _scrollRect->Rectangle().LayOutNow();
    // Content that fits gives a range of 0 and is held still.
    _scrollRect->CanScroll = _scrollRect->Range() > 0;
}

void SettingsViewModel::UpdateSocialButtons() {
    Log::Info("Social features disabled, hiding social buttons.");
    HideAllOnlineButtons();
}

void SettingsViewModel::PrepareUI() {
    _localizedPlayerIDTag->SetTerm("profile-playerID");
    _playerID->SetText(ClientPlayerInfo::MasterPlayerID());
    // The name comes from the profile here, but from the entity data once that is saved, in
    // `OnClientEntityDataSaved`.
    _displayNameText->SetText(LocalPlayer().HalvexProfile()->DisplayName());
    _avatarDisplay->Init(LocalPlayer().HalvexProfile());
}

void SettingsViewModel::UpdateSignInRows() {
    const TDLoginFeatures logins = TitleDataService::HalvexTitleData()->Features.LoginFeatures;
    ShowRowOf(*_googlePlayToggle, IsOffered(logins.GooglePlaySocialLogin));
    // A sign-in that is not offered is not asked for its state, as its row is hidden.
    if (IsOffered(logins.GooglePlaySocialLogin)) _googleSignIn->ReflectLoginState();
    ShowRowOf(*_facebookToggle, IsOffered(logins.FacebookSocialLogin));
    if (IsOffered(logins.FacebookSocialLogin)) _facebookToggle->ShowState(Facebook().IsConnectedWithFacebook());
}

void SettingsViewModel::OnClientEntityDataSaved() {
    _displayNameText->SetText(LocalPlayer().ClientEntityData().ReadOnlyData().DisplayName);
}

void SettingsViewModel::EnableAllOnlineButtons() {
    for (const auto& button : _onlineFeatureButtons) button->PlayState(ButtonState::Normal);
}

void SettingsViewModel::DisableAllOnlineButtons() {
    for (const auto& button : _onlineFeatureButtons) button->PlayState(ButtonState::Disabled);
}

void SettingsViewModel::NetworkStatusChanged(NetworkService::ConnectionType connection) {
    // Changes are ignored while the screen is off. `OnEnable` checks the connection again, so the
    // buttons catch up when it returns.
    if (!Object().IsActive()) return;
    if (connection == NetworkService::ConnectionType::Connected) return EnableAllOnlineButtons();
    DisableAllOnlineButtons();
    // Both screens are opened from here behind a connection check, so they close when the
    // connection goes.
    CloseScreen<ChangeNameViewModel>();
    CloseScreen<DeleteAccountViewModel>();
}

Routine SettingsViewModel::CheckNetworkStatusAndSetButtons() {
    // Puts the check off to the end of the frame, so the connection is read then and not when
    // `OnEnable` runs.
    co_await EndOfFrame();
    if (Service<NetworkService>::Get()->HasConnectivity()) {
        EnableAllOnlineButtons();
    } else {
        DisableAllOnlineButtons();
    }
}

void SettingsViewModel::FacebookLoginSuccess() {
    _facebookToggle->ShowActive();
    Service<UIService>::Get()->HideSpinner();
    // Reached both from the link's own callback and from `OnBackendFBAuthSuccess`. `std::exchange`
    // returns the old value, so the first call gets false and claims, and later ones get true and
    // do not.
    if (!std::exchange(_facebookHasCalledOnSuccess, true)) ClaimFacebookReward();
}

// Shows the failed look, whereas `FacebookLoginFailure` sets the toggle back to plain off.
void SettingsViewModel::FacebookLoginError() {
    Log::Error("Facebook login error when attempting to refresh key!");
    _facebookToggle->ShowError();
    Service<UIService>::Get()->HideSpinner();
}

void SettingsViewModel::FacebookLoginFailure() {
    _facebookToggle->ShowInActive();
    Service<UIService>::Get()->HideSpinner();
}

void SettingsViewModel::ClaimFacebookReward() {
    if (ClaimedRewards().FacebookLoginReward)
        return Log::Info("Linked Facebook account, not rewarding player as they have already linked account");

    // Runs once the claim has gone through, so a refused claim pays out nothing. The coins start
    // from the toggle's position.
    const auto onClaimed = [this] {
        Service<CurrencyService>::Get()->AwardCurrency(CurrencyType::HC, SharedGameConsts::FACEBOOK_LINK_HARD_CURRENCY,
                                                       _facebookToggle->Object().Position());
        // Marks the local data too, so that the check above stops another claim.
        ClaimedRewards().FacebookLoginReward = true;
    };
    const auto onFailure = [](const HalvexError& error) {
        Service<UIService>::Get()->ShowErrorPopup(Translate("error"), Translate("unknown-error") + error.ToString());
    };
    Service<EconomyService>::Get()->OneOffRewards().ClaimOneOffReward(OneOffRewardType::Facebook, {this, onClaimed},
                                                                      {this, onFailure});
}

}  // namespace Halvex
