#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/api/LocationCodes.h"
#include "shared/api/Operation.h"

namespace Halvex::inline ClientServerShared {

/// What the backend calls this game.
inline constexpr std::string_view BackendTitleId = "HALVEX";

/// A Facebook or Google identity that signs in to an account.
struct LinkedIdentity {
    std::string UserId;
    std::string Name;
    HALVEX_WIRE_FIELDS(UserId, Name)
};

/// The linked identities are told to the account's owner alone.
struct AccountInfo {
    std::string MasterPlayerId;
    std::string TitlePlayerId;
    std::string TitleDisplayName;
    std::optional<LinkedIdentity> Facebook;
    std::optional<LinkedIdentity> Google;
    HALVEX_WIRE_FIELDS(MasterPlayerId, TitlePlayerId, TitleDisplayName, Facebook, Google)
};

struct PlayerLocation {
    ContinentCode Continent = ContinentCode::NA;
    CountryCode Country = CountryCode::US;
    HALVEX_WIRE_FIELDS(Continent, Country)
};

/// Which fields of a `ProfileModel` an answer is to fill.
struct ProfileFields {
    bool DisplayName = false;
    bool AvatarUrl = false;
    bool LastLogin = false;
    bool Created = false;
    bool Locations = false;
    bool Tags = false;
    HALVEX_WIRE_FIELDS(DisplayName, AvatarUrl, LastLogin, Created, Locations, Tags)
};

/// The backend's own profile of a player.
struct ProfileModel {
    std::string MasterPlayerId;
    std::string TitleId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::optional<DateTime> LastLogin;
    std::optional<DateTime> Created;
    std::vector<PlayerLocation> Locations;
    /// The first is `FriendTags::TitlePrefix` followed by the title player id.
    std::vector<std::string> Tags;
    HALVEX_WIRE_FIELDS(MasterPlayerId, TitleId, DisplayName, AvatarUrl, LastLogin, Created, Locations, Tags)
};

/// One entry of a player's friend list.
struct FriendEntry {
    std::string MasterPlayerId;
    /// `FriendTags::Pending`, `FriendTags::Unconfirmed`, or none for a friend.
    std::vector<std::string> Tags;
    ProfileModel Profile;
    /// They have linked Facebook. Told only to a caller who asked for Facebook friends.
    bool IsOnFacebook = false;
    HALVEX_WIRE_FIELDS(MasterPlayerId, Tags, Profile, IsOnFacebook)
};

}  // namespace Halvex::inline ClientServerShared
