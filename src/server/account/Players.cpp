/*
 * Creates and looks up players and builds the account and profile views of them. A player has two
 * ids: the master id keys the tables, while the title id is what entity keys carry. Get takes the
 * first and fails when nobody has it; Find takes the second and returns nothing instead.
 */
#include "server/account/Players.h"

#include "server/account/IdentityLinks.h"
#include "server/account/PlayerRecords.h"
#include "server/core/Secrets.h"
#include "shared/social/FriendTags.h"

namespace Halvex::Server::Players {

Player Create(Call& call) {
    Player player{NewId(), NewId()};
    // The third parameter is used twice, so a new player's creation and last login are the same
    // moment.
    call.Db.Run("INSERT INTO players (id, title_id, created, last_login) VALUES (?1, ?2, ?3, ?3)",
                {player.MasterId, player.TitleId, call.Now});
    return player;
}

Player Get(Call& call, std::string_view masterId) {
    const auto row = call.Db.First("SELECT id, title_id FROM players WHERE id = ?", {masterId});
    Require(row.has_value(), BackendErrorCode::AccountNotFound, "There is no such player.");
    return {row->Text(0), row->Text(1)};
}

std::optional<Player> Find(Call& call, const EntityKey& entity) {
    // An entity of another type is treated like an unknown player, without a query.
    if (entity.Type != EntityKey::PlayerType) return std::nullopt;
    const auto row = call.Db.First("SELECT id FROM players WHERE title_id = ?", {entity.Id});
    return row ? std::optional(Player{row->Text(), entity.Id}) : std::nullopt;
}

void RequireCaller(const Call& call, const EntityKey& entity) {
    Require(entity == EntityKey::Player(call.Caller.TitleId), BackendErrorCode::NotAllowed,
            "Players act for themselves alone.");
}

AccountInfo AccountOf(Call& call, const Player& player) {
    // Expects a player that exists, as Create, Get and Find return them; value() throws when the
    // row is missing.
    const Row row = call.Db.First("SELECT title_name FROM players WHERE id = ?", {player.MasterId}).value();
    AccountInfo account{player.MasterId, player.TitleId, row.Text()};
    // Linked identities are private: another player's account comes back without them, even if it
    // has some.
    if (player.MasterId == call.Caller.MasterId) {
        account.Facebook = IdentityLinks::OfCaller(call, IdentityProvider::Facebook);
        account.Google = IdentityLinks::OfCaller(call, IdentityProvider::Google);
    }
    return account;
}

ProfileModel ProfileOf(Call& call, const Player& player, const ProfileFields& wanted) {
    const Row row = call.Db.First("SELECT last_login, created FROM players WHERE id = ?", {player.MasterId}).value();
    // The display name and avatar come from this object, not from the title_name that AccountOf
    // returns.
    const ReadOnlyEntityData identity = PlayerRecords::ReadOnlyObject(call, player);

    ProfileModel profile{player.MasterId, std::string(BackendTitleId)};
    if (wanted.DisplayName) profile.DisplayName = identity.DisplayName;
    if (wanted.AvatarUrl) profile.AvatarUrl = identity.AvatarURL.value_or("");
    if (wanted.LastLogin) profile.LastLogin = row.Time(0);
    if (wanted.Created) profile.Created = row.Time(1);
    // A loopback address says nothing about where a player is.
    if (wanted.Locations) profile.Locations = {PlayerLocation()};
    // The tag joins the title's prefix and the player's title id, so it differs from player to
    // player.
    if (wanted.Tags) profile.Tags = {FriendTags::TitlePrefix(BackendTitleId) + player.TitleId};
    return profile;
}

}  // namespace Halvex::Server::Players
