/*
 * Declares what the game can ask of Google Play Games, as an abstract client whose requests report
 * through callbacks. Signing in answers with a status that tells a cancelled prompt from a network
 * error or a refusal, while the achievement and score reports answer with a bool that gives no
 * reason.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "base/EnumNames.h"

namespace Halvex {

struct GoogleConfig {
    std::vector<std::string> Scopes;
    bool WantsServerAuthCode = false;
    bool DebugLog = false;
};

enum class GooglePrompt { Never, Once, Always };

enum class GoogleSignInStatus { Success, Cancelled, NetworkError, Refused };
// Repeats the list above, so a new status has to be added in both places.
HALVEX_ENUM_NAMES(GoogleSignInStatus, Success, Cancelled, NetworkError, Refused)

/// Sign-in with Google Play Games, and its achievements and leaderboards.
class GoogleClient {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~GoogleClient() = default;

    virtual void Configure(GoogleConfig config) = 0;
    virtual void SignIn(GooglePrompt prompt, Action<GoogleSignInStatus> onAnswer) = 0;
    virtual void SignOut() = 0;
    /// Empty while signed out, and unless the configuration asked for it.
    virtual std::string ServerAuthCode() const = 0;

    virtual void AuthenticateLocalUser(Action<bool> onAnswer) = 0;
    virtual void ReportAchievement(std::string_view id, double progress, Action<bool> onAnswer) = 0;
    virtual void ReportScore(std::string_view id, int64_t score, Action<bool> onAnswer) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace Halvex
