/*
 * Links, unlinks and signs in through chains of callbacks: a Facebook login comes first, and its
 * access token then goes to the backend. If the backend answers that the Facebook account is
 * already claimed, linking turns into a recovery, which signs in to that account, forces the link
 * and restarts the game. The connection flags change only in ConnectedToFacebook and
 * NotConnectedToFacebook, where the chains report their outcome. The routines that log in wait for
 * the Facebook client to be initialized first.
 */
#include "online/signin/FacebookManager.h"

#include "core/startup/LoadingController.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Pending.h"
#include "hosted/signin/FacebookClient.h"
#include "online/backend/BackendRequest.h"
#include "online/connectivity/NetworkLoadingController.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/DeviceLink.h"
#include "shared/api/AccountApi.h"
#include "social/friends/ClientPlayerFriends.h"
#include "ui/framework/UIService.h"
#include "ui/settings/SettingsToggleButton.h"

namespace Halvex {
namespace {

FacebookClient& Facebook() {
    return Hosted().Facebook();
}

UIService& UI() {
    return *Service<UIService>::Get();
}

void LogIn(Action<const FacebookLogin&> onAnswer) {
    Facebook().LogIn({"public_profile", "email", "user_friends"}, std::move(onAnswer));
}

// Logs a login that did not succeed.
bool Succeeded(const FacebookLogin& login) {
    // The error is tested first, so a login that is both failed and cancelled is logged as failed.
    if (!login.Error.empty()) {
        Log::Error("Facebook Auth Failed: {} \n {}", login.Error, login.RawAnswer);
    } else if (login.Cancelled) {
        Log::Error("Facebook Auth Cancelled");
    }
    return login.Error.empty() && !login.Cancelled;
}

}  // namespace

Routine FacebookManager::InitFacebook() {
    // A second caller returns at once while the first is still waiting, so the end of this routine
    // does not prove that the client is ready.
    if (_initializing || Facebook().IsInitialized()) co_return;
    _initializing = true;
    Log::Info("FB: Initializing Facebook..");
    Pending initialization;
    Facebook().Initialize(initialization.EndsWith());
    co_await initialization;
    Log::Info("Facebook Initialized");
    _initializing = false;
}

// Starts the initialization if nobody has, and then polls once a frame. The poll covers a start
// made by another caller, for which InitFacebook returns immediately.
Routine FacebookManager::WaitForInitialization() {
    co_await InitFacebook();
    while (!Facebook().IsInitialized()) co_await NextFrame();
}

Routine FacebookManager::LinkAccountWithFacebook(Action<> onSuccess, Action<> onFailure) {
    co_await WaitForInitialization();
    const auto onLogin = [this, onSuccess, onFailure](const FacebookLogin& login) {
        _profile.Fetch();
        // Hidden before the outcome is looked at, because a cancelled login returns below without
        // reaching NotConnectedToFacebook.
        UI().HideSpinner();
        if (Succeeded(login)) return LinkWithBackend(onSuccess, onFailure);
        // Without an error text the login was cancelled. The flags then keep their values, so an
        // existing connection still counts.
        if (login.Error.empty()) return;
        onFailure();
        NotConnectedToFacebook(true);
    };
    Facebook().NoteAppActivated();
    Log::Filtered(NetworkLog, "FB: LogInWithReadPermissions");
    LogIn({this, onLogin});
}

void FacebookManager::LinkWithBackend(Action<> onSuccess, Action<> onFailure) {
    const auto onLinked = [this, onSuccess] {
        // Raised before the flags change and before the caller's action runs.
        OnBackendFBAuthSuccess.Raise();
        ConnectedToFacebook();
        Log::Info("The Facebook link is complete");
        onSuccess();
    };
    const auto onRefused = [this, onFailure](BackendErrorCode code) {
        // This refusal is not treated as a failure: it starts the recovery and leaves both of the
        // caller's actions unused. Any other code runs onFailure, and passes false below so that
        // no login error is raised.
        if (code == BackendErrorCode::LinkedAccountAlreadyClaimed) return GetLinkedFacebookAccountFromBackend();
        onFailure();
        NotConnectedToFacebook(false);
    };
    Log::Info("Facebook authentication is complete");
    SendToBackend(Api::LinkFacebook{Facebook().AccessToken()}, {this, onLinked},
                  LogReportAndPassCode({this, onRefused}));
}

void FacebookManager::LogoutWithFacebook(Ref<SettingsToggleButton> toggle) {
    UI().ShowConfirmationPopup(Translate("warning"), Translate("logging-out-from-facebook"),
                               {this, [this, toggle] { Unlink(toggle); }});
}

// The backend goes first, and the Facebook logout, the avatar and the friends follow only once it
// has agreed. After a failure the Facebook session and the connection flags therefore stay as they
// were. On success the spinner is hidden by NotConnectedToFacebook, while the failure path has to
// do it itself.
void FacebookManager::Unlink(Ref<SettingsToggleButton> toggle) {
    const auto onUnlinked = [this, toggle] {
        Log::Info("Successfully unlinked facebook account");
        toggle->ShowInActive();
        Facebook().LogOut();
        NotConnectedToFacebook(false);
        _profile.ClearAvatar();
        RefreshFriends();
    };
    const auto onFailure = [toggle](const BackendError& error) {
        Log::Error("Failed to unlink facebook account {}", error.Report());
        UI().HideSpinner();
        toggle->ShowInActive();
        UI().ShowConfirmationPopup(Translate("error"), Translate("error-unlinking-account") + error.Message);
    };
    UI().ShowSpinner();
    SendToBackend(Api::UnlinkFacebook{}, {this, onUnlinked}, {this, onFailure});
}

void FacebookManager::LoginWithBackendUsingFacebook() {
    Log::Info("The Facebook account is linked, signing in to the backend with it");
    SignInToBackend({this, &FacebookManager::SuccessfullyLogedInWithBackendUsingFacebook},
                    {this, &FacebookManager::OnBackendFacebookAuthFailed});
}

void FacebookManager::SignInToBackend(Action<> onSuccess, Action<const BackendError&> onFailure) {
    if (Facebook().AccessToken().empty()) {
        Log::Info("No FB access token found, refreshing the access token..");
        // The routine leads to OnTokenRefreshed, which calls this method again with actions of its
        // own. That is why the caller's pair is dropped here.
        StartRoutine(LoginToFacebookToRefreshToken());
        return;
    }
    SendToBackend(Api::LoginWithFacebook{.AccessToken = Facebook().AccessToken(), .CreateAccount = true},
                  {this, onSuccess}, std::move(onFailure));
}

Routine FacebookManager::LoginToFacebookToRefreshToken() {
    co_await WaitForInitialization();
    // False as well while the backend has sent no account info, so the routine then ends without a
    // login.
    if (!LocalPlayer().IsConnectedToFB()) co_return;
    Log::Info("Logging into facebook..");
    Pending login;
    LogIn(login.EndsWith([this](const FacebookLogin& answer) { OnTokenRefreshed(answer); }));
    // Waits for Facebook's answer only. The backend sign-in that the answer starts reports through
    // its own callbacks.
    co_await login;
}

void FacebookManager::OnTokenRefreshed(const FacebookLogin& login) {
    if (!Succeeded(login)) {
        // A cancelled refresh leaves the flags alone; a failed one marks the connection as lost
        // and raises the login error.
        if (!login.Error.empty()) NotConnectedToFacebook(true);
        return;
    }
    const auto onSignedIn = [this] {
        Log::Info("Logged into facebook after refreshing key");
        ConnectedToFacebook();
    };
    const auto onFailure = [this](const BackendError& error) {
        Log::Error("Failed to login to facebook after refreshing key: {}", error.Report());
        NotConnectedToFacebook(true);
    };
    _profile.Fetch();
    // The second pass through SignInToBackend, now with the token of the fresh login.
    SignInToBackend({this, onSignedIn}, {this, onFailure});
}

void FacebookManager::SuccessfullyLogedInWithBackendUsingFacebook() {
    Log::Info("Signed in to the backend with Facebook");
    ConnectedToFacebook();
}

void FacebookManager::GetLinkedFacebookAccountFromBackend() {
    Log::Info("The Facebook account is already linked, recovering its backend account");
    // The token belongs to a Facebook account that another backend account has claimed, so signing
    // in with it opens that account. The link and the device follow in
    // OnBackendFacebookAuthComplete.
    SignInToBackend({this, &FacebookManager::OnBackendFacebookAuthComplete},
                    {this, &FacebookManager::OnBackendFacebookAuthFailed});
}

void FacebookManager::OnBackendFacebookAuthComplete() {
    OnBackendFBAuthSuccess.Raise();
    Log::Info("Authenticated with the backend through Facebook");
    // The device is moved only after the link has succeeded, since LinkDeviceAndRestart ends by
    // unloading all scenes. A refused link is logged, and the game is not restarted.
    SendToBackend(Api::LinkFacebook{.AccessToken = Facebook().AccessToken(), .Force = true},
                  {this, [this] { LinkDeviceAndRestart(*this); }}, LogReport());
}

void FacebookManager::OnBackendFacebookAuthFailed(const BackendError& error) {
    Log::Error("{}", error.Report());
    NotConnectedToFacebook(true);
}

void FacebookManager::ConnectedToFacebook() {
    _isConnectedWithFacebook = true;
    _facebookErrorOccurred = false;
    RefreshFriends();
}

// The flags are set before the event is raised, so a listener can already read the new state. With
// true, FacebookErrorOccurred stays set until a later connection or a call with false clears it.
// The spinner is hidden in both cases, which spares the callers doing so.
void FacebookManager::NotConnectedToFacebook(bool wasError) {
    _isConnectedWithFacebook = false;
    _showFacebookFriends = false;
    _facebookErrorOccurred = wasError;
    if (wasError) OnFacebookLoginError.Raise();
    UI().HideSpinner();
}

// Runs after connecting and after unlinking, since both change who counts as a friend. The list is
// emptied first, so that no entry from before stays while the routine loads.
void FacebookManager::RefreshFriends() {
    LocalFriends().ClearFriends();
    StartRoutine(Service<LoadingController>::Get()->NetworkLoadingController().RefreshFriendsRoutine());
}

}  // namespace Halvex
