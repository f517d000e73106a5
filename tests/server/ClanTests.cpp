/*
 * Founds, joins and leaves clans as several players and checks memberships, announcements, the
 * order of suggestions and the limit of 25 members. Both ways in are covered, the server's clan
 * functions and the plain group operations. Suggestions gives a compact view of the clans, which
 * also shows whether refused or racing calls left the right member counts.
 */
#include "server/ServerTest.h"
#include "shared/social/ClanResultDTO.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using ServerClans = ServerTest;

// Turns each suggested clan into "name badge members". A clan without a badge leaves two spaces,
// as in "Runners  1". The country stays fixed, so only the language varies between calls.
std::vector<std::string> Suggestions(RemotePlayer& player, const std::string& language = "en") {
    std::vector<std::string> lines;
    const std::string data = player.Run("GetSuggestedClans", {{"language", language}, {"countryCode", "US"}});
    for (const ClanResultDTO& clan : ParseRecord<std::vector<ClanResultDTO>>(data)) {
        lines.push_back(fmt::format("{} {} {}", clan.Name, clan.BadgeID, clan.MemberCount));
    }
    return lines;
}

TEST_F(ServerClans, FoundingJoiningAndLeavingAreAnnounced) {
    const std::string clan = Ann.CreateClan("Runners");
    // Ann is already in the clan that she founded, and this call must add no event: the history
    // below holds one for her and two for Bob.
    Ann.JoinClan(clan);
    Bob.JoinClan(clan);
    EXPECT_EQ(Bob.Call(Api::GetGroupMemberships{EntityKey::Player(Bob.TitleId)}).Groups.at(0).Name, "Runners");
    Bob.Run("LeaveClan", {{"clanID", clan}});
    EXPECT_THAT(Bob.Call(Api::GetGroupMemberships{EntityKey::Player(Bob.TitleId)}).Groups, IsEmpty());

    std::vector<std::string> events;
    for (const RealtimeMessage& event : Ann.Call(Api::GetHistory{"clanchat-" + clan}).Messages) {
        events.push_back(event.Payload["messagetype"].AsString() + event.Payload["playerid"].AsString());
    }
    EXPECT_THAT(events, ElementsAre("5" + Ann.TitleId, "3" + Bob.TitleId, "4" + Bob.TitleId));

    // When the last member leaves, the clan itself is gone.
    Ann.Run("LeaveClan", {{"clanID", clan}});
    EXPECT_EQ(Ann.RefusalOf(Api::GetGroup{EntityKey::Group(clan)}), NotFound);
}

TEST_F(ServerClans, ARefusedFunctionChangesNothing) {
    const std::string anns = Ann.CreateClan("Runners");
    const std::string bobs = Bob.CreateClan("Walkers");
    // Ann is already in a clan, yet a blank or overlong name gives InvalidParams, so the arguments
    // are judged before the membership.
    const std::tuple<std::string, RemotePlayer::Arguments, std::string> attempts[] = {
        {"ClanCreated", {{"clanName", "Second"}}, "AlreadyInClan"},
        {"ClanCreated", {{"clanName", "  "}}, "InvalidParams"},
        {"ClanCreated", {{"clanName", std::string(MaxClanNameLength + 1, 'x')}}, "InvalidParams"},
        {"JoinClan", {{"clanID", bobs}}, "AlreadyInClan"},
        {"JoinClan", {{"clanID", "12345"}}, "NotFound"},
        {"LeaveClan", {{"clanID", bobs}}, "NotInClan"},
    };
    for (const auto& [function, arguments, outcome] : attempts) {
        EXPECT_EQ(Outcome(Ann.Try(function, arguments)), outcome) << function;
    }
    // Each clan still has its one founder, so none of the refused calls had a partial effect.
    EXPECT_THAT(Suggestions(Ann), ElementsAre("Runners  1", "Walkers  1"));
}

TEST_F(ServerClans, ANameOfUnicodeSpacesIsBlankAndSpacesAroundANameGo) {
    // These characters take two or three bytes in UTF-8, so a check of single bytes for spaces
    // would not find them.
    for (const char* space : {"\u0085", "\u00A0", "\u2002", "\u2007", "\u200A", "\u202F", "\u3000"}) {
        const std::string blank = std::string(space) + space;
        EXPECT_EQ(Outcome(Ann.Try("ClanCreated", {{"clanName", blank}})), "InvalidParams") << blank;
    }
    // The spaces around the name are cut off, and a description made of nothing else becomes
    // empty.
    Ann.Run("ClanCreated", {{"clanName", "\u3000Owls\u00A0"}, {"description", "\u202F"}});
    const std::string data = Ann.Run("GetSuggestedClans");
    const ClanResultDTO clan = ParseRecord<std::vector<ClanResultDTO>>(data).at(0);
    EXPECT_EQ(clan.Name, "Owls");
    EXPECT_EQ(clan.Description, "");
}

TEST_F(ServerClans, SuggestionsPutOnesOwnClanFirstAndThenOnesLanguage) {
    EXPECT_EQ(Outcome(Ann.Try("GetSuggestedClans")), "NoSuggestedClansFound");
    // The name holds an umlaut, a quote and an SQL comment mark, and must come back exactly as it
    // was given.
    Ann.Run("ClanCreated", {{"clanName", "Läufer'; --"}, {"badgeID", "star"}, {"language", "de"}});
    Bob.Run("ClanCreated", {{"clanName", "Runners"}, {"badgeID", "moon"}, {"language", "en"}});

    // A player without a clan, so the language alone decides the order. For Ann, her own German
    // clan comes first even when she asks in English.
    RemotePlayer newcomer = NewPlayer();
    EXPECT_THAT(Suggestions(newcomer, "en"), ElementsAre("Runners moon 1", "Läufer'; -- star 1"));
    EXPECT_THAT(Suggestions(newcomer, "de"), ElementsAre("Läufer'; -- star 1", "Runners moon 1"));
    EXPECT_THAT(Suggestions(Ann, "en"), ElementsAre("Läufer'; -- star 1", "Runners moon 1"));
}

TEST_F(ServerClans, ThirtyPlayersRacingToJoinLeaveTheClanWithTwentyFive) {
    const std::string clan = Ann.CreateClan("Runners");
    std::vector<RemotePlayer> players = NewPlayers(30);
    // Ann already holds one of the 25 places, so exactly 24 of the 30 simultaneous joins may
    // succeed.
    EXPECT_EQ(Race(30, [&](int i) { return players[i].Try("JoinClan", {{"clanID", clan}}).Success; }), 24);

    EXPECT_THAT(Suggestions(Ann), ElementsAre("Runners  25"));
    // A full clan is no longer suggested to outsiders, though Ann still sees her own above.
    EXPECT_EQ(Outcome(Bob.Try("GetSuggestedClans")), "NoSuggestedClansFound");
    EXPECT_EQ(Outcome(Bob.Try("JoinClan", {{"clanID", clan}})), "ClanFull");
    // The group operation has to keep the same limit as the clan function.
    EXPECT_EQ(Bob.RefusalOf(Api::AddGroupMember{EntityKey::Group(clan), EntityKey::Player(Bob.TitleId)}), ClanFull);
}

TEST_F(ServerClans, GroupOperationsActForTheCallerAlone) {
    const EntityKey group = EntityKey::Group(Ann.CreateClan("Runners"));
    const EntityKey bob = EntityKey::Player(Bob.TitleId);
    // Even the founder cannot add someone else; below, Bob adds himself.
    EXPECT_EQ(Ann.RefusalOf(Api::AddGroupMember{group, bob}), NotAllowed);
    Bob.Call(Api::ApplyToGroup{group});
    // Applying does not make Bob a member yet, so the group's data stays closed to him.
    EXPECT_EQ(Bob.RefusalOf(Api::GetSharedGroupData{group.Id, true}), NotAllowed);

    Bob.Call(Api::AddGroupMember{group, bob});
    EXPECT_THAT(Bob.Call(Api::GetSharedGroupData{group.Id, true}).Members, ElementsAre(Ann.MasterId, Bob.MasterId));
}

}  // namespace
}  // namespace Halvex
