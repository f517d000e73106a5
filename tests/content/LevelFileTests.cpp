/*
 * Loads the level files that ship and then a series of faulty ones. `LoadLevelPlan` reports
 * problems through the log and an empty result, so both tests judge it by the errors a
 * `LogCapture` has gathered.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "content/levels/LevelPlan.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelFiles, AllThatShipAreSound) {
    const LogCapture logged;
    const std::vector<MapPlan> maps = LoadMapPlans();
    for (const MapPlan& map : maps) {
        for (const std::string& level : map.Levels) LoadLevelPlan(LevelFile(level));
    }
    // Without any maps the loop would check nothing and the test would pass.
    EXPECT_FALSE(maps.empty());
    EXPECT_THAT(logged.Errors(), testing::IsEmpty());
}

TEST(LevelFiles, AMistakeIsReportedWithTheFileAndThePlace) {
    // Each case holds one piece and the place its error must name. A good gem goes before it in
    // the file, hence index 1 throughout.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"is": "gat", "at": [0, 9]})", "pieces[1].is"},
        {R"({"is": "gate", "at": [0, 9], "plus": 2, "widht": 4})", "pieces[1].widht"},
        {R"({"is": "gate", "at": [0, 9], "plus": 2, "times": 2})", "pieces[1].plus"},
        {R"({"is": "post"})", "pieces[1].at"},
        {R"({"is": "post", "at": [0, 9], "rows": 0})", "pieces[1].rows"},
        {R"({"is": "pit", "at": [0, 9], "size": [2e9, 8]})", "pieces[1].size"},
        {R"({"is": "gem", "at": [8, 9]})", "pieces[1].at"},
        {R"({"is": "pit", "at": [0, 73]})", "before the finish"},
        {R"({"is": )", "line 1"},
    };
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "faulty.json";

    for (const auto& [piece, place] : cases) {
        const LogCapture logged;
        // Doubled braces are literal ones to `fmt`; the single pair near the end receives the
        // piece.
        ASSERT_TRUE(ReplaceFile(
            file, fmt::format(R"({{"length": 100, "pieces": [{{"is": "gem", "at": [0, 5]}}, {}]}})", piece)));
        EXPECT_FALSE(LoadLevelPlan(file));
        // Exactly one error is allowed, so a mistake must not set off further messages. The
        // capture is new in each round.
        EXPECT_THAT(logged.Errors(), ElementsAre(testing::AllOf(HasSubstr("faulty.json"), HasSubstr(place))));
    }
}

}  // namespace
}  // namespace Halvex
