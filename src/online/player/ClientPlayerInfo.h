#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/inventory/ClientInventory.h"
#include "online/player/ClientEntityData.h"
#include "online/player/ClientPlayerData.h"
#include "online/player/ClientReadOnlyPlayerData.h"
#include "shared/api/AccountRecords.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

class ProfileService;

/// Who the local player is, and the holder of their records. Offline the game plays on the same records that the
/// backend would hold.
class ClientPlayerInfo {
public:
    /// Names the player to friends, and to the realtime and referral services. Like the title id it is an offline
    /// placeholder until a login has stored one, and outlives a restart.
    static const std::string& MasterPlayerID();
    /// Names the player in profiles, avatars, chat and clans.
    static const std::string& TitlePlayerID();
    /// An empty id leaves that one as it is.
    static void SetPlayerIDsFromRemote(const std::string& masterPlayerID, const std::string& titlePlayerID);
    /// Back to the offline placeholders, once the account is gone.
    static void ForgetPlayerIDs();

    void Init(ProfileService& profileService);

    /// None until the backend has told, as is the profile model.
    const std::optional<AccountInfo>& UserAccountInfo() const { return _userAccountInfo; }
    void SetUserAccountInfo(std::optional<AccountInfo> info) { _userAccountInfo = std::move(info); }
    bool IsConnectedToFB() const { return _userAccountInfo && _userAccountInfo->Facebook; }

    const std::optional<ProfileModel>& PlayerProfileModel() const { return _playerProfileModel; }
    void SetProfileModelFromRemote(std::optional<ProfileModel> model) { _playerProfileModel = std::move(model); }

    /// The first sync with the backend puts another object here.
    const SharedProfile& HalvexProfile() const { return _halvexProfile; }
    void SetHalvexProfileFromRemote(SharedProfile profile);

    /// Null outside a clan.
    const std::shared_ptr<Halvex::HalvexClan>& HalvexClan() const { return _halvexClan; }
    void SetClan(std::shared_ptr<Halvex::HalvexClan> clan);
    void LeftClan();

    Halvex::ClientEntityData& ClientEntityData() { return _clientEntityData; }
    Halvex::ClientPlayerData& ClientPlayerData() { return _clientPlayerData; }
    Halvex::ClientReadOnlyPlayerData& ClientReadOnlyPlayerData() { return _clientReadOnlyPlayerData; }
    Halvex::ClientInventory& ClientInventory() { return _clientInventory; }

private:
    std::optional<AccountInfo> _userAccountInfo;
    std::optional<ProfileModel> _playerProfileModel;
    SharedProfile _halvexProfile;
    std::shared_ptr<Halvex::HalvexClan> _halvexClan;
    Halvex::ClientEntityData _clientEntityData;
    Halvex::ClientPlayerData _clientPlayerData;
    Halvex::ClientReadOnlyPlayerData _clientReadOnlyPlayerData;
    Halvex::ClientInventory _clientInventory;
};

/// The account service's player. Throws while there is none.
ClientPlayerInfo& LocalPlayer();

}  // namespace Halvex
