#pragma once

#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Halvex {

/// A headless engine without the game, on a fresh data folder, with one empty scene to build in.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine, as closing the game would.
    void Quit();
    /// A new engine with the current `Options`, on the same data folder.
    void Relaunch();

    Engine& TheEngine() { return *_engine; }
    SceneObject& Scene() { return *_scene; }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition does not come true within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// One frame that also draws into the window.
    void DrawFrame();
    /// A press, a frame, a release and a frame. Pixels count from the bottom left.
    void Tap(Vec2 position);

    LogCapture Logged;
    TemporaryFolder DataFolder;
    EngineOptions Options;
    int FrameRate = 60;

private:
    std::unique_ptr<Engine> _engine;
    Ref<SceneObject> _scene;
};

}  // namespace Halvex
