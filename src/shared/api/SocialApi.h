#pragma once

#include "shared/api/AccountRecords.h"
#include "shared/api/EntityRecords.h"

// The game backend: profiles, friends and groups.
namespace Halvex::Api {

struct GetEntityProfile {
    HALVEX_OPERATION(GetEntityProfile, EntityProfile)
    EntityKey Entity;
    HALVEX_WIRE_FIELDS(Entity)
};

struct EntityProfiles {
    std::vector<EntityProfile> Profiles;
    HALVEX_WIRE_FIELDS(Profiles)
};

/// Answers in the order asked, leaving out the players that do not exist.
struct GetEntityProfiles {
    HALVEX_OPERATION(GetEntityProfiles, EntityProfiles)
    std::vector<EntityKey> Entities;
    HALVEX_WIRE_FIELDS(Entities)
};

/// A player may write their own object "data", and no other.
struct SetEntityObjects {
    HALVEX_OPERATION(SetEntityObjects, Done)
    EntityKey Entity;
    /// The JSON text of each object by its name.
    std::map<std::string, std::string> Objects;
    HALVEX_WIRE_FIELDS(Entity, Objects)
};

struct FriendList {
    std::vector<FriendEntry> Friends;
    HALVEX_WIRE_FIELDS(Friends)
};

struct GetFriends {
    HALVEX_OPERATION(GetFriends, FriendList)
    ProfileFields Profile;
    // The test identities have no friends on either platform, so these add nobody to the local server's answer.
    bool IncludeSteamFriends = false;
    bool IncludeFacebookFriends = false;
    HALVEX_WIRE_FIELDS(Profile, IncludeSteamFriends, IncludeFacebookFriends)
};

struct ReportPlayer {
    HALVEX_OPERATION(ReportPlayer, Done)
    std::string MasterPlayerId;
    std::string Comment;
    HALVEX_WIRE_FIELDS(MasterPlayerId, Comment)
};

struct GetGroup {
    HALVEX_OPERATION(GetGroup, GroupRecord)
    EntityKey Group;
    HALVEX_WIRE_FIELDS(Group)
};

struct GetGroupMemberships {
    HALVEX_OPERATION(GetGroupMemberships, GroupMemberships)
    EntityKey Entity;
    HALVEX_WIRE_FIELDS(Entity)
};

/// Players can add only themselves.
struct AddGroupMember {
    HALVEX_OPERATION(AddGroupMember, Done)
    EntityKey Group;
    EntityKey Member;
    HALVEX_WIRE_FIELDS(Group, Member)
};

struct ApplyToGroup {
    HALVEX_OPERATION(ApplyToGroup, Done)
    EntityKey Group;
    HALVEX_WIRE_FIELDS(Group)
};

/// For the group's members.
struct GetSharedGroupData {
    HALVEX_OPERATION(GetSharedGroupData, SharedGroupData)
    std::string GroupId;
    bool IncludeMembers = false;
    HALVEX_WIRE_FIELDS(GroupId, IncludeMembers)
};

}  // namespace Halvex::Api
