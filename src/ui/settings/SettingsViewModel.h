#pragma once

#include <vector>

#include "online/connectivity/NetworkService.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

class AvatarDisplay;
class Button;
class Image;
class ScrollView;
class SettingsToggleButton;
class SignInWithApple;
class SignInWithGoogle;
class Text;

struct SettingsViewModelFields {
    Ref<ScrollView> _scrollRect;
    /// Greyed while there is no connection, though they still answer a press.
    std::vector<Ref<Button>> _onlineFeatureButtons;
    /// Switched off each time the screen shows.
    std::vector<Ref<SceneObject>> _onlineFeatureContainers;
    Ref<Text> _localizedPlayerIDTag;
    Ref<Text> _playerID;
    Ref<Text> _displayNameText;
    Ref<SceneObject> _profileArea;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<SceneObject> _backFromSettingsButton;
    Ref<SceneObject> _backgroundImage;
    Ref<Image> _flagImage;
    Ref<SettingsToggleButton> _musicButton;
    Ref<SettingsToggleButton> _sfxAndMusicButton;
    Ref<SettingsToggleButton> _vibrationButton;
    Ref<SettingsToggleButton> _friendInvites;
    Ref<SettingsToggleButton> _clanInvites;
    /// The parent of each of these three is its row.
    Ref<SettingsToggleButton> _facebookToggle;
    Ref<SettingsToggleButton> _googlePlayToggle;
    Ref<SettingsToggleButton> _appleToggle;
    Ref<SignInWithApple> _appleSignIn;
    Ref<SignInWithGoogle> _googleSignIn;
    std::string _aboutPage;
};

/// The settings: sound, vibration and language, and the player's account. It is a tab, or where the title data gives it
/// none, a screen over the home screen.
class SettingsViewModel : public Wired<SettingsViewModelFields, ViewModel> {
public:
    void UpdateFlag();
    void HideAllOnlineButtons();
    void ShowAllOnlineButtons();

    void OnChangeLanguageButton();
    void OnMusicToggle(bool /*toggled*/) {}
    void OnSFXAndMusicToggle(bool toggled);
    void OnVibrationToggle(bool toggled);
    void CopyIDToClipboard();
    void OnAboutButton();
    void PressedConnectWithFacebook();
    void OnChangeName();
    void OnDeleteAccount();
    void BackButtonPressed() { Hide(); }
    void OnGDPRPressed() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;

    void UpdateSocialButtons();
    void PrepareUI();
    void UpdateSignInRows();
    void OnClientEntityDataSaved();

    void EnableAllOnlineButtons();
    void DisableAllOnlineButtons();
    void NetworkStatusChanged(NetworkService::ConnectionType connection);
    Routine CheckNetworkStatusAndSetButtons();

    void FacebookLoginSuccess();
    void FacebookLoginError();
    void FacebookLoginFailure();
    void ClaimFacebookReward();

    bool _facebookHasCalledOnSuccess = false;
};

}  // namespace Halvex
