/*
 * Runs the whole game on data damaged at random: stored preferences, title data from the server
 * and level plans. A trial damages sound data, logs the result, launches the game on it and lets
 * it run for a while. Title data and levels are damaged only as far as their reader still accepts
 * them, whereas preferences need not pass any check first. One more test serves fixed title data
 * that hides a tab.
 */
#include "base/Files.h"
#include "content/levels/Maps.h"
#include "endurance/Monkey.h"
#include "endurance/Trial.h"
#include "engine/scene/Scenes.h"
#include "fuzz/damage/Damage.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

constexpr int FramesOfPlay = 240;

/// The whole game on damaged data; the readers alone are the fuzzers' business. The length counts launches.
class DamageTest : public OnlineTest {
protected:
    /// Damaged in as many places as leave it readable.
    template <class Record>
    Record Worn(Json json, int blows) {
        // Each blow hits a copy, which replaces the original only if the strict reader does not
        // throw. A refused blow is spent and not repeated, so 60 blows leave at most 60 changes.
        while (blows-- > 0) {
            try {
                const Json damaged = Damaged(json, Fate);
                FromJson<Record>(damaged, JsonStrictness::Strict);
                json = damaged;
            } catch (const JsonError&) {
            }
        }
        Log::Info("Damaged: {}", json.Compact());
        return FromJson<Record>(json);
    }

    Json DamagedPreference(const Json& value) {
        // Nine strings in ten stay strings with damaged text. The rest, like all other values,
        // become awkward text or a number, so the type may change too.
        if (value.IsString() && !Fate.OneIn(10)) return DamagedText(value.AsString(), Fate);
        return Fate.OneIn(5) ? Json(AwkwardText(Fate)) : Fate.Pick(std::array<Json, 5>{0, -1, INT_MAX, INT_MIN, 0.5});
    }

    void ForEachLaunch(const std::function<void()>& trial) {
        // A failure ends the loop, so the data of the failed launch is the last in the log.
        for (int launch = 1; launch <= Trial::Length(1) && !HasFailure(); ++launch) {
            SCOPED_TRACE(fmt::format("launch {}", launch));
            trial();
            Quit();
        }
    }

    Monkey Player{*this, Trial::Seed()};
    // The complement of the seed gives other rolls than the player's dice get, and the same seed
    // still repeats both.
    Dice Fate{~Trial::Seed()};
};

TEST_F(DamageTest, TheGameCanBePlayedWhateverIsStored) {
    Launch();
    Player.Play(FramesOfPlay);
    // Playing first makes the game store its own keys and values, which the launches below then
    // damage.
    const Json sound = Do("prefs")["prefs"];
    Quit();

    ForEachLaunch([&] {
        Options.Online = Fate.OneIn(3);
        // The keys that are spared get their sound value back, so that damage from earlier
        // launches does not pile up in them.
        for (const auto& [key, value] : sound.AsObject())
            SetPreference(key, Fate.OneIn(2) ? DamagedPreference(value) : value);
        Log::Info("Damaged: {}", Do("prefs").Compact());
        // GoHome launches the game, so the preferences have to be in place before it.
        Player.GoHome();
        Player.Play(FramesOfPlay);
        Player.GoHome();
        // A level number below 1 gives a track only after a restart.
        PressKey("0");
        Player.GoHome();
        Tap("Play");
        EXPECT_TRUE(RunUntil([&] { return State().InProgress; }));
    });
}

TEST_F(DamageTest, TheGameCanBePlayedWhateverTheTitleDataSays) {
    const HalvexTitleData sound = HalvexTitleData::LoadBuiltIn();
    ForEachLaunch([&] {
        auto titleData = Worn<HalvexTitleData>(ToJson(sound), 60);
        // Without this tab there is no home to go to.
        titleData.Features.MajorFeatures.Play = sound.Features.MajorFeatures.Play;
        Server.ServeTitleData(titleData);
        Player.GoHome();
        Player.Play(FramesOfPlay);
        Player.GoHome();
    });
}

TEST_F(DamageTest, TitleDataThatComesAfterTheTabsWereBuiltLeavesNoScrimOverThem) {
    HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
    titleData.Features.MajorFeatures.Settings.ShowInTabMenu = false;
    Server.ServeTitleData(titleData);
    Launch();
    // The taps are the check: a scrim over the tabs would keep them from reaching their controls.
    Tap("SettingsTab");
    Tap("PlayTab");
    Tap("Play");
}

TEST_F(DamageTest, ALevelThatTheReaderAcceptsCanBeBuiltAndRun) {
    Options.Online = false;
    ForEachLaunch([&] {
        TheGame();
        const MapPlan& map = MapPlans().front();
        const std::string file = ReadFile(LevelFile(Fate.Pick(Fate.Pick(MapPlans()).Levels))).value();
        // The one worn level fills every place of the map, so it is met whichever of the map's
        // levels the game opens.
        const std::vector<std::optional<LevelPlan>> levels(map.Levels.size(), Worn<LevelPlan>(Json::Parse(file), 60));
        // Registered before the launch, so that the game builds its map from these levels.
        Scenes::Get().Register(map.SceneName(),
                               [levels](SceneObject& scene) { BuildMapScene(scene, World::Lagoon, levels); });
        Launch();
        Tap("Play");
        // A level may be lost as soon as it begins.
        EXPECT_TRUE(RunUntil([&] {
            const GameState state = State();
            return state.InProgress || state.Failed;
        }));
        RunFrames(FramesOfPlay);
        Screenshot(DataFolder.Path() / "level.png");
    });
}

}  // namespace
}  // namespace Halvex
