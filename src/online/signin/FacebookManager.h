#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "hosted/backend/BackendError.h"
#include "online/signin/FacebookProfile.h"

namespace Halvex {

class SettingsToggleButton;
struct FacebookLogin;

/// Links the account to Facebook and signs in with it. A Facebook account that belongs to another of the backend's
/// accounts recovers that one. Access tokens are never logged.
class FacebookManager : public Component {
public:
    bool IsConnectedWithFacebook() const { return _isConnectedWithFacebook; }
    bool ShowFacebookFriends() const { return _showFacebookFriends; }
    bool FacebookErrorOccurred() const { return _facebookErrorOccurred; }
    const std::string& FacebookProfileName() const { return _profile.Name(); }
    const std::shared_ptr<Texture>& FacebookProfileImageSprite() const { return _profile.Image(); }
    const std::string& FacebookProfileImageURL() const { return _profile.ImageURL(); }

    Routine InitFacebook();
    /// The caller shows the spinner. A cancelled login, and one that leads to a recovery, run neither action.
    Routine LinkAccountWithFacebook(Action<> onSuccess, Action<> onFailure);
    /// Asks the player first.
    void LogoutWithFacebook(Ref<SettingsToggleButton> toggle);

    // For an account that is already linked.
    void LoginWithBackendUsingFacebook();
    Routine LoginToFacebookToRefreshToken();
    void SuccessfullyLogedInWithBackendUsingFacebook();

    // The steps of a recovery.
    void GetLinkedFacebookAccountFromBackend();
    void OnBackendFacebookAuthComplete();
    void OnBackendFacebookAuthFailed(const BackendError& error);

    void ConnectedToFacebook();
    void NotConnectedToFacebook(bool wasError);

    /// A link or a recovery has reached the backend.
    Event<> OnBackendFBAuthSuccess;
    Event<> OnFacebookLoginError;

private:
    Routine WaitForInitialization();
    void LinkWithBackend(Action<> onSuccess, Action<> onFailure);
    void Unlink(Ref<SettingsToggleButton> toggle);
    /// Without an access token it gets a new one instead, and runs neither action.
    void SignInToBackend(Action<> onSuccess, Action<const BackendError&> onFailure);
    void OnTokenRefreshed(const FacebookLogin& login);
    void RefreshFriends();

    FacebookProfile _profile;
    bool _isConnectedWithFacebook = false;
    bool _showFacebookFriends = false;
    bool _facebookErrorOccurred = false;
    bool _initializing = false;
};

}  // namespace Halvex
