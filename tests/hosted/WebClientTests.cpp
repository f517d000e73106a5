/*
 * Points a launched game at loopback servers that are not its own and checks where its web client
 * will go, what it refuses and how the rest of the game takes a foreign answer. Fetch turns the
 * callback of Send into a plain value, and the request counters of the two strangers tell a
 * refusal made before contact from one made after it. The last test stands apart and rolls a log
 * file over.
 */
#include "base/Files.h"
#include "hosted/HostedTest.h"
#include "hosted/StrangeServer.h"
#include "hosted/analytics/JsonLinesFile.h"
#include "hosted/connectivity/ConnectivityChecker.h"
#include "hosted/web/WebClient.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

using testing::HasSubstr;

class StrangerTest : public HostedTest {
protected:
    // The answer must not arrive inside Send itself, even for a refused address; it comes while
    // Await runs the game. After a timeout an empty WebResponse stands in, so the caller's checks
    // fail instead of reading an empty optional.
    WebResponse Fetch(HostedServices& game, WebRequest request) {
        std::optional<WebResponse> response;
        game.Web().Send(std::move(request), Into(response));
        EXPECT_FALSE(response);
        EXPECT_TRUE(Await([&] { return response.has_value(); }));
        return response.value_or(WebResponse());
    }

    const StrangeServer Stranger{[](httplib::Server& server) {
        server.Get("/go", [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // Redirects to itself, so that just the client's own limit can end the request.
        server.Get("/loop", [](const auto&, httplib::Response& response) { response.set_redirect("/loop"); });
        server.Get("/page", [](const auto&, httplib::Response& response) { response.body = "welcome"; });
        server.Post(".*", [](const auto&, httplib::Response& response) { response.body = "<html>"; });
    }};
    /// Where the stranger's redirects lead.
    const StrangeServer Bystander{[](httplib::Server& server) {
        server.Get("/page", [](const auto&, httplib::Response& response) { response.body = "welcome"; });
    }};
};

TEST_F(StrangerTest, ARequestStaysOnTheWebAndWithinItsLimits) {
    const std::string secret = "file://" + (Folder.Path() / "secret").string();
    ASSERT_TRUE(ReplaceFile(Folder.Path() / "secret", "hush"));
    HostedServices& game = Launch(Server.Url());
    const std::string stranger = Stranger.Url();
    EXPECT_EQ(Fetch(game, {.Url = stranger + "/go?to=/page"}).Body, "welcome");
    EXPECT_EQ(Fetch(game, {.Url = stranger + "/go?to=" + stranger + "/page"}).Body, "welcome");

    // In the row with "@", the stranger's address is merely the user part of the URL and the host
    // is the bystander. "welcome" has 7 bytes, one more than the 6 allowed.
    for (const auto& [request, error] : std::initializer_list<std::pair<WebRequest, std::string>>{
             {{.Url = secret}, "Unsupported protocol"},
             {{.Url = stranger + "/go?to=" + secret}, "leaves the host"},
             {{.Url = stranger + "/go?to=ftp://127.0.0.1/"}, "leaves the host"},
             {{.Url = stranger + "/go?to=" + Bystander.Url() + "/page"}, "leaves the host"},
             {{.Url = stranger + "/go?to=//" + Bystander.Host() + "/page"}, "leaves the host"},
             {{.Url = stranger + "/go?to=http://" + Stranger.Host() + "@" + Bystander.Host() + "/page"},
              "leaves the host"},
             {{.Url = stranger + "/loop"}, "redirects"},
             {{.Url = stranger + "/page", .MaxBytes = 6}, "too large"},
             {{.Url = stranger + "/missing"}, "404"}}) {
        const WebResponse response = Fetch(game, request);
        EXPECT_THAT(response.Error, HasSubstr(error)) << request.Url;
        EXPECT_EQ(response.Body, "");
    }
    EXPECT_FALSE(Fetch(Launch(""), {.Url = stranger + "/page"}).Succeeded());
    // Zero requests show that a redirect is judged before it is followed.
    EXPECT_EQ(Bystander.Requests(), 0);
}

TEST_F(StrangerTest, AnAddressThatAnotherPlayerChoseIsAskedOfTheServerAlone) {
    HostedServices& game = Launch(Server.Url() + "/");
    const std::string server = Server.Url();
    const std::string port = server.substr(server.rfind(':') + 1);
    // In turn: another port, the server's address as a user name before another host, another
    // scheme, another name for the same machine, and a path without a host.
    for (const std::string& url : {Stranger.Url() + "/page", server + "@" + Stranger.Host() + "/page",
                                   "https://127.0.0.1:" + port + "/portraits/ann", "http://localhost:" + port + "/",
                                   std::string("/portraits/ann")}) {
        EXPECT_THAT(Fetch(game, {.Url = url, .ServerOnly = true}).Error, HasSubstr("not on the server")) << url;
    }
    EXPECT_EQ(Stranger.Requests(), 0);

    // The scheme is matched without regard to case.
    for (const std::string& url : {server + "/portraits/ann", "HTTP://127.0.0.1:" + port + "/portraits/ann"}) {
        EXPECT_THAT(Fetch(game, {.Url = url, .ServerOnly = true}).Body, testing::StartsWith("\x89PNG")) << url;
    }
    // Without ServerOnly the same address is fetched, so the refusals above came from the flag.
    EXPECT_TRUE(Fetch(game, {.Url = Stranger.Url() + "/page"}).Succeeded());
}

TEST_F(StrangerTest, SomethingElseInTheServersPlaceIsAWalledGardenAndAnswersNothing) {
    HostedServices& game = Launch(Stranger.Url());
    const auto checker = game.CreateConnectivityChecker({10, 1, 60});
    checker->Start();
    // Filled by the failure callback alone; a success would leave it empty and time the wait out.
    std::optional<BackendError> error;
    game.Backend().Send(Api::GetTitleData{}, {}, Into(error));

    ASSERT_TRUE(Await([&] { return error && checker->Status() != ConnectivityStatus::PendingCheck; }));
    EXPECT_EQ(checker->Status(), ConnectivityStatus::WalledGarden);
    EXPECT_EQ(error->Code, BackendErrorCode::ConnectionError);
}

// Each entry takes two thirds of the limit, so no two fit together: "b" pushes "a" into the older
// file, then "c" pushes "b" there and "a" is gone.
TEST(JsonLinesFile, AFullFileMakesWayAndOnlyOneOlderIsKept) {
    const TemporaryFolder folder;
    const JsonLinesFile file(folder.Path() / "events.jsonl");
    for (const char letter : {'a', 'b', 'c'})
        ASSERT_TRUE(file.Append(std::string(JsonLinesFile::MaxBytes * 2 / 3, letter)));

    EXPECT_EQ(ReadFile(folder.Path() / "events.jsonl")->at(1), 'c');
    EXPECT_EQ(ReadFile(folder.Path() / "events.jsonl.1")->at(1), 'b');
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace Halvex
