#include "base/Files.h"
#include "base/Text.h"
#include "core/Service.h"
#include "gameplay/run/GameController.h"
#include "shared/api/BackendApi.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public OnlineTest {
protected:
    std::vector<Json> Lines(const std::string& file) {
        std::vector<Json> lines;
        for (const std::string& line : Split(Trim(*ReadFile(DataFolder.Path() / "analytics" / file)), '\n'))
            lines.push_back(Json::Parse(line));
        return lines;
    }

    /// Each line's members of those names, joined.
    std::vector<std::string> Summaries(const std::string& file, std::initializer_list<const char*> keys) {
        std::vector<std::string> summaries;
        for (const Json& line : Lines(file)) {
            std::vector<std::string> values;
            for (const char* key : keys) {
                if (line[key].IsString()) values.push_back(line[key].AsString());
            }
            summaries.push_back(Join(values, " "));
        }
        return summaries;
    }
};

TEST_F(AnalyticsTest, ALevelFailedAndThenWonReachesEveryService) {
    Options.Online = false;
    Launch();
    ASSERT_TRUE(AwaitLog("first successful API call"));
    Tap("Play");
    Service<GameController>::Get()->FailedLevel();
    Tap("Retry");
    Tap("Play");
    Service<GameController>::Get()->LevelComplete();
    Tap("Continue");
    Tap("Play");

    std::vector<std::string> streamed;
    for (const Json& line : Lines("stream.jsonl")) {
        const Json& record = line["data"];
        streamed.push_back(record["Event Name"].AsString() + " " + record["Properties"]["Fails On Level"].Compact());
    }
    EXPECT_THAT(streamed, ElementsAre("Load Start null", "Load End 0", "Level Begin 0", "Level Failed 1",
                                      "Level Retry 1", "Level Begin 1", "Level Complete 1", "Level Begin 0"));
    EXPECT_EQ(Lines("product.jsonl").back()["properties"]["Level"], Json("2"));
    EXPECT_THAT(Summaries("telemetry.jsonl", {"status", "level"}),
                ElementsAre("", "Start Level-1", "Fail Level-1", "Start Level-1", "Complete Level-1", "Start Level-2"));
    EXPECT_THAT(Summaries("publisher.jsonl", {"event"}),
                ElementsAre("gameStarted", "gameFinished", "gameStarted", "gameStarted"));

    RemotePlayer self = Self();
    Api::PlayerActivity activity;
    ASSERT_TRUE(Await([&] { return (activity = self.Call(Api::GetActivity{})).Statistics["level"] == 2; }));
    const auto failed = std::ranges::find(activity.Events, "level_failed", &Api::PlayerEvent::Name);
    ASSERT_NE(failed, activity.Events.end());
    EXPECT_EQ(failed->Body["FailsOnLevel"], Json(1));
}

}  // namespace
}  // namespace Halvex
