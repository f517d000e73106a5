#pragma once

namespace Halvex::inline ClientServerShared {

/// The limits and keys that the game and the backend agree on. Lengths count UTF-16 code units.
namespace SharedGameConsts {

inline constexpr int MIN_USERNAME_LENGTH = 3;
inline constexpr int MAX_USERNAME_LENGTH = 11;
inline constexpr int MAX_NAME_CHANGES = 1;
/// Friends, incoming and outgoing requests together.
inline constexpr int MAX_FRIENDS = 25;
inline constexpr int MAX_CLAN_MEMEBERS = 25;
inline constexpr int MAX_TEXT_MESSAGE_LENGTH = 200;
inline constexpr int MINS_UNTIL_OFFLINE = 10;
inline constexpr int FRIEND_REFERAL_AWARD_AMOUNT = 5;
inline constexpr int FACEBOOK_LINK_HARD_CURRENCY = 5;

/// Where `PlayerData` stands in the user data, and `ReadOnlyPlayerData` in the read-only user data.
inline constexpr char PLAYER_DATA_KEY[] = "data";
inline constexpr char READ_ONLY_PLAYER_DATA_KEY[] = "data";
/// Read-only user data: the master ids of blocked players, separated by commas.
inline constexpr char BLOCKED_PLAYERS_KEY[] = "blocked-players";
/// The key of our document among the backend's title data, and the version stamped on the player's records.
inline constexpr char TITLE_DATA_VERSION[] = "development";
inline constexpr char DEFAULT_DISPLAY_NAME[] = "Player";

}  // namespace SharedGameConsts

}  // namespace Halvex::inline ClientServerShared
