/*
 * Follows the player's records between the device's Preferences, the running game and the backend.
 * The PlayerRecordTest cases stay with the offline player and compare stored text with what the
 * game shows. The other cases use a live server and look at the same account from outside through
 * a RemotePlayer. Preferences that a launch should find are written before it, and a relaunch
 * separates what was stored from what was only in memory.
 */
#include "core/Service.h"
#include "engine/device/Preferences.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/CombinedInfo.h"
#include "shared/api/SocialApi.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

using PlayerRecordTest = GameTest;
using EntitySyncTest = OnlineTest;
using AccountTest = OnlineTest;

// Reads the raw stored text, so a test sees what was written and not the game's copy in memory.
std::string Stored(std::string_view key) {
    return Preferences::Get().GetString(key);
}

void Equip(const std::string& character) {
    LocalPlayer().ClientEntityData().Data().EquipedCharacter = character;
    LocalPlayer().ClientEntityData().Save();
}

TEST_F(PlayerRecordTest, AFirstLaunchStoresTheTwoPlayerRecordsAndASaveReachesTheProfileOffline) {
    Launch();
    EXPECT_EQ(State().MasterPlayerID, "offlinePlayerMasterID");
    EXPECT_EQ(ParseRecord<PlayerData>(Stored("data")).TitleDataVersion, "development");
    EXPECT_EQ(ParseRecord<ReadOnlyPlayerData>(Stored("readOnlyData")).TitleDataVersion, "development");
    // No outfit is stored yet, although the profile already shows the knight: the default does not
    // depend on a stored record.
    EXPECT_FALSE(Preferences::Get().Has("entitydata"));
    EXPECT_EQ(LocalPlayer().HalvexProfile()->EquipedCharacter(), "character-knight");

    Equip("character-cat");
    EXPECT_EQ(LocalPlayer().HalvexProfile()->EquipedCharacter(), "character-cat");
    Relaunch();
    EXPECT_EQ(LocalPlayer().HalvexProfile()->EquipedCharacter(), "character-cat");
}

TEST_F(PlayerRecordTest, ADamagedStoredRecordIsSetAsideAndCostsOnlyItself) {
    // Three kinds of damage: JSON that is cut off, a null in place of a record, and a field of the
    // wrong type. The fourth record, stored below, is sound and has to survive beside them.
    const std::map<std::string, std::string> damaged = {
        {"data", "{\"ReadMailMessages\": ["}, {"readOnlyData", "null"}, {"entitydata", R"({"EquipedItems": 7})"}};
    for (const auto& [key, text] : damaged) SetPreference(key, text);
    SetPreference("entityreadonlydata", R"({"DisplayName": "Ada"})");
    Launch();

    // The text is kept unchanged under a second key, such as "data-damaged".
    for (const auto& [key, text] : damaged) EXPECT_EQ(Stored(key + "-damaged"), text);
    EXPECT_EQ(Logged.Count("is damaged"), 3);
    EXPECT_FALSE(Logged.Has("Error In Coroutine"));
    EXPECT_EQ(LocalPlayer().HalvexProfile()->EquipedCharacter(), "character-knight");
    EXPECT_EQ(LocalPlayer().HalvexProfile()->DisplayName(), "Ada");
}

TEST_F(PlayerRecordTest, OnlyASoundRecordOfTheBackendOrItsAbsenceReplacesTheStoredOne) {
    Launch();
    // The flag tells whether the stored read-only record survives. Empty text, cut-off JSON and an
    // array are not sound records, so they replace nothing, while "{}" is sound and empties it.
    for (const auto& [remote, kept] :
         std::initializer_list<std::pair<std::map<std::string, std::string>, bool>>{{{{"data", ""}}, true},
                                                                                    {{{"data", "[1"}}, true},
                                                                                    {{{"data", "[]"}}, true},
                                                                                    {{{"data", "{}"}}, false},
                                                                                    {{}, false}}) {
        // Both marks are set again in each round, because an earlier round may have wiped them.
        LocalPlayer().ClientReadOnlyPlayerData().UpdateClaimedMailGifts({"gift"});
        LocalPlayer().ClientPlayerData().Data().ReadMailMessages = {"news"};
        Service<ProfileService>::Get()->ProcessCombinedInfoResult({.UserData = remote, .ReadOnlyUserData = remote});

        EXPECT_EQ(ParseRecord<ReadOnlyPlayerData>(Stored("readOnlyData")).ClaimedMailGifts.contains("gift"), kept);
        // The two records differ when the backend has none: the read-only one loses its gift, but
        // the player's own keeps "news". That is why an empty map counts as kept here.
        EXPECT_EQ(LocalPlayer().ClientPlayerData().Data().ReadMailMessages.contains("news"), kept || remote.empty());
    }
}

TEST_F(EntitySyncTest, TheLaterOutfitWinsInEitherDirectionAndTheNameIsAlwaysTheBackends) {
    RemotePlayer self = Self();
    const EntityKey entity = EntityKey::Player(self.TitleId);
    const auto remoteOutfit = [&] {
        return ProfileEntityData::FromJson(self.Call(Api::GetEntityProfile{entity}).Objects.at("data"));
    };

    SetPreference("entitydata", R"({"LastUpdated": "2020-01-01T00:00:00Z", "EquipedCharacter": "character-cat"})");
    // The forged name is dated far ahead, so a comparison of dates would keep it. The backend's
    // "Player" must replace it all the same.
    SetPreference("entityreadonlydata", R"({"LastUpdated": "2099-01-01T00:00:00Z", "DisplayName": "Forged"})");
    Launch();
    EXPECT_EQ(remoteOutfit().EquipedCharacter, "character-cat");
    EXPECT_EQ(ReadOnlyEntityData::FromJson(Stored("entityreadonlydata")).DisplayName, "Player");

    // One second past the backend's own time is enough to make this outfit the later one, so the
    // next launch has to bring it to the device.
    const ProfileEntityData later{remoteOutfit().LastUpdated + std::chrono::seconds(1), "character-robot"};
    self.Call(Api::SetEntityObjects{entity, {{"data", later.ToJson()}}});
    Relaunch();
    EXPECT_EQ(LocalPlayer().HalvexProfile()->EquipedCharacter(), "character-robot");
    EXPECT_EQ(ProfileEntityData::FromJson(Stored("entitydata")).EquipedCharacter, "character-robot");

    // Drops the lines of the earlier launches, which would otherwise count. With both sides equal,
    // the launch may not write to the backend.
    Logged.Clear();
    Relaunch();
    EXPECT_TRUE(Logged.Has("Entity Data is in sync"));
    EXPECT_FALSE(Logged.Has("SetEntityObjects"));
}

TEST_F(AccountTest, OnlyADeletionThatSucceedsEmptiesTheDevice) {
    Launch();
    const std::string masterID = State().MasterPlayerID;
    const auto deleteAccount = [&](const std::string& id) {
        // Empty means no answer yet, which keeps a refusal apart from a call that is still
        // running.
        std::optional<bool> deleted;
        Service<ProfileService>::Get()->Remote().DeleteAccount(id, {this, [&] { deleted = true; }},
                                                               {this, [&] { deleted = false; }});
        EXPECT_TRUE(Await([&] { return deleted.has_value(); }));
        return deleted == true;
    };

    // The id belongs to another, newly made player. The refusal must leave the stored id and the
    // login as they were.
    EXPECT_FALSE(deleteAccount(RemotePlayer(Server.Url()).MasterId));
    EXPECT_EQ(Stored("playerMasterID"), masterID);
    EXPECT_TRUE(Service<ProfileService>::Get()->IsLoggedIn());

    EXPECT_TRUE(deleteAccount(masterID));
    // With all preferences gone, the ids below fall back to those of the offline player.
    EXPECT_THAT(Preferences::Get().All(), testing::IsEmpty());
    EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), "offlinePlayerMasterID");
    EXPECT_EQ(ClientPlayerInfo::TitlePlayerID(), "offlinePlayerTitleID");
    EXPECT_FALSE(Service<ProfileService>::Get()->IsLoggedIn());
}

}  // namespace
}  // namespace Halvex
