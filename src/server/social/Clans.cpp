/*
 * Keeps clans and their membership, and tells a clan's channel who came and went. `Create` and
 * `Join` both admit the caller through `Admit`, which holds the rules of one clan per player and a
 * limited size. A clan lasts as long as it has members: when the last one leaves, its row and its
 * channel's messages go too.
 */
#include "server/social/Clans.h"

#include "server/core/Secrets.h"
#include "server/realtime/Channels.h"
#include "shared/SharedGameConsts.h"

namespace Halvex::Server::Clans {
namespace {

using enum BackendErrorCode;
using SharedGameConsts::MAX_CLAN_MEMEBERS;

constexpr int MaxSuggestions = 20;

// Sends without asking whether the channel is open to the caller, which `Leave` needs: by then the
// caller is no longer a member.
void Announce(Call& call, std::string_view clanId, MessageType event) {
    Channels::Send(call, {.Channel = SharedMessagingUtils::GetClanChannelID(clanId),
                          .Payload = ToJson(SharedMessagingUtils::GenerateBaseMessage(event, call.Caller.TitleId))});
}

// Both checks come before the insert, so a clan one short of the limit takes one more and is then
// full. Admission drops the caller's applications to every clan, not just this one.
void Admit(Call& call, std::string_view clanId, MessageType event) {
    Require(!OfCaller(call), AlreadyInClan, "You are already in a clan.");
    Require(Members(call, clanId).size() < MAX_CLAN_MEMEBERS, ClanFull, "That clan is full.");
    call.Db.Run("INSERT INTO clan_members VALUES (?, ?)", {call.Caller.MasterId, clanId});
    call.Db.Run("DELETE FROM clan_applications WHERE player = ?", {call.Caller.MasterId});
    Announce(call, clanId, event);
}

}  // namespace

ClanResultDTO Get(Call& call, std::string_view clanId) {
    const auto row = call.Db.First("SELECT id, name, description, badge FROM clans WHERE id = ?", {clanId});
    Require(row.has_value(), NotFound, "There is no such clan.");
    return {.ID = row->Text(0),
            .ClanId = row->Text(0),
            .Name = row->Text(1),
            .Description = row->Text(2),
            .BadgeID = row->Text(3),
            .MemberCount = std::to_string(Members(call, clanId).size())};
}

std::optional<std::string> OfCaller(Call& call) {
    return call.Db.Text("SELECT clan FROM clan_members WHERE player = ?", {call.Caller.MasterId});
}

// Ordered by rowid, which puts those who joined earlier first.
std::vector<std::string> Members(Call& call, std::string_view clanId) {
    return call.Db.Texts("SELECT player FROM clan_members WHERE clan = ? ORDER BY rowid", {clanId});
}

// The game does not take up a clan that it has just created, so its founder finds it here and joins it.
std::vector<ClanResultDTO> Suggest(Call& call, const Home& home) {
    // The caller's own clan is listed even when full, and comes first. Each comparison yields 1 or
    // 0, so descending order puts matches ahead: language outweighs country, country outweighs
    // continent, and then larger and newer clans lead.
    const std::vector<std::string> ids = call.Db.Texts(
        "SELECT id FROM clans JOIN clan_members ON clan = id GROUP BY id HAVING id = ?1 OR count(*) < ?2 "
        "ORDER BY id = ?1 DESC, language = ?3 DESC, country = ?4 DESC, continent = ?5 DESC, count(*) DESC, "
        "clans.rowid DESC LIMIT ?6",
        {OfCaller(call).value_or(""), MAX_CLAN_MEMEBERS, home.Language, home.Country, home.Continent, MaxSuggestions});

    std::vector<ClanResultDTO> clans;
    for (const std::string& id : ids) clans.push_back(Get(call, id));
    return clans;
}

// The id is always a new one; any id in `details` is ignored. The values follow the table's column
// order, with continent before country and language.
std::string Create(Call& call, const ClanResultDTO& details, const Home& home) {
    std::string id = NewId();
    call.Db.Run("INSERT INTO clans VALUES (?, ?, ?, ?, ?, ?, ?)",
                {id, details.Name, details.Description, details.BadgeID, home.Continent, home.Country, home.Language});
    Admit(call, id, MessageType::ClanCreated);
    return id;
}

void Join(Call& call, std::string_view clanId) {
    // Joining the clan one is already in does nothing, where `Admit` would refuse it. `Get` is
    // called first so that an unknown id fails with `NotFound` before anything is inserted.
    if (OfCaller(call) != clanId) Admit(call, Get(call, clanId).ClanId, MessageType::JoinClan);
}

void Leave(Call& call, std::string_view clanId) {
    // Also fails for a caller who has no clan, since an empty optional equals no id.
    Require(OfCaller(call) == clanId, NotInClan, "You are not in that clan.");
    call.Db.Run("DELETE FROM clan_members WHERE player = ?", {call.Caller.MasterId});
    // Counted after the caller's row is gone, so the news is sent only if someone is left to read
    // it.
    if (!Members(call, clanId).empty()) return Announce(call, clanId, MessageType::LeaveClan);

    call.Db.Run("DELETE FROM clans WHERE id = ?", {clanId});
    Channels::Clear(call, SharedMessagingUtils::GetClanChannelID(clanId));
}

}  // namespace Halvex::Server::Clans
