#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "shared/api/LocationCodes.h"

namespace Halvex {

class HalvexClan;
class PlayerFriend;

inline namespace ClientServerShared {
struct EntityProfile;
struct FriendEntry;
struct ProfileEntityData;
struct ReadOnlyEntityData;
}  // namespace ClientServerShared

/// A player as every screen shows them. The cache, the friend lists and the screens share one object, so a refresh in
/// place reaches them all.
class HalvexProfile {
public:
    explicit HalvexProfile(const EntityProfile& entityProfile);
    HalvexProfile(std::string masterPlayerID, std::string titlePlayerID, const ProfileEntityData& data,
                  const ReadOnlyEntityData& readOnlyData);

    const std::string& MasterPlayerID() const { return _masterPlayerID; }
    const std::string& TitlePlayerID() const { return _titlePlayerID; }
    /// Typed by a player: show it as plain text.
    const std::string& DisplayName() const { return _displayName; }
    const std::string& AvatarURL() const { return _avatarURL; }
    int Level() const { return _playerLevel; }
    const std::string& EquipedCharacter() const { return _equipedCharacter; }
    const std::vector<std::string>& EquipedItems() const { return _equipedItems; }
    bool ReferralRewardClaimable() const { return _referalRewardClaimable; }
    Halvex::CountryCode CountryCode() const { return _countryCode; }
    Halvex::ContinentCode ContinentCode() const { return _continentCode; }
    bool IsOurProfile() const;

    /// Null unless the profile came from the friend list.
    const std::shared_ptr<Halvex::PlayerFriend>& PlayerFriend() const { return _playerFriend; }
    bool HasFriendData() const { return _playerFriend != nullptr; }
    void SetFriendData(const FriendEntry& entry);

    // Known for the local player alone.
    bool InClan() const { return _clanID.has_value(); }
    const std::optional<std::string>& ClanID() const { return _clanID; }
    void SetClan(const HalvexClan& clan);
    void LeftClan() { _clanID.reset(); }

    /// A record that is missing or damaged is logged, and leaves its fields as they were.
    void Refresh(const EntityProfile& entityProfile);
    void RefreshProfileEntityData(const ProfileEntityData& data);
    void RefreshReadOnlyEntityData(const ReadOnlyEntityData& data);
    /// Without raising `OnProfileUpdated`.
    void UpdateAvatarURL(std::string url) { _avatarURL = std::move(url); }
    /// The game has no rule yet that makes a reward claimable.
    void SetReferalRewardClaimable() { _referalRewardClaimable = true; }
    void SetReferalRewardNotClaimable() { _referalRewardClaimable = false; }

    /// Raised once for each record taken over.
    Event<> OnProfileUpdated;

private:
    std::string _masterPlayerID;
    std::string _titlePlayerID;
    std::string _displayName;
    std::string _avatarURL;
    int _playerLevel = 0;
    std::string _equipedCharacter;
    std::vector<std::string> _equipedItems;
    std::shared_ptr<Halvex::PlayerFriend> _playerFriend;
    std::optional<std::string> _clanID;
    bool _referalRewardClaimable = false;
    Halvex::CountryCode _countryCode = Halvex::CountryCode::US;
    Halvex::ContinentCode _continentCode = Halvex::ContinentCode::NA;
};

using SharedProfile = std::shared_ptr<HalvexProfile>;

}  // namespace Halvex
