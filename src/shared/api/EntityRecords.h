#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/api/Operation.h"

namespace Halvex::inline ClientServerShared {

/// Names a player, by title player id, or a group.
struct EntityKey {
    static constexpr std::string_view PlayerType = "title_player_account";
    static constexpr std::string_view GroupType = "group";

    static EntityKey Player(std::string titlePlayerId) { return {std::move(titlePlayerId), std::string(PlayerType)}; }
    static EntityKey Group(std::string groupId) { return {std::move(groupId), std::string(GroupType)}; }

    std::string Id;
    std::string Type;
    HALVEX_WIRE_FIELDS(Id, Type)

    bool operator==(const EntityKey&) const = default;
};

/// A player as every other player may see them.
struct EntityProfile {
    std::string MasterPlayerId;
    std::string TitlePlayerId;
    std::string AvatarUrl;
    /// The JSON text of each object by its name; empty until the player has been set up.
    std::map<std::string, std::string> Objects;
    HALVEX_WIRE_FIELDS(MasterPlayerId, TitlePlayerId, AvatarUrl, Objects)
};

/// A clan, as the backend knows it.
struct GroupRecord {
    EntityKey Group;
    std::string Name;
    HALVEX_WIRE_FIELDS(Group, Name)
};

struct GroupMemberships {
    std::vector<GroupRecord> Groups;
    HALVEX_WIRE_FIELDS(Groups)
};

struct SharedGroupData {
    std::map<std::string, std::string> Data;
    /// Master player ids.
    std::vector<std::string> Members;
    HALVEX_WIRE_FIELDS(Data, Members)
};

}  // namespace Halvex::inline ClientServerShared
