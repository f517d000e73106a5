/*
 * Holds the local player's two entity records, one that the client may change and upload and one
 * that it takes from the backend, and keeps them in step with device storage, the player's profile
 * and the profile cache. Local saves stamp the record, refresh the profiles, write to storage and
 * then raise the saved event. A sync fetches the remote profile: the first record is merged by its
 * `LastUpdated` date, the second is replaced outright. The dates therefore decide whose changes
 * survive.
 */
#include "online/player/ClientEntityData.h"

#include "core/Service.h"
#include "core/time/TimeService.h"
#include "core/titledata/TitleDataService.h"
#include "online/account/ProfileService.h"
#include "online/backend/BackendRequest.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/player/StoredRecord.h"
#include "shared/api/SocialApi.h"
#include "social/profiles/ProfileCache.h"

namespace Halvex {
namespace {

constexpr char DataKey[] = "entitydata";
constexpr char ReadOnlyDataKey[] = "entityreadonlydata";

EntityKey OwnEntity() {
    return EntityKey::Player(ClientPlayerInfo::TitlePlayerID());
}

bool HasObject(const EntityProfile& profile, const std::string& key) {
    if (!profile.Objects.contains(key)) Log::Error("No entity object found with key '{}'", key);
    return profile.Objects.contains(key);
}

}  // namespace

void ClientEntityData::LoadDataFromStorage() {
    if (auto stored = LoadStoredRecord<ProfileEntityData>(DataKey)) {
        _data = std::move(*stored);
        Log::Info("Loaded entity data from storage");
    } else {
        Log::Info("No entity data found in storage");
        // With nothing stored, the default character comes from the title data, which must be
        // available by then.
        _data = {.EquipedCharacter = TitleDataService::HalvexTitleData()->Equipment.DefaultEquipedCharacter};
    }

    if (auto stored = LoadStoredRecord<ReadOnlyEntityData>(ReadOnlyDataKey)) {
        _readOnlyData = std::move(*stored);
        Log::Info("Loaded entity read only data from storage");
    } else {
        Log::Info("No readonly entity data found in storage");
        _readOnlyData = {};
    }
}

void ClientEntityData::Save() {
    // Merge compares this date with the remote one, so a change saved without a new stamp could
    // pass for being in sync. Saving uploads nothing by itself; a later sync sees the newer date
    // and does.
    _data.LastUpdated = TimeService::TimeNow();
    FinishSave([this](HalvexProfile& profile) { profile.RefreshProfileEntityData(_data); });
}

void ClientEntityData::SaveReadOnly() {
    _readOnlyData.LastUpdated = TimeService::TimeNow();
    FinishSave([this](HalvexProfile& profile) { profile.RefreshReadOnlyEntityData(_readOnlyData); });
}

void ClientEntityData::SaveDisplayName(std::string name) {
    // Held locally only: the next sync that brings a readable read-only record overwrites it.
    _readOnlyData.DisplayName = std::move(name);
    SaveReadOnly();
}

void ClientEntityData::FinishSave(const std::function<void(HalvexProfile&)>& refresh) {
    const Ref<ProfileService> account = Service<ProfileService>::Get();
    const SharedProfile local = account->ClientPlayerInfo().HalvexProfile();
    refresh(*local);
    // A batch fetch, or a login that changed the player's id, leaves another object in the cache.
    const auto refreshCached = [local, refresh](const SharedProfile& cached) {
        // The local profile was refreshed above, so only a different object needs it. The callback
        // owns copies of `local` and `refresh` and can run later.
        if (cached != local) refresh(*cached);
    };
    if (account->IsLoggedIn())
        account->ProfileCache().GetPlayerFromCache(ClientPlayerInfo::TitlePlayerID(), {this, refreshCached});

    SaveLocally();
    // Raised last, so listeners find the profile and the storage already up to date, though the
    // cache lookup may still be pending.
    OnClientEntityDataSaved.Raise();
}

void ClientEntityData::SaveLocally() const {
    StoreRecord(DataKey, _data);
    StoreRecord(ReadOnlyDataKey, _readOnlyData);
}

Routine ClientEntityData::SyncWithRemote() {
    SendToBackend(Api::GetEntityProfile{OwnEntity()}, {this, &ClientEntityData::OnEntityProfile}, LogReport());
    // Waits one frame, not for the answer, which OnEntityProfile handles when it comes.
    co_await NextFrame();
}

void ClientEntityData::UploadToRemote() {
    SendToBackend(Api::SetEntityObjects{OwnEntity(), {{ProfileEntityData::BACKEND_KEY, _data.ToJson()}}},
                  {this, [] { Log::Info("Uploaded the entity data"); }},
                  {this, [](const BackendError& error) {
                       Log::Error("ClientEntityData.RefreshFromRemote error: {}", error.Report());
                   }});
}

void ClientEntityData::OnEntityProfile(const EntityProfile& profile) {
    if (profile.Objects.empty()) return Log::Error("No entity objects found");
    // A missing first record does not stop the read-only one from being handled below.
    if (HasObject(profile, ProfileEntityData::BACKEND_KEY)) ProcessEntityObject(profile);
    if (!HasObject(profile, ReadOnlyEntityData::BACKEND_KEY)) return;

    if (auto remote = TryParseRecord<ReadOnlyEntityData>("ReadOnlyEntityData",
                                                         profile.Objects.at(ReadOnlyEntityData::BACKEND_KEY))) {
        // No dates are compared: the backend's copy replaces the local one. A record that fails to
        // parse leaves the local copy in place.
        _readOnlyData = std::move(*remote);
        SaveLocally();
    }
}

// Takes the profile by value because its text is rewritten before it goes into the cache.
void ClientEntityData::ProcessEntityObject(EntityProfile profile) {
    std::string& text = profile.Objects.at(ProfileEntityData::BACKEND_KEY);
    if (auto remote = TryParseRecord<ProfileEntityData>("ProfileEntityData", text)) Merge(std::move(*remote));
    // After the merge `_data` is the version that counts, so the cached profile gets it even when
    // the remote record was older or could not be parsed.
    text = _data.ToJson();

    const Ref<ProfileService> account = Service<ProfileService>::Get();
    account->ClientPlayerInfo().SetHalvexProfileFromRemote(account->ProfileCache().AddEntityProfileToCache(profile));
}

// The later date wins as a whole record; fields are not combined. Local 10:05 against remote 10:00
// uploads the local data, while remote 10:10 replaces it.
void ClientEntityData::Merge(ProfileEntityData remote) {
    const std::string localDate = _data.LastUpdated.ToString();
    const std::string remoteDate = remote.LastUpdated.ToString();
    if (remote.LastUpdated == _data.LastUpdated) {
        Log::Info("Entity Data is in sync");
    } else if (remote.LastUpdated < _data.LastUpdated) {
        Log::Info("Local entity data '{}' is more up to date than remote '{}', uploading..", localDate, remoteDate);
        UploadToRemote();
    } else {
        Log::Info("Remote entity data '{}' is more up to date than local '{}', using remote data instead of local",
                  remoteDate, localDate);
        _data = std::move(remote);
        // SaveLocally keeps the remote date. Save would stamp the current time, and the next sync
        // would take the copy for a newer local change and upload it.
        SaveLocally();
    }
}

}  // namespace Halvex
