#pragma once

#include <string_view>

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/run/GameController.h"
#include "support/GameTest.h"

namespace Halvex {

/// The whole game, with a level of the test's own in the place of every level that ships.
class RunTest : public GameTest {
protected:
    /// Where a finger is well clear of every control.
    static constexpr Vec2 Thumb{270, 700};

    /// `pieces` is the inside of a level file's list.
    void UseLevel(std::string_view pieces, int crowd = 3, int length = 90);
    /// `UseLevel`, and then start-up.
    void LaunchLevel(std::string_view pieces, int crowd = 3, int length = 90);

    /// Holds the joystick at that share of full lock.
    void Steer(float horizontal);
    /// Until the anchor has come that far, or the run is over.
    void RunTo(float z);
    void RunToTheEnd();

    static GameController& Run() { return *Service<GameController>::Get(); }
    static SceneObject& LevelObject();
    /// Those in the active level, shown or not.
    template <class T>
    static std::vector<T*> All() {
        return LevelObject().GetAllInChildren<T>(Among::All);
    }
    static Character& Runner(size_t poolIndex);
};

}  // namespace Halvex
