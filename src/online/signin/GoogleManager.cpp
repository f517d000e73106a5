/*
 * Signs the player in to Google and ties that identity to the backend account. Init waits for the
 * account info, then lets the title data and an existing link choose between no sign-in, a silent
 * one and a prompt. A silent success goes straight to SignedIn, while the prompt's answer goes
 * through LinkWithBackend first. If the backend refuses because the identity is taken, the same
 * auth code logs in to the account that owns it, and the device is linked before a restart.
 */
#include "online/signin/GoogleManager.h"

#include "core/Service.h"
#include "core/titledata/TitleDataService.h"
#include "online/backend/BackendRequest.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/DeviceLink.h"
#include "shared/api/AccountApi.h"

namespace Halvex {
namespace {

GoogleClient& Google() {
    return Hosted().Google();
}

}  // namespace

void GoogleManager::ConfigurePlayGames() {
    Google().Configure({.Scopes = {"profile"}, .WantsServerAuthCode = true, .DebugLog = true});
}

bool GoogleManager::Succeeded(GoogleSignInStatus status) {
    if (status != GoogleSignInStatus::Success) Log::Error("Error logging in: {}", EnumName(status));
    return status == GoogleSignInStatus::Success;
}

Routine GoogleManager::Init() {
    using enum TDNativeFeatureState::SignInState;
    // Comes before the wait, so that the client is configured ahead of either SignIn below.
    ConfigurePlayGames();
    while (!LocalPlayer().UserAccountInfo()) co_await NextFrame();

    const auto state = TitleDataService::HalvexTitleData()->Features.LoginFeatures.GooglePlaySocialLogin.State;
    const bool linked = LocalPlayer().UserAccountInfo()->Google.has_value();
    // These two states win even over an account that has a Google link: nothing signs in, and the
    // reports and screens below turn into no-ops. The flag starts out true, so calls made before
    // this point still reach Google.
    if (state == ConnectOnly || state == Disabled) {
        _socialFeaturesEnabled = false;
    } else if (linked) {
        if (state == AttemptSignIn) Log::Info("Google Games info found,silent login..");
        // A linked account signs in silently in the remaining states too; AttemptSignIn only adds
        // the log line.
        SignInSilently();
    } else if (state == AttemptSignIn) {
        Log::Info("No Google Games info found, showing login prompt..");
        Google().SignIn(GooglePrompt::Once, {this, &GoogleManager::LinkWithBackend});
    }
}

void GoogleManager::SignedIn() {
    _isLoggedInWithGoogle = true;
    const auto onAnswer = [](bool authenticated) {
        if (!authenticated) return Log::Error("Failed to authenticate Google Games");
        Log::Info("Authentication with Google Games successful");
    };
    // Being logged in is recorded whether or not social features are on; only the Play Games
    // authentication depends on them.
    if (_socialFeaturesEnabled) Google().AuthenticateLocalUser({this, onAnswer});
}

void GoogleManager::GetLinkedGoogleAccountFromBackend(const std::string& serverAuthCode) {
    Log::Info("The Google account is already linked, recovering its backend account");
    SendToBackend(Api::LoginWithGoogle{serverAuthCode},
                  {this, [this, serverAuthCode] { OnGoogleBackendAuthComplete(serverAuthCode); }},
                  {this, &GoogleManager::OnBackendError});
}

void GoogleManager::OnGoogleBackendAuthComplete(const std::string& serverAuthCode) {
    Log::Info("Authenticated with the backend through Google");
    // The code is carried along from the refused link, so that the whole recovery concerns one
    // Google identity.
    SendToBackend(Api::LinkGoogle{.ServerAuthCode = serverAuthCode, .Force = true},
                  {this, [this] { LinkDeviceAndRestart(*this); }}, LogReport());
}

void GoogleManager::OnBackendError(const BackendError& error) {
    Log::Error("{}", error.Report());
}

void GoogleManager::ReportAchievementProgress(std::string_view id, double progress) {
    const auto onAnswer = [](bool result) { Log::Info("updated achievement result: {}", result); };
    if (_socialFeaturesEnabled) Google().ReportAchievement(id, progress, {this, onAnswer});
}

void GoogleManager::ReportLeaderboardScore(std::string_view id, int64_t score) {
    const auto onAnswer = [](bool result) { Log::Info("updated leaderboard entry: {}", result); };
    if (_socialFeaturesEnabled) Google().ReportScore(id, score, {this, onAnswer});
}

void GoogleManager::ShowLeaderboard() const {
    if (_socialFeaturesEnabled) Google().ShowLeaderboard();
}

void GoogleManager::ShowAchievements() const {
    if (_socialFeaturesEnabled) Google().ShowAchievements();
}

void GoogleManager::OnCreate() {
    Service<GoogleManager>::Register(this);
}

void GoogleManager::OnDestroy() {
    Service<GoogleManager>::Unregister(this, true);
}

void GoogleManager::SignInSilently() {
    const auto onAnswer = [this](GoogleSignInStatus status) {
        if (Succeeded(status)) SignedIn();
    };
    Google().SignIn(GooglePrompt::Never, {this, onAnswer});
}

void GoogleManager::LinkWithBackend(GoogleSignInStatus status) {
    if (!Succeeded(status)) return;
    // Copied into onRefused, since the answer comes after this method has returned and a recovery
    // needs the very code that was refused.
    const std::string code = Google().ServerAuthCode();
    const auto onLinked = [this, status] {
        Log::Info("Linked Google account successfully  {}", EnumName(status));
        SignedIn();
    };
    const auto onRefused = [this, code](const BackendError& error) {
        if (error.Code == BackendErrorCode::AccountAlreadyLinked) GetLinkedGoogleAccountFromBackend(code);
    };
    // Not forced, so an identity that belongs to another account is refused and recovered instead
    // of being taken from it.
    SendToBackend(Api::LinkGoogle{code}, {this, onLinked}, {this, onRefused});
}

}  // namespace Halvex
