#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "hosted/backend/BackendError.h"
#include "hosted/signin/GoogleClient.h"

namespace Halvex {

/// Signs in to Google Play Games as eagerly as the title data says, and links the account to it. A Google account that
/// belongs to another of the backend's accounts recovers that one. Server auth codes are never logged.
class GoogleManager : public Component {
public:
    static void ConfigurePlayGames();
    /// Logs a sign-in that did not succeed.
    static bool Succeeded(GoogleSignInStatus status);

    bool IsLoggedInWithGoogle() const { return _isLoggedInWithGoogle; }

    /// Ends once a sign-in is started, without waiting for its answer.
    Routine Init();
    void SignedIn();

    // The steps of a recovery.
    void GetLinkedGoogleAccountFromBackend(const std::string& serverAuthCode);
    void OnGoogleBackendAuthComplete(const std::string& serverAuthCode);
    void OnBackendError(const BackendError& error);

    // Each does nothing where the title data leaves Google's social features off.
    void ReportAchievementProgress(std::string_view id, double progress);
    void ReportLeaderboardScore(std::string_view id, int64_t score);
    void ShowLeaderboard() const;
    void ShowAchievements() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SignInSilently();
    void LinkWithBackend(GoogleSignInStatus status);

    bool _isLoggedInWithGoogle = false;
    bool _socialFeaturesEnabled = true;
};

}  // namespace Halvex
