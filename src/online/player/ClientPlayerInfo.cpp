/*
 * Holds the player's two ids in one process-wide object that is mirrored to the preferences, and
 * ties the loaded records, the profile and the clan together. Init has to run before the clan
 * methods, which dereference the profile that it makes. A profile from the backend may come before
 * or after the clan; either way it ends up with the clan set.
 */
#include "online/player/ClientPlayerInfo.h"

#include "core/Service.h"
#include "engine/ProcessState.h"
#include "engine/device/Preferences.h"
#include "online/account/ProfileService.h"
#include "social/profiles/ProfileCache.h"

namespace Halvex {
namespace {

constexpr char MasterIDKey[] = "playerMasterID";
constexpr char TitleIDKey[] = "playerTitleID";

struct PlayerIDs {
    std::string Master = "offlinePlayerMasterID";
    std::string Title = "offlinePlayerTitleID";
};

// An empty id touches neither memory nor preferences. Given "" as master and "T1" as title, only
// the title id changes.
void StoreID(std::string& held, std::string_view key, const std::string& id) {
    if (id.empty()) return;
    held = id;
    Preferences::Get().SetString(key, id);
}

}  // namespace

const std::string& ClientPlayerInfo::MasterPlayerID() {
    return ProcessWide<PlayerIDs>().Master;
}

const std::string& ClientPlayerInfo::TitlePlayerID() {
    return ProcessWide<PlayerIDs>().Title;
}

void ClientPlayerInfo::SetPlayerIDsFromRemote(const std::string& masterPlayerID, const std::string& titlePlayerID) {
    PlayerIDs& ids = ProcessWide<PlayerIDs>();
    StoreID(ids.Master, MasterIDKey, masterPlayerID);
    StoreID(ids.Title, TitleIDKey, titlePlayerID);
}

void ClientPlayerInfo::ForgetPlayerIDs() {
    ProcessWide<PlayerIDs>() = {};
}

void ClientPlayerInfo::Init(ProfileService& profileService) {
    PlayerIDs& ids = ProcessWide<PlayerIDs>();
    // The held id is the fallback, so the placeholder stays until an id has been stored.
    ids.Master = Preferences::Get().GetString(MasterIDKey, ids.Master);
    ids.Title = Preferences::Get().GetString(TitleIDKey, ids.Title);

    _clientEntityData.LoadDataFromStorage();
    _clientPlayerData.LoadDataFromStorage();
    _clientReadOnlyPlayerData.LoadDataFromStorage();
    _clientInventory.LoadDataFromStorage();

    // Built last, since it takes the ids and the entity records loaded above.
    _halvexProfile = std::make_shared<Halvex::HalvexProfile>(ids.Master, ids.Title, _clientEntityData.Data(),
                                                             _clientEntityData.ReadOnlyData());
    profileService.ProfileCache().AddHalvexProfileToCache(_halvexProfile);
}

void ClientPlayerInfo::SetHalvexProfileFromRemote(SharedProfile profile) {
    _halvexProfile = std::move(profile);
    // The new object replaces the one that was given the clan, so the clan is handed over again.
    if (_halvexClan) _halvexProfile->SetClan(*_halvexClan);
}

void ClientPlayerInfo::SetClan(std::shared_ptr<Halvex::HalvexClan> clan) {
    _halvexClan = std::move(clan);
    // Dereferences the clan, so null must not be passed; LeftClan is the way to have none.
    _halvexProfile->SetClan(*_halvexClan);
}

void ClientPlayerInfo::LeftClan() {
    _halvexClan = nullptr;
    _halvexProfile->LeftClan();
}

ClientPlayerInfo& LocalPlayer() {
    return Service<ProfileService>::Get()->ClientPlayerInfo();
}

}  // namespace Halvex
