/*
 * Calls the account API as separate players and checks which account a login leads to, what a
 * player may change and what others may see. RefusalOf yields the error code of an API call that
 * has to fail, while Outcome gives the result of a server function as text, with "ok" for success.
 * Steps within a test build on each other, because links, names and tickets from earlier calls
 * decide the later answers. Refusals are often followed by a read that shows whether anything
 * changed.
 */
#include "base/Base64.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"
#include "shared/player/EntityData.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using enum IdentityProvider;
using ServerAccounts = ServerTest;

// The flags are positional, so a field added to or moved within these structs changes what each
// true switches on.
const CombinedInfoParams Everything{true, ProfileFields{true, true, true, true, true, true}, true, true, true, true,
                                    true};

// Returns the objects of the player's entity profile by name: "data" can be written by its player,
// while writes to "readonly" are refused.
std::map<std::string, std::string> ObjectsOf(RemotePlayer& player) {
    return player.Call(Api::GetEntityProfile{EntityKey::Player(player.TitleId)}).Objects;
}

ReadOnlyEntityData IdentityOf(RemotePlayer& player) {
    return ReadOnlyEntityData::FromJson(ObjectsOf(player).at("readonly"));
}

TEST_F(ServerAccounts, ADeviceLogsInToTheAccountThatItCreated) {
    ApiClient client(Server.Url());
    // Without leave to create an account, an unknown device is refused and leaves nothing behind,
    // which is why the next login still counts as new.
    EXPECT_EQ(client.RefusalOf(Api::LoginWithDevice{"phone", false}), AccountNotFound);

    // Sent as raw JSON, so the field names on the wire are tested too and not just the typed
    // client.
    const Json first =
        Json::Parse(client.Post("/api/LoginWithDevice", R"({"deviceId":"phone","createAccount":true})").Body);
    EXPECT_TRUE(first["newlyCreated"].AsBool());
    EXPECT_THAT(first["masterPlayerId"].AsString(), testing::MatchesRegex("[0-9A-F]{16}"));
    EXPECT_NE(first["masterPlayerId"], first["titlePlayerId"]);

    const Api::Login second = client.Call(Api::LoginWithDevice{"phone", true});
    EXPECT_FALSE(second.NewlyCreated);
    EXPECT_EQ(second.MasterPlayerId, first["masterPlayerId"].AsString());
    // The account stays the same, but each login gets a ticket of its own.
    EXPECT_NE(second.Ticket, first["ticket"].AsString());
}

TEST_F(ServerAccounts, ANewPlayerIsSetUpOnce) {
    Ann.Run("NewPlayerInitialize", {{"titleDataVersion", "development"}});
    // The other version shows that the refusal does not depend on repeating the same arguments.
    EXPECT_EQ(Outcome(Ann.Try("NewPlayerInitialize", {{"titleDataVersion", "other"}})), "InvalidParams");

    const CombinedInfo info = Ann.Call(Api::LoginWithDevice{Ann.DeviceId, false, Everything}).Info;
    // The expected items come from the title data that the server hands out, so a change of the
    // default items needs no change here.
    const HTDEquipment equipment = HalvexTitleData::CreateFromJson(info.TitleData.at("development")).Equipment;
    std::vector<std::string> expected = equipment.DefaultItems;
    expected.insert(expected.end(), {"pinata-tier1", "pinata-tier4"});
    std::vector<std::string> owned;
    // Expands stacks into single items: an item with two remaining uses adds its id twice, and one
    // without a count adds it once. The comparison below is of vectors, so the order matters as
    // well.
    for (const ItemInstanceRecord& item : info.Inventory)
        owned.insert(owned.end(), item.RemainingUses.value_or(1), item.ItemId);

    EXPECT_EQ(owned, expected);
    EXPECT_TRUE(ParseRecord<ReadOnlyPlayerData>(info.ReadOnlyUserData.at("data")).InitizedRemotely);
    // Both currencies have to be present with a balance of zero, not missing.
    EXPECT_THAT(info.Currencies, ElementsAre(testing::Pair("HC", 0), testing::Pair("SC", 0)));
    EXPECT_THAT(info.Profile->Tags, ElementsAre("title." + info.Profile->TitleId + "." + Ann.TitleId));
    EXPECT_EQ(ProfileEntityData::FromJson(ObjectsOf(Ann).at("data")).EquipedCharacter,
              equipment.DefaultEquipedCharacter);
    EXPECT_EQ(IdentityOf(Ann).DisplayName, "Player");
}

TEST_F(ServerAccounts, ANameChangesOnce) {
    // The order of the rows matters. Setting "Player" and the refused names do not use up the one
    // change, "Анна7" does, and "Annie" then comes too late. Repeating the name already held is
    // still accepted. "Al" is too short with 2 characters and "TwelveLetter" too long with 12,
    // while the Cyrillic name has 5 characters in 9 bytes of UTF-8.
    const std::pair<std::string, std::string> attempts[] = {
        {"Player", "ok"},
        {"Al", "InvalidParams"},
        {"TwelveLetter", "InvalidParams"},
        {"A b-c", "InvalidParams"},
        {"Анна7", "ok"},
        {"Annie", "ExceededChangeNameAmount"},
        {"Анна7", "ok"},
    };
    for (const auto& [name, outcome] : attempts) {
        EXPECT_EQ(Outcome(Ann.Try("UpdateDisplayName", {{"newDisplayName", name}})), outcome) << name;
    }
    EXPECT_EQ(IdentityOf(Ann).DisplayName, "Анна7");
}

TEST_F(ServerAccounts, AnAvatarIsOneOfTheServersPortraitsOrNone) {
    const Api::GraphAnswer answer =
        Ann.Call(Api::QueryGraph{TokenOf(Facebook, "Ann"), std::string(GraphPaths::PictureAddress)});
    const std::string portrait = answer.Result["data"]["url"].AsString();
    const std::string server = Server.Url();
    // The refused rows differ from a portrait's address in host, scheme, path or query. The one
    // with "@" begins with the server's full address, yet its host is what follows the "@", so
    // comparing the beginning is not enough. The https row swaps the scheme by cutting off the
    // four letters of "http". An empty address removes the avatar.
    const std::pair<std::string, std::string> attempts[] = {
        {portrait, "ok"},
        {"http://192.168.1.1/cgi-bin/reboot?x=1", "InvalidParams"},
        {"https://example.org/a.png", "InvalidParams"},
        {"file:///etc/passwd", "InvalidParams"},
        {server + "/files/picture.png", "InvalidParams"},
        {server + "/portraits/../api/DeleteAccount", "InvalidParams"},
        {server + "/portraits/ann?redirect=1", "InvalidParams"},
        {server + "/portraits/", "InvalidParams"},
        {server + "@192.168.1.1/portraits/ann", "InvalidParams"},
        {"https" + server.substr(4) + "/portraits/ann", "InvalidParams"},
        {server + "/portraits/ann", "ok"},
        {"", "ok"},
    };
    // Holds the last accepted address. After a refusal the profile must still show it, which would
    // reveal a value that was refused but stored.
    std::string kept;
    for (const auto& [url, outcome] : attempts) {
        EXPECT_EQ(Outcome(Ann.Try("UpdateAvatarURL", {{"newAvatarURL", url}})), outcome) << url;
        if (outcome == "ok") kept = url;
        EXPECT_EQ(IdentityOf(Ann).AvatarURL, kept) << url;
    }
}

TEST_F(ServerAccounts, APlayerWritesTheirOwnDataObjectAndNothingElse) {
    const std::string outfit = ProfileEntityData{DateTime::SystemNow(), "character-cat"}.ToJson();
    const EntityKey ann = EntityKey::Player(Ann.TitleId);
    const auto before = ObjectsOf(Ann);

    EXPECT_EQ(Bob.RefusalOf(Api::SetEntityObjects{ann, {{"data", outfit}}}), NotAllowed);
    // One forbidden object refuses the whole call, so the permitted "data" beside it must not be
    // written either.
    EXPECT_EQ(Ann.RefusalOf(Api::SetEntityObjects{ann, {{"data", outfit}, {"readonly", "{}"}}}), NotAllowed);
    EXPECT_EQ(Ann.RefusalOf(Api::SetEntityObjects{ann, {{"data", "[1]"}}}), InvalidParams);
    // Bob's ticket with Ann's entity: the function may not act for a player other than the caller.
    EXPECT_EQ(Bob.RefusalOf(Api::ExecuteFunction{"UpdateDisplayName", {{"newDisplayName", "Hacked"}}, ann}),
              NotAllowed);
    EXPECT_EQ(Bob.RefusalOf(Api::GetCombinedInfo{Ann.MasterId, Everything}), NotAllowed);
    EXPECT_EQ(ObjectsOf(Ann), before);

    Ann.Call(Api::SetEntityObjects{ann, {{"data", outfit}}});
    // An unknown player is left out of the answer and does not make the whole request fail, so two
    // keys give one profile.
    const auto profiles = Bob.Call(Api::GetEntityProfiles{{EntityKey::Player("nobody"), ann}}).Profiles;
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].MasterPlayerId, Ann.MasterId);
    EXPECT_EQ(profiles[0].Objects.at("data"), outfit);
}

TEST_F(ServerAccounts, FacebookRecoversAnAccountOnASecondDevice) {
    Ann.Call(Api::LinkFacebook{TokenOf(Facebook, "Ann")});
    // Here the caller already has another Facebook identity. An identity that belongs to someone
    // else gives LinkedAccountAlreadyClaimed below.
    EXPECT_EQ(Ann.RefusalOf(Api::LinkFacebook{TokenOf(Facebook, "Other")}), AccountAlreadyLinked);
    EXPECT_EQ(Ann.Call(Api::GetAccountInfo()).Facebook->Name, "Ann");
    // The link is shown to its owner but not to other players.
    EXPECT_FALSE(Bob.Call(Api::GetAccountInfo{Ann.MasterId}).Facebook);

    const std::string token = TokenOf(Facebook, "Ann");
    EXPECT_EQ(Bob.RefusalOf(Api::LinkFacebook{token}), LinkedAccountAlreadyClaimed);
    // From here on Bob's calls act for Ann's account, because the ticket decides who the caller
    // is.
    Bob.Ticket = Bob.Call(Api::LoginWithFacebook{token, true}).Ticket;
    Bob.Call(Api::LinkFacebook{token, true});
    // Bob's device still belongs to his former account, so moving it needs the force flag.
    EXPECT_EQ(Bob.RefusalOf(Api::LinkDevice{Bob.DeviceId}), LinkedAccountAlreadyClaimed);
    Bob.Call(Api::LinkDevice{Bob.DeviceId, true});

    for (const std::string& device : {Ann.DeviceId, Bob.DeviceId}) {
        EXPECT_EQ(Bob.Call(Api::LoginWithDevice{device}).MasterPlayerId, Ann.MasterId);
    }
    Ann.Call(Api::UnlinkFacebook());
    EXPECT_EQ(Ann.RefusalOf(Api::UnlinkFacebook()), NothingLinked);
    // The token is still valid but no longer leads to an account.
    EXPECT_EQ(Bob.RefusalOf(Api::LoginWithFacebook{token}), AccountNotFound);
}

TEST_F(ServerAccounts, GoogleRecoversAnAccountOrIsTakenOverByForce) {
    const std::string code = TokenOf(Google, "Ann");
    Ann.Call(Api::LinkGoogle{code});
    // An identity claimed by someone else gives AccountAlreadyLinked here, unlike the Facebook
    // link above.
    EXPECT_EQ(Bob.RefusalOf(Api::LinkGoogle{code}), AccountAlreadyLinked);
    EXPECT_EQ(Bob.Call(Api::LoginWithGoogle{code}).MasterPlayerId, Ann.MasterId);

    // Force moves the identity: logins with it now lead to Bob, and Ann's account loses it.
    Bob.Call(Api::LinkGoogle{code, true});
    EXPECT_EQ(Bob.Call(Api::LoginWithGoogle{code}).MasterPlayerId, Bob.MasterId);
    EXPECT_FALSE(Ann.Call(Api::GetAccountInfo()).Google);
}

TEST_F(ServerAccounts, AnIdentityNeedsItsOwnTokenAndSecret) {
    const std::string token = Ann.Call(Api::LoginAsTestIdentity{Facebook, "Ann", "secret"}).Token;
    Ann.Call(Api::LinkFacebook{token});
    // The same name without the secret is a different identity, so its valid token finds no
    // account. The two calls below fail earlier, on the token itself: one is made up, and the
    // other was issued for Facebook and not for Google.
    EXPECT_EQ(Bob.RefusalOf(Api::LoginWithFacebook{TokenOf(Facebook, "Ann")}), AccountNotFound);
    EXPECT_EQ(Bob.RefusalOf(Api::LoginWithFacebook{"guess", true}), InvalidToken);
    EXPECT_EQ(Bob.RefusalOf(Api::LoginWithGoogle{token, true}), InvalidToken);
}

TEST_F(ServerAccounts, TheGraphTellsANameAndAPicture) {
    const std::string token = TokenOf(Facebook, "Ann");
    const auto ask = [&](std::string_view path) { return Ann.Call(Api::QueryGraph{token, std::string(path)}); };

    EXPECT_EQ(ask(GraphPaths::FirstName).Result["first_name"].AsString(), "Ann");
    // Fetches the picture with a client that has no ticket, so the address works without a login.
    // The graph's Base64 copy must decode to the same bytes.
    const std::string picture =
        ApiClient(Server.Url()).Get(ask(GraphPaths::PictureAddress).Result["data"]["url"].AsString()).Body;
    // A PNG file starts with the byte 0x89 followed by the letters PNG.
    EXPECT_THAT(picture, testing::StartsWith("\x89PNG"));
    EXPECT_EQ(DecodeBase64(ask(GraphPaths::Picture).Picture), picture);
}

TEST_F(ServerAccounts, UnlinkingTakesOnlyTheDeviceInUseAndCanBeUndone) {
    // A second device keeps the account reachable after the first one is unlinked.
    Ann.Call(Api::LinkDevice{"tablet"});
    EXPECT_EQ(Bob.RefusalOf(Api::UnlinkDevice{"tablet"}), NothingLinked);
    // With no id given, the device in use is unlinked. Ann's ticket stays valid, which lets her
    // link the device again below.
    Ann.Call(Api::UnlinkDevice());
    EXPECT_EQ(Ann.RefusalOf(Api::LoginWithDevice{Ann.DeviceId}), AccountNotFound);
    EXPECT_EQ(Ann.Call(Api::LoginWithDevice{"tablet"}).MasterPlayerId, Ann.MasterId);

    Ann.Call(Api::LinkDevice{Ann.DeviceId});
    EXPECT_EQ(Ann.Call(Api::LoginWithDevice{Ann.DeviceId}).MasterPlayerId, Ann.MasterId);
}

TEST_F(ServerAccounts, ADeletedPlayerIsGoneEverywhereAndTheirFriendsAreTold) {
    using namespace SharedMessagingUtils;
    Ann.Befriend(Bob);
    const std::string clan = Ann.CreateClan("Runners");
    Bob.JoinClan(clan);
    Ann.Say(GetClanChannelID(clan), "remember me");
    // Taken before the deletion, so that the later poll delivers what was sent since then.
    const int64_t cursor = Bob.Call(Api::Poll()).Cursor;

    EXPECT_EQ(Outcome(Bob.TryOn("DeleteAccount", Ann.MasterId)), "NotAllowed");
    EXPECT_EQ(Outcome(Ann.TryOn("DeleteAccount", Ann.MasterId)), "ok");

    // The old ticket ends with the account, and the same device then creates a new one.
    EXPECT_EQ(Ann.RefusalOf(Api::GetInventory()), NotLoggedIn);
    EXPECT_TRUE(Ann.Call(Api::LoginWithDevice{Ann.DeviceId, true}).NewlyCreated);
    EXPECT_THAT(FriendListOf(Bob), IsEmpty());
    // The clan outlives its founder, but her chat message goes with her.
    EXPECT_THAT(Bob.Call(Api::GetSharedGroupData{clan, true}).Members, ElementsAre(Bob.MasterId));
    EXPECT_THAT(Bob.ChatTexts(GetClanChannelID(clan)), IsEmpty());
    EXPECT_EQ(Bob.RefusalOf(Api::GetEntityProfile{EntityKey::Player(Ann.TitleId)}), AccountNotFound);
    const Api::Delivery news = Bob.Call(Api::Poll{{GetPersonalChannelID(Bob.MasterId)}, cursor});
    EXPECT_EQ(news.Messages.at(0).Payload, Json::Array({Ann.TitleId, "4"}));
}

TEST_F(ServerAccounts, StatisticsAndEventsAreKeptAndTheLevelShowsInTheProfile) {
    const Json body = Json::Object({{"Level", 7}});
    Ann.Call(Api::RecordPlayerEvent{"level_begin", body});
    // The "level" statistic also has to appear as PlayerLevel in the readonly object.
    Ann.Call(Api::UpdateStatistics{{{"level", 7}, {"total_fails", 2}}});

    const Api::PlayerActivity activity = Ann.Call(Api::GetActivity());
    EXPECT_EQ(activity.Statistics.at("total_fails"), 2);
    EXPECT_EQ(activity.Events.back().Name, "level_begin");
    EXPECT_EQ(activity.Events.back().Body, body);
    EXPECT_EQ(IdentityOf(Ann).PlayerLevel, 7);
    EXPECT_THAT(Bob.Call(Api::GetActivity()).Statistics, IsEmpty());
}

}  // namespace
}  // namespace Halvex
