/*
 * Declares a Google client whose sign-in state is a single auth code, filled by a successful
 * sign-in and cleared by signing out. Reports of achievements and scores drop their contents and
 * answer before they return, with whether that code is held.
 */
#pragma once

#include "hosted/backend/BackendClient.h"
#include "hosted/signin/GoogleClient.h"
#include "hosted/signin/TestIdentity.h"

namespace Halvex {

/// Signs in as a test identity of halvex-server, which keeps no achievements or scores. Nothing reaches Google.
class TestGoogleClient final : public GoogleClient, public Owner {
public:
    TestGoogleClient(BackendClient& server, const TestIdentity& identity) : _server(server), _identity(identity) {}

    void Configure(GoogleConfig config) override { _config = std::move(config); }
    void SignIn(GooglePrompt prompt, Action<GoogleSignInStatus> onAnswer) override;
    void SignOut() override { _authCode.clear(); }
    // The setting governs only what is shown here. The code is kept either way, since `IsSignedIn`
    // depends on it: without the setting a signed-in player gives an empty string here and still
    // counts as signed in.
    std::string ServerAuthCode() const override { return _config.WantsServerAuthCode ? _authCode : ""; }

    void AuthenticateLocalUser(Action<bool> onAnswer) override { onAnswer(IsSignedIn()); }
    void ReportAchievement(std::string_view, double, Action<bool> onAnswer) override { onAnswer(IsSignedIn()); }
    void ReportScore(std::string_view, int64_t, Action<bool> onAnswer) override { onAnswer(IsSignedIn()); }
    void ShowAchievements() override { Log::Info("A test identity has no achievements to show"); }
    void ShowLeaderboard() override { Log::Info("A test identity has no leaderboard to show"); }

private:
    bool IsSignedIn() const { return !_authCode.empty(); }

    BackendClient& _server;
    const TestIdentity& _identity;
    GoogleConfig _config;
    std::string _authCode;
};

}  // namespace Halvex
