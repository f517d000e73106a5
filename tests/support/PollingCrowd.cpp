/*
 * Logs players in on eight threads, then opens a raw connection for each login and sends a poll on
 * it by hand. The polls are then read without blocking, in a loop on one thread, so a large crowd
 * needs no thread per player. A poll gives its answer once and drops its connection.
 */
#include "support/PollingCrowd.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "base/Random.h"
#include "base/Text.h"
#include "client/ApiClient.h"
#include "shared/api/AccountApi.h"
#include "shared/social/SharedMessagingUtils.h"
#include "support/RawConnection.h"

namespace Halvex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::vector<Api::Login> LogIn(const std::string& serverUrl, int players, const std::string& deviceId) {
    constexpr int AtOnce = 8;
    std::mutex mutex;
    std::vector<Api::Login> logins;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < AtOnce; ++worker) {
        // `worker` is copied because the loop changes it while the threads start; the other locals
        // are shared by reference.
        workers.emplace_back([&, worker] {
            ApiClient client(serverUrl);
            client.KeepConnected();
            // The workers stride through the players without overlap: worker 3 takes 3, 11, 19 and
            // so on.
            for (int i = worker; i < players; i += AtOnce) {
                Api::Login login =
                    client.Call(Api::LoginWithDevice{deviceId.empty() ? SecureRandomHex(32) : deviceId, true});
                // The lock covers only the shared vector, so that the logins themselves run side
                // by side.
                const std::scoped_lock lock(mutex);
                logins.push_back(std::move(login));
            }
        });
    }
    // Joins the threads, which must be done with `logins` before it is returned.
    workers.clear();
    return logins;
}

}  // namespace

/// One player's poll, whose connection is closed once it has been answered.
class PollingCrowd::Poll {
public:
    Poll(const std::string& serverUrl, const Api::Login& player) : _connection(serverUrl) {
        const std::string channel = SharedMessagingUtils::GetPersonalChannelID(player.MasterPlayerId);
        const std::string body = ToJson(Api::Poll{.Channels = {channel}, .After = 1}).Compact();
        _connection->Send(fmt::format(
            "POST {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
            Api::OperationPath, Api::Poll::Operation, player.Ticket, body.size(), body));
    }

    /// Once the whole answer has come, and only the first time.
    std::optional<Api::Delivery> Answer() {
        constexpr std::string_view Length = "Content-Length: ";
        if (!_connection) return std::nullopt;
        _received += _connection->ReceivedSoFar();
        const size_t head = _received.find("\r\n\r\n");
        const size_t field = _received.find(Length);
        // Also covers a missing field, since `npos` is greater than `head`.
        if (head == std::string::npos || field > head) return std::nullopt;
        const size_t length = field + Length.size();
        const std::string body = _received.substr(head + 4);
        // The answer may come in pieces: with a length of 120 and 80 bytes of body so far, this
        // gives nothing and the next call reads on.
        if (ParseInt(_received.substr(length, _received.find('\r', length) - length)) != std::ssize(body)) return {};
        _connection.reset();
        return ParseRecord<Api::Delivery>(body);
    }

private:
    std::optional<RawConnection> _connection;
    std::string _received;
};

PollingCrowd::PollingCrowd(const std::string& serverUrl, int players, const std::string& deviceId) {
    // Must come before the polls, as each of them holds a descriptor open.
    AllowConnections(players);
    for (const Api::Login& login : LogIn(serverUrl, players, deviceId)) _polls.emplace_back(serverUrl, login);
}

PollingCrowd::~PollingCrowd() = default;

std::vector<Api::Delivery> PollingCrowd::AnsweredAtOnce() {
    std::vector<Api::Delivery> answers;
    // The first answer has ten seconds to come; each answer then sets the end to two seconds from
    // that moment.
    for (auto quietUntil = Clock::now() + 10s; Clock::now() < quietUntil; std::this_thread::sleep_for(100ms)) {
        for (Poll& poll : _polls) {
            if (std::optional<Api::Delivery> answer = poll.Answer()) {
                answers.push_back(std::move(*answer));
                quietUntil = Clock::now() + 2s;
            }
        }
    }
    return answers;
}

}  // namespace Halvex
