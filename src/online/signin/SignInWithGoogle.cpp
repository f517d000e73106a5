/*
 * Works a settings switch that signs in to Google and links the identity to the current account,
 * or signs out. A click raises the spinner, and each outcome ends in ShowState or ShowError, which
 * lower it again. _signedIn mirrors the last state shown and decides what the next click does.
 */
#include "online/signin/SignInWithGoogle.h"

#include "engine/scene/SceneObject.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/backend/BackendRequest.h"
#include "online/connectivity/OfflineFeedback.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/GoogleManager.h"
#include "shared/api/AccountApi.h"
#include "ui/framework/UIService.h"
#include "ui/settings/SettingsToggleButton.h"

namespace Halvex {

void SignInWithGoogle::ReflectLoginState() {
    const auto& account = LocalPlayer().UserAccountInfo();
    // Either source is enough: the account info may not yet hold a link that GoogleManager made in
    // this session.
    ShowState(account && (account->Google || Service<GoogleManager>::Get()->IsLoggedInWithGoogle()));
}

void SignInWithGoogle::OnGoogleSignInButtonClicked() {
    // Checked before the spinner goes up, as nothing on this early return would take it down.
    if (!RequireConnectivity()) return;
    Service<UIService>::Get()->ShowSpinner();
    if (_signedIn) {
        Hosted().Google().SignOut();
        SignedOut();
    } else {
        Hosted().Google().SignIn(GooglePrompt::Always, {this, &SignInWithGoogle::LinkWithBackend});
    }
}

void SignInWithGoogle::OnBackendError(const BackendError& error) {
    Log::Error("{}", error.Report());
    ShowError();
}

void SignInWithGoogle::OnCreate() {
    Object().SetActive(false);
}

void SignInWithGoogle::OnStart() {
    GoogleManager::ConfigurePlayGames();
}

void SignInWithGoogle::LinkWithBackend(GoogleSignInStatus status) {
    if (!GoogleManager::Succeeded(status)) return ShowError();
    const auto onLinked = [this] {
        SignedIn();
        // Or the switch would be off again the next time that the screen shows.
        RunRoutine(*this, Service<ProfileService>::Get()->Remote().RefreshAccountInfo({}));
    };
    const auto onFailure = [this](const BackendError& error) {
        // The error is shown first; SignedOut then sets the switch and _signedIn to off, so the
        // next click tries to sign in again.
        OnBackendError(error);
        SignedOut();
    };
    // Forced, unlike GoogleManager's link: the player asked for it, so the identity moves here
    // even from another account.
    SendToBackend(Api::LinkGoogle{.ServerAuthCode = Hosted().Google().ServerAuthCode(), .Force = true},
                  {this, onLinked}, {this, onFailure});
}

void SignInWithGoogle::ShowState(bool signedIn) {
    _toggle->ShowState(signedIn);
    _signedIn = signedIn;
    Service<UIService>::Get()->HideSpinner();
}

void SignInWithGoogle::ShowError() {
    _toggle->ShowError();
    Service<UIService>::Get()->HideSpinner();
}

}  // namespace Halvex
