// The server's requests. An input is [player, operation, body], in which "$NAME" stands for an id that the server made.
#include <map>

#include "base/Text.h"
#include "fuzz/Fuzzer.h"
#include "server/core/Dispatcher.h"
#include "shared/social/SharedMessagingUtils.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

/// Requests build on each other, until they have left too little of the players to be worth asking about.
constexpr int RequestsToAServer = 400;

/// A server on which Ann has a clan, an invite and her friend Bob, and Cy has asked to be her friend too.
class Neighbourhood {
public:
    // The order matters: each step uses ids that an earlier one stored. The players come first,
    // then the friendship, and the chat channel is computed from the ids of Ann and Bob.
    Neighbourhood() {
        _server.StopWaiting();
        for (const char* player : {"ann", "bob", "cy"}) SetUp(player);
        Run("ann", "SendFriendRequest", R"({"friendBackendId": "$bob"})");
        Run("bob", "AcceptFriendRequest", R"({"friendBackendId": "$ann"})");
        Run("cy", "SendFriendRequest", R"({"friendBackendId": "$ann"})");
        _ids["$chat"] = SharedMessagingUtils::GetFriendChannelID(_ids["$ann"], _ids["$bob"]);
        _ids["$clan"] =
            Run("ann", "ClanCreated", R"({"clanName": "Runners", "description": "Run!"})")["data"].AsString();
        for (const std::string provider : {"Facebook", "Google"}) {
            const std::string identity = fmt::format(R"({{"provider": "{}", "name": "Ann", "secret": "s"}})", provider);
            _ids["$" + provider] = Ask("ann", "LoginAsTestIdentity", identity)["token"].AsString();
        }
        _ids["$invite"] =
            Ask("ann", "CreateInvite", R"({"channel": "mail", "parameters": {"player_id": "$ann"}})")["url"].AsString();
    }

    Json Ask(const std::string& player, const std::string& operation, std::string body) {
        // Puts real ids in place of the names known so far. In SetUp, "$ann" in the referral
        // becomes Ann's master id, because the login just before has stored it. A name that is not
        // yet known stays in the body as it is.
        for (const auto& [name, id] : _ids) body = ReplaceAll(body, name, id);
        // A player without a ticket, such as one who is just logging in or whom the input made up,
        // sends an empty one.
        const Server::HttpResponse response =
            _server.Handle({true, "/api/" + operation, "Bearer " + _tickets[player], body});
        const std::optional<Json> answer = Json::TryParse(response.Body);
        // Refusals below 500 pass. Expect does not return when the claim fails, so the answer
        // below is there to be read.
        Expect(response.Status < 500 && answer, "every request gets a JSON answer or a refusal");
        return *answer;
    }

    // The response is ignored, as a page need not be JSON; only an exception or a crash would
    // show.
    void Fetch(const std::string& path) { _server.Handle({.IsPost = false, .Path = path}); }

private:
    void SetUp(const std::string& player) {
        const Json login =
            Ask(player, "LoginWithDevice", fmt::format(R"({{"deviceId": "{}", "createAccount": true}})", player));
        _tickets[player] = login["ticket"].AsString();
        _ids["$" + player] = login["masterPlayerId"].AsString();
        _ids["$title-" + player] = login["titlePlayerId"].AsString();
        Run(player, "NewPlayerInitialize", "{}");
        Ask(player, "AddReferralIdentity",
            fmt::format(
                R"({{"installId": "{0}", "identity": {{"providerId": "gamebackend", "userId": "${0}", "accessToken": "t"}}}})",
                player));
    }

    // Gives the function's envelope, from which the constructor reads "data".
    Json Run(const std::string& player, std::string_view function, std::string_view arguments) {
        return Ask(player, "ExecuteFunction",
                   fmt::format(R"({{"name": "{}", "arguments": {}}})", function, arguments))["result"];
    }

    // Declared before the server, so that the folder exists when the server starts and is removed
    // only after the server is gone.
    TemporaryFolder _folder;
    Server::Dispatcher _server{{.DataFolder = _folder.Path(), .Url = "http://127.0.0.1"}};
    std::map<std::string, std::string> _tickets;
    std::map<std::string, std::string> _ids;
};

}  // namespace

void Fuzz(std::string_view text) {
    static std::optional<Neighbourhood> neighbourhood;
    static int requests = 0;

    const Json::Items request = Json::Parse(text).AsArray();
    // One item is a path to fetch, three are a call. Other sizes are dropped without counting as a
    // request.
    if (request.size() != 1 && request.size() != 3) return;
    // Builds a new server at requests 0, 400, 800 and so on. In between the state is kept, so a
    // finding can depend on the inputs before it.
    if (requests++ % RequestsToAServer == 0) {
        try {
            neighbourhood.emplace();
        } catch (const JsonError& error) {
            // Left alone, the error would pass for a refused input, and a broken setup would go
            // unnoticed.
            Expect(false, error.what());
        }
    }
    if (request.size() == 1) return neighbourhood->Fetch(request[0].AsString());
    neighbourhood->Ask(request[0].AsString(), request[1].AsString(), request[2].Compact());
}

}  // namespace Halvex
