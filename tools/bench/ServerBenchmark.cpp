/*
 * Measures a real server, in this process and behind a socket, in four parts: the floor of an HTTP
 * server with one database write, cloud functions while the players' polls wait, the delay of chat
 * messages to those polls, and a bystander's calls beside one player's many polls. Sender and
 * listener read the same steady clock, so a message can carry its own sending time. An exception
 * in a caller or listener comes out through its future, and no figures are given.
 */
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>
#include <thread>

#include "base/Text.h"
#include "bench/Benchmarks.h"
#include "bench/Timings.h"
#include "client/RemotePlayer.h"
#include "server/core/Dispatcher.h"
#include "server/http/HttpServer.h"
#include "server/realtime/WaitingPolls.h"
#include "shared/SharedGameConsts.h"
#include "shared/api/AccountApi.h"

namespace Halvex::Bench {
namespace {

using namespace SharedMessagingUtils;
using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int Players = 100;
constexpr int ConcurrentCallers = 8;
constexpr std::chrono::milliseconds ChatInterval{20};

/// The dispatcher behind a real socket, as `halvex-server` runs it.
class RunningServer {
public:
    // The HTTP server is declared first, as its URL goes into the dispatcher, and it starts only
    // once the dispatcher that its handler uses exists.
    explicit RunningServer(const std::filesystem::path& folder) : _dispatcher({.DataFolder = folder, .Url = Url()}) {
        _http.Start([this](const Server::HttpRequest& request) { return _dispatcher.Handle(request); });
    }
    ~RunningServer() {
        // Lets go of the waiting polls first, so that their handlers are not still held when the
        // HTTP server stops.
        _dispatcher.StopWaiting();
        _http.Stop();
    }

    const std::string& Url() const { return _http.Url(); }

private:
    Server::HttpServer _http{0};
    Server::Dispatcher _dispatcher;
};

struct Member {
    RemotePlayer Player;
    std::string ClanChat;
};

std::vector<Member> FullClans(const std::string& url) {
    std::vector<Member> members;
    std::string clan;
    for (int i = 0; i < Players; ++i) {
        RemotePlayer player(url);
        // Were the limit 25, players 0, 25, 50 and 75 would each open a clan, and those after them
        // would join the latest one.
        if (i % SharedGameConsts::MAX_CLAN_MEMEBERS == 0) clan = player.CreateClan("Runners");
        player.JoinClan(clan);
        members.push_back({std::move(player), GetClanChannelID(clan)});
    }
    return members;
}

/// Polls as a game does until `count` messages have come, each holding the time of its sending. Gives their delays.
std::vector<double> Listen(const std::string& url, const Member& member, int64_t cursor, size_t count) {
    ApiClient connection(url, member.Player.Ticket);
    connection.KeepConnected();
    std::vector<double> delays;
    while (delays.size() < count) {
        const Api::Delivery news =
            connection.Call(Api::Poll{{GetPersonalChannelID(member.Player.MasterId), member.ClanChat}, cursor});
        // Handing the cursor back makes the next poll start after what has been read, so that no
        // message is counted twice. A poll that ends empty just goes round again.
        cursor = news.Cursor;
        for (const RealtimeMessage& message : news.Messages) {
            const SteadyClock::duration sent(ParseInt64(DecodeMessage(message.Payload[MessageKey].AsString())).value());
            delays.push_back(
                std::chrono::duration<double, std::milli>(SteadyClock::now().time_since_epoch() - sent).count());
        }
    }
    return delays;
}

/// One member of each clan speaks in every round.
void Chat(std::vector<Member>& members, size_t rounds) {
    for (size_t round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < members.size(); i += SharedGameConsts::MAX_CLAN_MEMEBERS) {
            members[i].Player.Say(members[i].ClanChat, std::to_string(SteadyClock::now().time_since_epoch().count()));
            std::this_thread::sleep_for(ChatInterval);
        }
    }
}

/// Each caller sends its next request when the last is answered.
int CallsPerSecond(Seconds length, const std::function<void(int caller, int number)>& call) {
    const auto start = SteadyClock::now();
    std::vector<std::future<int>> callers;
    for (int caller = 0; caller < ConcurrentCallers; ++caller) {
        callers.push_back(std::async(std::launch::async, [&, caller] {
            int calls = 0;
            while (SteadyClock::now() - start < length) call(caller, calls++);
            return calls;
        }));
    }
    int calls = 0;
    for (std::future<int>& caller : callers) calls += caller.get();
    // The last calls end after `length`, so the time that really passed is the divisor: 6000 calls
    // in 3.02 s give 1986.
    return static_cast<int>(calls / Seconds(SteadyClock::now() - start).count());
}

/// What the socket and one write cost without anything of ours between them.
int FloorCallsPerSecond(const Options& options) {
    std::mutex mutex;
    Server::Database database(options.Folder / "floor.db", "CREATE TABLE calls (body TEXT)");
    Server::HttpServer http(0);
    http.Start([&](const Server::HttpRequest& request) {
        // Several callers may be handled at once, and the lock lets their writes through one at a
        // time.
        const std::scoped_lock lock(mutex);
        database.Run("INSERT INTO calls VALUES (?)", {request.Body});
        return Server::HttpResponse{.Body = "{}"};
    });

    std::vector<ApiClient> clients;
    for (int i = 0; i < ConcurrentCallers; ++i) clients.emplace_back(http.Url()).KeepConnected();
    return CallsPerSecond(Seconds(options.Seconds), [&](int caller, int number) {
        if (clients[caller].Post("/", std::to_string(number)).Status != 200) throw std::runtime_error("a call failed");
    });
}

/// A connection for each poll, and the server's end of each in this process too.
void AllowConnections(rlim_t count) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // Never lowers the limit, and stops at the hard one: from 1024, a count of 3000 gives 3000 if
    // 4096 is allowed, and 2048 if that is the most.
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, count));
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// The median of a bystander's calls while one player, signed in as many times as the server holds polls, waits
/// under every ticket past the end of their own channel, and writes there on and on: each message serves anew every
/// poll of theirs that the server holds.
double BesidePollsOfOnePlayer(const std::string& url, const Options& options) {
    constexpr int SignIns = Server::WaitingPolls::MostHeld;
    AllowConnections(3 * SignIns);
    RemotePlayer hog(url);
    hog.KeepConnected();
    std::vector<std::string> tickets;
    for (int i = 0; i < SignIns; ++i) tickets.push_back(hog.Call(Api::LoginWithDevice{hog.DeviceId}).Ticket);

    const std::string own = GetPersonalChannelID(hog.MasterId);
    // No message lies past the largest cursor, so these polls are looked at again and again but
    // last their full wait: for 3 s of measuring, 8 s, or the longest wait allowed if that is
    // shorter.
    const Api::Poll endless{{own},
                            std::numeric_limits<int64_t>::max(),
                            std::min(Api::Poll::MaxWaitSeconds, static_cast<int>(options.Seconds) + 5)};
    std::vector<std::jthread> polls;
    for (const std::string& ticket : tickets) {
        polls.emplace_back([&, ticket] { ApiClient(url, ticket).Call(endless); });
    }
    // Gives the polls time to reach the server before the measuring starts.
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // Declared after the polls and `hog`, so at the end the writer is stopped and joined first.
    // The polls are joined next, which lasts until their wait runs out.
    const std::jthread writer([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            hog.Say(own, "again");
            std::this_thread::sleep_for(ChatInterval);
        }
    });
    RemotePlayer bystander(url);
    bystander.KeepConnected();
    std::vector<double> calls;
    for (const auto start = SteadyClock::now(); SteadyClock::now() - start < Seconds(options.Seconds);) {
        calls.push_back(MillisecondsOf([&] {
            bystander.Run("UpdateAvatarURL", {{"newAvatarURL", fmt::format("{}/portraits/{}", url, calls.size())}});
        }));
    }
    return Median(calls);
}

}  // namespace

Json MeasureServer(const Options& options) {
    constexpr int Clans = Players / SharedGameConsts::MAX_CLAN_MEMEBERS;
    // A round takes at least one interval per clan: with 4 clans that is 80 ms, so 3 s give 37
    // rounds. Sending takes time on top, so the chat runs somewhat longer.
    const size_t rounds = static_cast<size_t>(Seconds(options.Seconds) / (ChatInterval * Clans));
    const int floor = FloorCallsPerSecond(options);

    // Before the server, so that after a failure it is gone, and their polls with it, when they are waited for.
    std::vector<Member> members;
    std::vector<std::future<std::vector<double>>> listeners;
    const RunningServer server(options.Folder);
    members = FullClans(server.Url());
    // Taken before anyone speaks, so that a listener whose first poll comes late still gets the
    // first message.
    const int64_t cursor = members.front().Player.Call(Api::Poll()).Cursor;
    for (const Member& member : members) {
        // Each listener holds a reference into `members`, which must not grow or go away until
        // they are done.
        listeners.push_back(std::async(std::launch::async, Listen, server.Url(), std::cref(member), cursor, rounds));
    }

    std::vector<RemotePlayer> callers;
    for (int i = 0; i < ConcurrentCallers; ++i) callers.emplace_back(server.Url()).KeepConnected();
    // Runs while the listeners' polls are out, so these calls share the server with them.
    const int calls = CallsPerSecond(Seconds(options.Seconds), [&](int caller, int number) {
        callers[caller].Run("UpdateAvatarURL",
                            {{"newAvatarURL", fmt::format("{}/portraits/{}", server.Url(), number)}});
    });

    Chat(members, rounds);
    std::vector<double> delays;
    for (auto& listener : listeners) std::ranges::copy(listener.get(), std::back_inserter(delays));
    const double besidePolls = BesidePollsOfOnePlayer(server.Url(), options);

    return Json::Object({{"players", Players},
                         {"calls_per_s", calls},
                         {"floor_calls_per_s", floor},
                         {"deliveries", delays.size()},
                         {"delivery_p50_ms", Percentile(delays, 50)},
                         {"delivery_p99_ms", Percentile(delays, 99)},
                         {"beside_one_players_polls_call_p50_ms", besidePolls}});
}

}  // namespace Halvex::Bench
