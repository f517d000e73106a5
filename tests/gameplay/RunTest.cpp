/*
 * Puts one level described by the test into every map's scene and gives the tests their steps for
 * steering and running. UseLevel() registers the scenes, Launch() then starts the game on them,
 * and the run helpers advance frames until their condition holds. RunTo() also ends when the run
 * does, so a caller that needs the distance has to check it.
 */
#include "gameplay/RunTest.h"

#include "content/levels/Maps.h"
#include "engine/scene/Scenes.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelController.h"

namespace Halvex {

void RunTest::UseLevel(std::string_view pieces, int crowd, int length) {
    const std::string text = fmt::format(R"({{"length": {}, "crowd": {}, "pieces": [{}]}})", length, crowd, pieces);
    const auto plan = FromJson<LevelPlan>(Json::Parse(text), JsonStrictness::Strict);

    TheGame();
    for (const MapPlan& map : MapPlans()) {
        const std::vector<std::optional<LevelPlan>> levels(map.Levels.size(), plan);
        Scenes::Get().Register(map.SceneName(),
                               [levels](SceneObject& scene) { BuildMapScene(scene, World::Lagoon, levels); });
    }
}

void RunTest::LaunchLevel(std::string_view pieces, int crowd, int length) {
    UseLevel(pieces, crowd, length);
    Launch();
}

void RunTest::Steer(float horizontal) {
    Release();
    Press(Thumb);
    // A finger that was already down takes one frame more, so that the release is seen before the
    // new press.
    RunFrames(InputHandler::IsTouching() ? 2 : 1);
    Move(Thumb + Vec2(horizontal * XYInputHandler::Radius, 0));
}

void RunTest::RunTo(float z) {
    ASSERT_TRUE(RunUntil([&] { return !Run().IsAdvancing() || State().Anchor.z >= z; }));
}

void RunTest::RunToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return !Run().IsAdvancing(); }));
}

SceneObject& RunTest::LevelObject() {
    return Service<LevelController>::Get()->ActiveLevel()->Object();
}

Character& RunTest::Runner(size_t poolIndex) {
    return Service<AIManager>::Get()->AIControllers().at(poolIndex)->Character();
}

}  // namespace Halvex
