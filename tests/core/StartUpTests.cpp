/*
 * Runs the game from its first frame to the home screen and checks what loading shows, stores and
 * leaves behind. Tests that change the scenes call TheGame() first, then alter the scene registry,
 * and only then Launch(), because the loading reads the registry on its way. Restarts go through
 * LoadingController, which is itself replaced by a new one each time.
 */
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "core/startup/SceneNames.h"
#include "engine/device/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/loading/UILoadingController.h"

namespace Halvex {
namespace {

using testing::Contains;
using StartUpTest = GameTest;

TEST_F(StartUpTest, TheBarOnlyRisesAndTheLoadingScreenGoes) {
    int shown = 0;
    // The condition also does the checking: it looks at the texts on each call and carries the
    // last percentage in shown, so a lower one fails at once.
    ASSERT_TRUE(RunUntil([&] {
        if (!TheGame().IsLoading()) return true;
        for (const std::string& text : Texts()) {
            if (!text.ends_with('%')) continue;
            EXPECT_GE(std::stoi(text), shown);
            shown = std::stoi(text);
        }
        return false;
    }));
    // Texts are no longer read once loading is over, so the last percentage seen may fall short of
    // 100.
    EXPECT_THAT(shown, testing::AllOf(testing::Ge(95), testing::Le(100)));
    EXPECT_FALSE(Shows("v1.0.0"));
}

TEST_F(StartUpTest, TheFirstStartStoresItsLanguageAndALaterOneAppliesIt) {
    Launch();
    EXPECT_EQ(Preferences::Get().GetString("active_language"), "en");
    SetPreference("active_language", "ja");
    Relaunch();
    EXPECT_EQ(Localization::Get().CurrentLanguage().Code, "ja");
}

TEST_F(StartUpTest, ARestartEndsInThePopupOfItsReasonWithAsManyObjectsAsTheFirstStart) {
    Launch();
    // The same second passes here and after each restart, so that both object counts are taken at
    // the same point.
    RunSeconds(1);
    const int objects = State().Objects;

    // An empty term stands for a reason that shows no popup.
    for (const auto& [reason, term] : {std::pair{ReloadGameReason::DeletedAccount, "new-account-created"},
                                       {ReloadGameReason::RecoveredAccount, "account-recovered"},
                                       {ReloadGameReason::NewUpdate, ""}}) {
        const Ref<LoadingController> old = Service<LoadingController>::Get();
        old->UnloadAllScenesAndRestart(reason);
        // A second request while the first is under way must not start another restart, which
        // would show up in the object count.
        old->UnloadAllScenesAndRestart(reason);
        Launch();
        RunSeconds(1);

        // The reference reads as empty once the old controller is destroyed, which proves it did
        // not survive the restart.
        EXPECT_FALSE(old);
        EXPECT_EQ(State().Objects, objects);
        if (*term) {
            EXPECT_THAT(Texts("GenericPopup"), Contains(Translate(term)));
        } else {
            EXPECT_FALSE(ShowsScreen("GenericPopup"));
        }
    }
}

TEST_F(StartUpTest, FinishesWhenAStepFailsForWantOfItsServices) {
    const ExpectedExceptions expected;
    TheGame();
    // This Main scene builds nothing, so the step that loads it finds none of its services and
    // throws. Loading has to end all the same, but without reporting all scenes as loaded.
    Scenes::Get().Register(SceneNames::Main, [](SceneObject&) {});
    Launch();
    EXPECT_EQ(Logged.Count("LoadMainScene Error In Coroutine = "), 1);
    EXPECT_FALSE(Service<LoadingController>::Get()->AllScenesLoaded());
    EXPECT_FALSE(Shows("v1.0.0"));
}

TEST_F(StartUpTest, PassesOverAUiSceneThatIsMissingOrHasNoCanvas) {
    TheGame();
    // Two different gaps: the store scene does not exist at all, and the events scene loads but
    // holds no canvas. Both are logged and skipped, and unlike a failed Main scene they still
    // count as loaded.
    Scenes::Get().Unregister(UILoadingController::cStoreScene);
    Scenes::Get().Register(UILoadingController::cEventsScene, [](SceneObject&) {});
    Launch();
    EXPECT_TRUE(Logged.Has("No scene with the name 'UIStore' exists"));
    EXPECT_TRUE(Logged.Has("No canvas found in scene UIEvents"));
    EXPECT_TRUE(Service<LoadingController>::Get()->AllScenesLoaded());
}

}  // namespace
}  // namespace Halvex
