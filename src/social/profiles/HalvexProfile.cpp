/*
 * Builds a player's profile from a backend entity, whose records still have to be parsed, or from
 * two records already at hand. Both ways end in the same two methods, each of which takes over one
 * record and then raises the update event. A listener can therefore run when the first record is
 * new and the second still old.
 */
#include "social/profiles/HalvexProfile.h"

#include "online/player/ClientPlayerInfo.h"
#include "online/player/StoredRecord.h"
#include "social/clans/HalvexClan.h"
#include "social/friends/PlayerFriend.h"

namespace Halvex {
namespace {

// Finds the record by its own `BACKEND_KEY` and parses it. A missing key and an empty value are
// treated alike: both are logged and give `nullopt`.
template <class Record>
std::optional<Record> ReadObject(const EntityProfile& profile) {
    const auto object = profile.Objects.find(Record::BACKEND_KEY);
    if (object != profile.Objects.end() && !object->second.empty())
        return TryParseRecord<Record>(object->first, object->second);
    Log::Error(
        "There was no entity object with key {}, or it was null/empty. Could not get the needed data for the "
        "HalvexProfile",
        Record::BACKEND_KEY);
    return std::nullopt;
}

}  // namespace

HalvexProfile::HalvexProfile(const EntityProfile& entityProfile) {
    Refresh(entityProfile);
}

HalvexProfile::HalvexProfile(std::string masterPlayerID, std::string titlePlayerID, const ProfileEntityData& data,
                             const ReadOnlyEntityData& readOnlyData)
    : _masterPlayerID(std::move(masterPlayerID)), _titlePlayerID(std::move(titlePlayerID)) {
    // Nobody can have subscribed during construction, so the events raised by these two calls
    // reach no one.
    RefreshProfileEntityData(data);
    RefreshReadOnlyEntityData(readOnlyData);
}

bool HalvexProfile::IsOurProfile() const {
    return _masterPlayerID == ClientPlayerInfo::MasterPlayerID();
}

void HalvexProfile::SetFriendData(const FriendEntry& entry) {
    _playerFriend = std::make_shared<Halvex::PlayerFriend>(entry);
}

void HalvexProfile::SetClan(const HalvexClan& clan) {
    // Only the ID is copied, and no update event is raised.
    _clanID = clan.ClanID();
}

void HalvexProfile::Refresh(const EntityProfile& entityProfile) {
    _masterPlayerID = entityProfile.MasterPlayerId;
    _titlePlayerID = entityProfile.TitlePlayerId;
    // This address lasts only if the read-only record cannot be read; otherwise that record's
    // value replaces it below.
    _avatarURL = entityProfile.AvatarUrl;
    // The IDs and the avatar have been taken over by now, but no event is raised on this path.
    if (entityProfile.Objects.empty()) {
        return Log::Error(
            "There was no entity objects for this profile, so we could not get the needed data for the HalvexProfile");
    }
    // The records are independent, so one that fails does not hold back the other.
    if (const auto data = ReadObject<ProfileEntityData>(entityProfile)) RefreshProfileEntityData(*data);
    if (const auto data = ReadObject<ReadOnlyEntityData>(entityProfile)) RefreshReadOnlyEntityData(*data);
}

void HalvexProfile::RefreshProfileEntityData(const ProfileEntityData& data) {
    _equipedCharacter = data.EquipedCharacter;
    _equipedItems = data.EquipedItems;
    OnProfileUpdated.Raise();
}

void HalvexProfile::RefreshReadOnlyEntityData(const ReadOnlyEntityData& data) {
    _displayName = data.DisplayName;
    _avatarURL = data.AvatarURL.value_or("");
    _playerLevel = data.PlayerLevel;
    OnProfileUpdated.Raise();
}

}  // namespace Halvex
