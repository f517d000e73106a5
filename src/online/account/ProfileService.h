#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "online/backend/HalvexError.h"

namespace Halvex {

class AppleManager;
class ClientPlayerFriends;
class ClientPlayerInfo;
class FacebookManager;
class GoogleManager;
class ProfileCache;
class ProfileRemote;
class ReferralManager;

inline namespace ClientServerShared {
struct CombinedInfo;
}

namespace Api {
struct Login;
}

struct ProfileServiceFields {
    Ref<ProfileCache> _profileCache;
    Ref<ReferralManager> _referalManager;
    Ref<FacebookManager> _facebookManager;
    Ref<AppleManager> _appleManager;
    Ref<GoogleManager> _googleManager;
};

/// The account service: the way to the local player's identity and records, and their login to the backend.
class ProfileService : public Wired<ProfileServiceFields> {
public:
    using Failure = Action<const HalvexError&>;

    ProfileService();
    ~ProfileService() override;

    /// Builds the player from what is stored. Until then, asking for what it creates throws.
    void Init();
    bool IsInitialized() const { return _clientPlayerInfo != nullptr; }

    Halvex::ClientPlayerInfo& ClientPlayerInfo() const;
    Halvex::ClientPlayerFriends& ClientPlayerFriends() const;
    ProfileRemote& Remote() const;
    ReferralManager& ReferalManager() const { return *_referalManager; }
    Halvex::ProfileCache& ProfileCache() const { return *_profileCache; }
    Halvex::FacebookManager& FacebookManager() const { return *_facebookManager; }
    Halvex::AppleManager& AppleManager() const { return *_appleManager; }
    Halvex::GoogleManager& GoogleManager() const { return *_googleManager; }

    /// The backend client holds a session, whoever began it.
    bool IsLoggedIn() const;
    bool IsLoggingIn() const { return _isLoggingIn; }
    /// The last login made the account.
    bool NewBackendAccount() const { return _newBackendAccount; }

    /// Logs in by the device's id. It ends without waiting for the set-up of a new player.
    Routine LoginWithBackend();
    void ProcessCombinedInfoResult(const CombinedInfo& infoResultPayload);
    void NewPlayerInitializeRemote(Action<> onSuccess = {}, Failure onFailure = {});
    Routine RefreshCombinedInfo(Action<> onSuccess = {}, Failure onFailure = {});
    /// Catches up after a time offline. `onComplete` runs once, whatever fails.
    void RefreshPotentialMissedData(Action<> onComplete);

    // Both take a master player id.
    void ReportPlayer(std::string userComment, std::string playerID, Action<> onSuccess,
                      Action<BackendErrorCode> onFailure);
    void BlockPlayer(std::string playerID, Action<> onSuccess, Failure onFailure);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnLoginSuccess(const Api::Login& login);
    void OnLoginFailure(const BackendError& error);

    std::unique_ptr<ProfileRemote> _remote;
    std::unique_ptr<Halvex::ClientPlayerInfo> _clientPlayerInfo;
    std::unique_ptr<Halvex::ClientPlayerFriends> _clientPlayerFriends;
    bool _isLoggingIn = false;
    bool _newBackendAccount = false;
};

}  // namespace Halvex
