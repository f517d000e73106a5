/*
 * Serves the public side of players, addressed by entity key, and lets callers write their own
 * profile object. Lookups go through Players::Find, and the objects themselves are kept by
 * PlayerRecords.
 */
#include "server/account/PlayerRecords.h"
#include "server/account/Players.h"
#include "server/core/Router.h"
#include "shared/api/SocialApi.h"

namespace Halvex::Server {
namespace {

constexpr size_t MaxProfilesAtOnce = 100;
constexpr int MaxObjectLength = 4096;

EntityProfile EntityProfileOf(Call& call, const Player& player) {
    return {player.MasterId, player.TitleId, PlayerRecords::ReadOnlyObject(call, player).AvatarURL.value_or(""),
            PlayerRecords::Objects(call, player)};
}

EntityProfile GetEntityProfile(Call& call, const Api::GetEntityProfile& request) {
    const std::optional<Player> player = Players::Find(call, request.Entity);
    Require(player.has_value(), BackendErrorCode::AccountNotFound, "There is no such player.");
    return EntityProfileOf(call, *player);
}

Api::EntityProfiles GetEntityProfiles(Call& call, const Api::GetEntityProfiles& request) {
    RequireAtMost("entities", request.Entities.size(), MaxProfilesAtOnce);
    Api::EntityProfiles answer;
    for (const EntityKey& entity : request.Entities) {
        // Unknown entities are skipped, where the single lookup fails with AccountNotFound. The
        // answer can thus be shorter than the request, and its positions need not match.
        if (const auto player = Players::Find(call, entity)) answer.Profiles.push_back(EntityProfileOf(call, *player));
    }
    return answer;
}

Api::Done SetEntityObjects(Call& call, const Api::SetEntityObjects& request) {
    // SaveObject writes to the caller whatever entity the request names, so this check keeps the
    // two the same.
    Players::RequireCaller(call, request.Entity);
    for (const auto& [name, json] : request.Objects) {
        // One name alone is open to the game. The read-only object, with the level and avatar that
        // the server vouches for, is refused here.
        Require(name == ProfileEntityData::BACKEND_KEY, BackendErrorCode::NotAllowed, "That object is the server's.");
        // The limit applies to the text as sent, before it is parsed and written anew.
        RequireLength("object", json, 1, MaxObjectLength);
        // Other players' games read it, so only a sound record is kept.
        PlayerRecords::SaveObject(call, name, ProfileEntityData::FromJson(json).ToJson());
    }
    return {};
}

}  // namespace

void AddEntityOperations(Router& router) {
    router.Add(GetEntityProfile, GetEntityProfiles, SetEntityObjects);
}

}  // namespace Halvex::Server
