/*
 * Puts a running server under strain and checks that it refuses what it must, keeps what it
 * acknowledged and goes on answering. The strain comes from malformed requests, false or expired
 * tickets, a database locked by another connection, a kill in the middle of writes, bad command
 * lines and clients that never finish a request. Most tests end with an ordinary request, since a
 * correct refusal is worth little if the server no longer works after it.
 */
#include <atomic>
#include <future>
#include <thread>

#include <SQLiteCpp/Database.h>

#include "base/Files.h"
#include "base/Text.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"
#include "shared/api/ReferralApi.h"
#include "support/RawConnection.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using ServerRobustness = ServerTest;
using namespace std::chrono_literals;

/// Holds the write lock of a server's database from a connection of its own, as another program could.
class WriteLock {
public:
    // `BEGIN EXCLUSIVE` takes the lock at once, where a plain `BEGIN` would put it off until the
    // first access. The server's writes are therefore held up as soon as the constructor returns.
    explicit WriteLock(const TestServer& server)
        : _database((server.DataFolder() / "server.db").string(), SQLite::OPEN_READWRITE) {
        _database.exec("BEGIN EXCLUSIVE");
    }
    // Nothing was written, so the commit merely gives up the lock. Without this call, closing the
    // connection ends the transaction and frees the lock too.
    void Release() { _database.exec("COMMIT"); }

private:
    SQLite::Database _database;
};

/// A write that the lock outlasts is refused and undone, and the next requests are served as if nothing had happened.
void ExpectAWriteToOutlastALockHarmlessly(TestServer& server) {
    // Logs in before the lock is taken, because making a new account is itself a write.
    RemotePlayer ann(server.Url());
    WriteLock lock(server);
    // This returns only once the server has given up waiting for the lock, which is still held
    // here.
    EXPECT_EQ(ann.RefusalOf(Api::SetTitleDisplayName{"Annie"}), ServerFault);
    lock.Release();

    EXPECT_EQ(ann.Call(Api::CheckConnection()).Service, "halvex");
    // The empty name shows that the refused rename left nothing behind.
    EXPECT_EQ(ann.Call(Api::GetAccountInfo{ann.MasterId}).TitleDisplayName, "");
    EXPECT_EQ(RemotePlayer(server.Url()).Call(Api::SetTitleDisplayName{"Bob"}).DisplayName, "Bob");
    EXPECT_EQ(ann.Call(Api::SetTitleDisplayName{"Annie"}).DisplayName, "Annie");
}

TEST_F(ServerRobustness, BadInputGetsARefusalAndChangesNothing) {
    // The outer brace is left open on purpose. Alone this is a cut-off request, and with
    // `,"x":...}` added it becomes a complete one with an extra field. A server that read it too
    // leniently would rename Ann, which the comparison of profiles would reveal.
    const std::string rename = R"({"name":"UpdateDisplayName","arguments":{"newDisplayName":"Annie"})";
    // Among the bodies are a byte that UTF-8 never contains, arrays nested 20,000 deep, which
    // could exhaust the stack of a recursive parser, and a string of 8,000,000 characters, which
    // is too large (413) rather than malformed (400).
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
        // The message is cut short because a body can be megabytes long.
        ASSERT_EQ(reply.Status, status) << path.substr(0, 30) << ' ' << body.substr(0, 100);
        EXPECT_TRUE(Json::Parse(reply.Body)["errorCode"].IsInteger());
        EXPECT_TRUE(Json::Parse(reply.Body)["errorMessage"].IsString());
    }
    EXPECT_EQ(ToJson(Ann.Call(Api::GetEntityProfile{EntityKey::Player(Ann.TitleId)})), before);
    // A ticket of 6,000 characters makes the request itself bad: the answer is 400, not the 404
    // that this path gets with Ann's ticket.
    EXPECT_EQ(ApiClient(Server.Url(), std::string(6000, 'x')).Post("/api/NoSuchOperation", "").Status, 400);
}

TEST_F(ServerRobustness, OnlyLoginsAndTheConnectionCheckNeedNoTicket) {
    // No ticket, an ID that is not a ticket, and a genuine ticket with one character too many.
    for (const std::string& ticket : {std::string(), Ann.MasterId, Ann.Ticket + "0"}) {
        ApiClient stranger(Server.Url(), ticket);
        for (const std::string operation :
             {"ExecuteFunction", "GetTitleData", "GetCatalog", "GetContentAddress", "LinkDevice", "GetEntityProfile",
              "Poll", "Publish", "OpenInvite", "CreateRoom", "QueryGraph"}) {
            // `{}` lacks fields that some of these operations need, so 401 rather than 400 shows
            // that the ticket is judged before the arguments.
            EXPECT_EQ(stranger.Post("/api/" + operation, "{}").Status, 401) << operation;
        }
        EXPECT_EQ(stranger.Call(Api::CheckConnection()).Service, "halvex");
    }
}

TEST(ServerTickets, ATicketExpires) {
    // With a lifetime of zero seconds the ticket has run out by the next request, so the test need
    // not sleep.
    const TestServer server({"--ticket-seconds", "0"});
    ApiClient client(server.Url());
    client.Ticket = client.Call(Api::LoginWithDevice{"phone", true}).Ticket;
    EXPECT_EQ(client.RefusalOf(Api::GetInventory()), NotLoggedIn);
}

TEST_F(ServerRobustness, NoSecretIsStored) {
    const std::string token = TokenOf(IdentityProvider::Facebook, "Ann");
    Ann.Call(Api::LinkFacebook{token});
    Ann.Call(Api::AddReferralIdentity{"the-install-id", {"gamebackend", Ann.MasterId, "the-referral-token"}});

    // Joins the files of the data folder while the server runs, so a database log beside
    // `server.db` is searched as well. What cannot be read adds nothing.
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(Server.DataFolder()))
        stored += ReadFile(file).value_or("");
    // Proves that the search can find stored text at all; over an empty string the checks below
    // would pass without meaning anything.
    ASSERT_NE(stored.find(Ann.MasterId), stored.npos);
    for (const std::string& secret :
         std::vector<std::string>{Ann.Ticket, Ann.DeviceId, token, "the-install-id", "the-referral-token"}) {
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
    }
}

TEST_F(ServerRobustness, OnlyTheContentFolderIsPublic) {
    // The length is given because the bytes contain a zero, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    Server.ServeContentFile("level_pack_2.bin", bytes);
    ApiClient anyone(Server.Url());
    EXPECT_EQ(anyone.Get(Ann.Call(Api::GetContentAddress{"level_pack_2.bin"}).Url).Body, bytes);

    EXPECT_EQ(Ann.RefusalOf(Api::GetContentAddress{"../server.db"}), InvalidParams);
    // Tries the way out of the folder plainly, with an encoded slash, as the bare parent and as a
    // full path, besides an empty and a missing name.
    for (const std::string& key : std::vector<std::string>{"../server.db", "..%2Fserver.db", "..", "", "missing.bin",
                                                           Server.DataFolder() / "server.db"}) {
        EXPECT_EQ(anyone.Get("/files/" + key).Status, 404) << key;
    }
}

TEST_F(ServerRobustness, WhatWasAcknowledgedSurvivesAKillInMidWrite) {
    Ann.Befriend(Bob);
    const std::string chat = Ann.ChannelWith(Bob.MasterId);
    // Atomic because the test reads it while the talker counts. `lastAcknowledged` can be a plain
    // integer, as it is read only after the talker has been joined.
    std::atomic<int> acknowledged = 0;
    int64_t lastAcknowledged = 0;
    std::jthread talker([&] {
        try {
            // The count goes up only after `Say` has returned, so it covers answered messages
            // alone. The loop ends when the kill breaks the connection.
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
    // Not an exact match: the last message may have been stored just before the kill, without its
    // answer getting through.
    EXPECT_GE(last, lastAcknowledged);
    // Timetokens must go on rising across the restart.
    EXPECT_GT(Bob.Say(chat, "welcome back"), last);
}

TEST_F(ServerRobustness, TheProgramEndsCleanlyAndExplainsABadStartInOneLine) {
    // The text after the last colon of the address is the port.
    const std::string takenPort = Server.Url().substr(Server.Url().rfind(':') + 1);
    const std::string folder = Server.DataFolder();
    const std::string unused = folder + "/unused";
    const std::pair<std::vector<std::string>, std::string> starts[] = {
        {{"halvex-server"}, "--data-dir"},
        {{"halvex-server", "--data-dir", folder, "--port", "70000"}, "70000"},
        {{"halvex-server", "--data-dir", unused, "--port", takenPort}, takenPort},
        {{"halvex-server", "--data-dir", unused, "--title-data", folder + "/missing.json"}, "missing.json"},
        {{"halvex-server", "--data-dir", folder + "/server.db"}, "server.db"},
        {{"halvex-server", "--data-dir", folder}, folder + " is in use by another server"},
    };
    for (const auto& [command, explanation] : starts) {
        ChildProcess server(command, ChildProcess::Errors::AmongLines);
        const std::string line = server.ReadLine().value_or("");
        EXPECT_THAT(line, testing::AllOf(testing::StartsWith("halvex-server: "), testing::HasSubstr(explanation)));
        // A server that started after all would run on, and reading its lines to the end would
        // never finish.
        if (line.starts_with("listening")) server.Kill();
        EXPECT_THAT(server.ReadAllLines(), IsEmpty());
        EXPECT_EQ(server.Finish(), EXIT_FAILURE);
    }
    // The running server's folder and port were both tried by others above, and it must still
    // store and answer.
    Ann.Call(Api::SetTitleDisplayName{"Annie"});
    EXPECT_EQ(Bob.Call(Api::GetAccountInfo{Ann.MasterId}).TitleDisplayName, "Annie");
    EXPECT_EQ(Server.Terminate(), EXIT_SUCCESS);
}

TEST_F(ServerRobustness, AWriteWaitsForAnotherProgramsLockAWhile) {
    WriteLock lock(Server);
    // Its ticket is read before it writes, so it must wait for the lock from the start.
    std::future<Api::TitleDisplayName> renaming =
        std::async(std::launch::async, [this] { return Ann.Call(Api::SetTitleDisplayName{"Annie"}); });
    // Still waiting after half a second: the rename has been neither refused nor carried out.
    EXPECT_EQ(renaming.wait_for(500ms), std::future_status::timeout);
    lock.Release();
    EXPECT_EQ(renaming.get().DisplayName, "Annie");
}

TEST_F(ServerRobustness, AWriteThatOutlastsItsWaitForALockIsUndoneAndTheServerCarriesOn) {
    ExpectAWriteToOutlastALockHarmlessly(Server);
    EXPECT_THAT(Server.ReadLogLine(), testing::Optional(testing::HasSubstr("database is locked")));
}

TEST(ServerLog, AServerThatCannotWriteItsLogAnswersAsIfItCould) {
    TestServer server({}, ChildProcess::Errors::Unwritable);
    ExpectAWriteToOutlastALockHarmlessly(server);
    EXPECT_EQ(server.Terminate(), EXIT_SUCCESS);
}

TEST_F(ServerRobustness, SlowClientsAreCutOffAndKeepNoPlayerWaiting) {
    constexpr int SlowClients = 1000;
    constexpr auto Dripping = 15s;
    constexpr auto MostWait = 2s;
    AllowConnections(SlowClients);
    const auto startSlowly = [this] {
        RawConnection connection(Server.Url());
        // The blank line that ends a head is missing, so the server keeps waiting for the rest.
        connection.Send("POST /api/CheckConnection HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        return connection;
    };
    std::vector<RawConnection> slow;
    for (int i = 0; i < SlowClients; ++i) slow.push_back(startSlowly());

    std::atomic<bool> dripping = true;
    std::atomic<int> cutOff = 0;
    // Sends one more header line on each connection about once a second, so none of them falls
    // silent. One that was answered or closed is counted and replaced, which keeps the pressure
    // up. The thread is declared after everything it uses, so it is joined before those are
    // destroyed if an assertion leaves the test early.
    std::jthread dripper([&] {
        for (const auto end = std::chrono::steady_clock::now() + Dripping; std::chrono::steady_clock::now() < end;) {
            for (RawConnection& connection : slow) {
                if (connection.HeardBack() || !connection.Send("X-Slowly: 1\r\n")) {
                    ++cutOff;
                    connection = startSlowly();
                }
            }
            std::this_thread::sleep_for(1s);
        }
        dripping = false;
    });

    int answered = 0;
    while (dripping) {
        const auto asked = std::chrono::steady_clock::now();
        // A new client each time, so that no request relies on a connection that an earlier one
        // opened.
        ApiClient(Server.Url(), Ann.Ticket).Call(Api::GetInventory());
        ASSERT_LT(std::chrono::steady_clock::now() - asked, MostWait) << "after " << answered << " answers";
        ++answered;
        std::this_thread::sleep_for(250ms);
    }
    // As many cuts as there are connections, although each kept sending: a trickle of lines must
    // not buy unlimited time.
    EXPECT_GE(cutOff, SlowClients);
}

TEST_F(ServerRobustness, AHeadTooLongIsRefusedBeforeItHasArrived) {
    RawConnection connection(Server.Url());
    connection.Send("POST /api/CheckConnection HTTP/1.1\r\n");
    std::string lines;
    // 10,000 lines of 11 bytes make 110,000 bytes a round, so 200 rounds would be 22 MB of a head
    // that never ends. A failed send ends the loop early.
    for (int i = 0; i < 10'000; ++i) lines += "X-Line: 1\r\n";
    int sent = 0;
    while (sent < 200 && connection.Send(lines)) ++sent;
    EXPECT_LT(sent, 200) << "two million lines went in";
    EXPECT_EQ(Ann.Call(Api::CheckConnection()).Service, "halvex");
}

}  // namespace
}  // namespace Halvex
