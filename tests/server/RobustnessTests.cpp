#include <atomic>
#include <thread>

#include "base/Files.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"
#include "shared/api/ReferralApi.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using ServerRobustness = ServerTest;

TEST_F(ServerRobustness, BadInputGetsARefusalAndChangesNothing) {
    const std::string rename = R"({"name":"UpdateDisplayName","arguments":{"newDisplayName":"Annie"})";
    const std::tuple<std::string, std::string, int> requests[] = {
        {"/api/ExecuteFunction", rename, 400},
        {"/api/ExecuteFunction", "", 400},
        {"/api/ExecuteFunction", "null", 400},
        {"/api/ExecuteFunction", R"({"name":"JoinClan","arguments":{"clanID":7}})", 400},
        {"/api/ExecuteFunction", rename + ",\"x\":\"\xFF\"}", 400},
        {"/api/ExecuteFunction", rename + R"(,"x":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}", 400},
        {"/api/ExecuteFunction", rename + R"(,"x":")" + std::string(8'000'000, 'x') + "\"}", 413},
        {"/api/ExecuteFunction", R"({"name":"DropTables"})", 404},
        {"/api/LoginWithDevice", R"({"deviceId":"","createAccount":true})", 400},
        {"/api/Poll", R"({"after":1e300})", 400},
        {"/api/NoSuchOperation", "{}", 404},
        {"/api/" + std::string(5000, 'x'), "{}", 400},
        {"/api/" + std::string(10'000, 'x'), "{}", 400},
        {"/", "{}", 404},
    };
    const Json before = ToJson(Ann.Call(Api::GetEntityProfile{EntityKey::Player(Ann.TitleId)}));
    for (const auto& [path, body, status] : requests) {
        const ApiClient::Reply reply = Ann.Post(path, body);
        ASSERT_EQ(reply.Status, status) << path.substr(0, 30) << ' ' << body.substr(0, 100);
        EXPECT_TRUE(Json::Parse(reply.Body)["errorCode"].IsInteger());
        EXPECT_TRUE(Json::Parse(reply.Body)["errorMessage"].IsString());
    }
    EXPECT_EQ(ToJson(Ann.Call(Api::GetEntityProfile{EntityKey::Player(Ann.TitleId)})), before);
    EXPECT_EQ(ApiClient(Server.Url(), std::string(6000, 'x')).Post("/api/NoSuchOperation", "").Status, 400);
}

TEST_F(ServerRobustness, OnlyLoginsAndTheConnectionCheckNeedNoTicket) {
    for (const std::string& ticket : {std::string(), Ann.MasterId, Ann.Ticket + "0"}) {
        ApiClient stranger(Server.Url(), ticket);
        for (const std::string operation :
             {"ExecuteFunction", "GetTitleData", "GetCatalog", "GetContentAddress", "LinkDevice", "GetEntityProfile",
              "Poll", "Publish", "OpenInvite", "CreateRoom", "QueryGraph"}) {
            EXPECT_EQ(stranger.Post("/api/" + operation, "{}").Status, 401) << operation;
        }
        EXPECT_EQ(stranger.Call(Api::CheckConnection()).Service, "halvex");
    }
}

TEST(ServerTickets, ATicketExpires) {
    const TestServer server({"--ticket-seconds", "0"});
    ApiClient client(server.Url());
    client.Ticket = client.Call(Api::LoginWithDevice{"phone", true}).Ticket;
    EXPECT_EQ(client.RefusalOf(Api::GetInventory()), NotLoggedIn);
}

TEST_F(ServerRobustness, NoSecretIsStored) {
    const std::string token = TokenOf(IdentityProvider::Facebook, "Ann");
    Ann.Call(Api::LinkFacebook{token});
    Ann.Call(Api::AddReferralIdentity{"the-install-id", {"gamebackend", Ann.MasterId, "the-referral-token"}});

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(Server.DataFolder()))
        stored += ReadFile(file).value_or("");
    ASSERT_NE(stored.find(Ann.MasterId), stored.npos);
    for (const std::string& secret :
         std::vector<std::string>{Ann.Ticket, Ann.DeviceId, token, "the-install-id", "the-referral-token"}) {
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
    }
}

TEST_F(ServerRobustness, OnlyTheContentFolderIsPublic) {
    const std::string bytes("a\0b", 3);
    Server.ServeContentFile("level_pack_2.bin", bytes);
    ApiClient anyone(Server.Url());
    EXPECT_EQ(anyone.Get(Ann.Call(Api::GetContentAddress{"level_pack_2.bin"}).Url).Body, bytes);

    EXPECT_EQ(Ann.RefusalOf(Api::GetContentAddress{"../server.db"}), InvalidParams);
    for (const std::string& key : std::vector<std::string>{"../server.db", "..%2Fserver.db", "..", "", "missing.bin",
                                                           Server.DataFolder() / "server.db"}) {
        EXPECT_EQ(anyone.Get("/files/" + key).Status, 404) << key;
    }
}

TEST_F(ServerRobustness, WhatWasAcknowledgedSurvivesAKillInMidWrite) {
    Ann.Befriend(Bob);
    const std::string chat = Ann.ChannelWith(Bob.MasterId);
    std::atomic<int> acknowledged = 0;
    int64_t lastAcknowledged = 0;
    std::jthread talker([&] {
        try {
            for (;; ++acknowledged) lastAcknowledged = Ann.Say(chat, "again");
        } catch (const ApiError& error) {
            EXPECT_EQ(error.Code, ConnectionError);
        }
    });
    while (acknowledged < 20) std::this_thread::yield();
    Server.Kill();
    talker.join();
    Server.Restart();

    const int64_t last = Bob.Call(Api::GetHistory{chat, 1}).Messages.at(0).Timetoken;
    EXPECT_GE(last, lastAcknowledged);
    EXPECT_GT(Bob.Say(chat, "welcome back"), last);
}

TEST_F(ServerRobustness, TheProgramEndsCleanlyAndExplainsABadStartInOneLine) {
    const std::string takenPort = Server.Url().substr(Server.Url().rfind(':') + 1);
    const std::string folder = Server.DataFolder();
    const std::vector<std::string> commands[] = {
        {"halvex-server"},
        {"halvex-server", "--data-dir", folder, "--port", "70000"},
        {"halvex-server", "--data-dir", folder, "--port", takenPort},
        {"halvex-server", "--data-dir", folder, "--title-data", folder + "/missing.json"},
        {"halvex-server", "--data-dir", folder + "/server.db"},
    };
    for (const std::vector<std::string>& command : commands) {
        ChildProcess server(command, ChildProcess::Errors::AmongLines);
        EXPECT_THAT(server.ReadAllLines(), ElementsAre(testing::StartsWith("halvex-server: "))) << command.back();
        EXPECT_EQ(server.Finish(), EXIT_FAILURE);
    }
    EXPECT_EQ(Server.Terminate(), EXIT_SUCCESS);
}

}  // namespace
}  // namespace Halvex
