/*
 * Runs an engine inside the test process, one frame at a time and at a fixed step of one over
 * `FrameRate`. Construction goes through the same path as a relaunch, so a test begins with a
 * loaded, woken scene. Time passes only when a test runs frames.
 */
#include "support/EngineTest.h"

#include "engine/device/Input.h"
#include "engine/scene/Scenes.h"

namespace Halvex {
namespace {

constexpr const char* SceneName = "TestScene";

}  // namespace

EngineTest::EngineTest() {
    Options.DataFolder = DataFolder.Path();
    Relaunch();
}

EngineTest::~EngineTest() = default;

void EngineTest::Quit() {
    _engine.reset();
}

void EngineTest::Relaunch() {
    // The old engine is destroyed before the next is built, so two never exist at once on one data
    // folder.
    Quit();
    _engine = std::make_unique<Engine>(Options);

    Scenes& scenes = Scenes::Get();
    scenes.Register(SceneName, [](SceneObject&) {});
    scenes.Load(SceneName);
    scenes.WakeLoaded();
    _scene = scenes.Find(SceneName);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine->RunFrame(1.0 / FrameRate, false);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * FrameRate)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * FrameRate) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::DrawFrame() {
    _engine->RunFrame(1.0 / FrameRate, true);
}

void EngineTest::Tap(Vec2 position) {
    Input::Get().QueuePress(position);
    RunFrames();
    Input::Get().QueueRelease();
    RunFrames();
}

}  // namespace Halvex
