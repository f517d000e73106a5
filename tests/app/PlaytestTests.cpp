/*
 * Drives the game by playtest commands and checks the answers, the pointer, the feedback lists and
 * the stored preferences. Most of it runs on the game inside the test's own process; the
 * preferences test starts separate processes, since it has to kill one.
 */
#include "engine/audio/Audio.h"
#include "engine/device/Haptics.h"
#include "engine/device/Input.h"
#include "engine/render/Bitmap.h"
#include "support/GameTest.h"
#include "support/PlaytestProcess.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, AFaultyCommandIsRefusedAndChangesNothing) {
    // The numbers fail by range as well as by form: 3000000000 is above the largest signed 32-bit
    // integer, 2147483647.
    for (const char* command :
         {"dance", "frames", "frames -1", "frames 1.5", "frames 1 2", "rate 0", "tap 10", "tap nan 1", "down 1 2 3",
          "up 1", "key F1", "type hello", "type \"nobody listens\"", "set level", "set level true",
          "set level 3000000000", "set level 1e99", "shot /no/such/folder/shot.png"}) {
        const Json answer = Ask(command);
        EXPECT_EQ(answer["ok"], Json(false)) << command;
        EXPECT_TRUE(answer["error"].IsString()) << command;
    }
    EXPECT_EQ(Do("prefs")["prefs"], Json::Object());
    EXPECT_TRUE(State().Loading);
}

TEST_F(PlaytestTest, PositionsCountFromTheTopLeftOfAScreenshot) {
    Options.WindowSize = {200, 300};
    Press({20, 100});
    RunFrames();
    EXPECT_TRUE(Input::Get().PointerPressed());
    // The game counts y from the bottom: 300 high less 100 from the top is 200.
    EXPECT_EQ(Input::Get().PointerPosition(), Vec2(20, 200));

    const std::filesystem::path file = DataFolder.Path() / "a shot.png";
    Screenshot(file);
    const Bitmap shot = Bitmap::Load(file).value();
    EXPECT_EQ(glm::ivec2(shot.Width(), shot.Height()), Options.WindowSize);
}

TEST_F(PlaytestTest, FeedbackReportsOnceWhatCouldBeHeardAndFelt) {
    TheGame();
    PlaySound("GenericOK", 1, 0.5f);
    Haptics::Get().Play(HapticKind::HeavyImpact);
    Audio::Get().SetListenerVolume(0);
    // Played with the listener at volume 0, so it must be missing from the sounds taken below.
    PlaySound("GenericClick");

    EXPECT_THAT(TakeSounds(), ElementsAre("GenericOK"));
    EXPECT_THAT(TakeHaptics(), ElementsAre("HeavyImpact"));
    // The first take emptied the list.
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(PlaytestTest, PreferencesKeepTheirKindsThroughAKill) {
    // 2.0 must not come back as a whole number, nor may the double space or the line break be
    // lost.
    const Json written = Json::Object({{"count", 3}, {"ratio", 2.0}, {"words", "two  words\n"}});
    PlaytestProcess first(DataFolder.Path());
    for (const auto& [key, value] : written.AsObject()) first.SetPreference(key, value);
    first.Kill();

    EXPECT_EQ(PlaytestProcess(DataFolder.Path()).Do("prefs")["prefs"], written);
}

}  // namespace
}  // namespace Halvex
