#include <sanitizer/allocator_interface.h>

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "endurance/Trial.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "gameplay/run/GameController.h"
#include "support/GameTest.h"
#include "support/Routes.h"

namespace Halvex {
namespace {

constexpr double SecondsToSettle = 3;
/// Lists keep the capacity that they once needed, and the graphics driver has caches of its own.
constexpr size_t SpareBytes = 256 * 1024;
constexpr int ExtraRounds = 6;

/// The first time round fills the caches; after that nothing may grow.
class LeakTest : public GameTest {
protected:
    struct Holdings {
        int Objects = 0;
        int GpuObjects = 0;
        size_t Bytes = 0;
    };

    static void Draw() { Renderer::Get().Screenshot(Edges::Plain); }

    Holdings Measure() {
        Launch();
        RunSeconds(SecondsToSettle);
        Draw();
        Logged.Clear();
        Do("log");
        Do("feedback");
        const Holdings held{State().Objects, Gpu::Get().LiveObjects(), __sanitizer_get_current_allocated_bytes()};
        fmt::print("{} objects, {} GL objects, {} bytes\n", held.Objects, held.GpuObjects, held.Bytes);
        return held;
    }

    /// On a busy machine some megabytes are now and then freed a round late, whereas a leak shows in every round.
    static void ExpectNoGrowth(const Holdings& before, const std::function<Holdings()>& round) {
        Holdings after = round();
        for (int extra = 0; extra < ExtraRounds && after.Bytes >= before.Bytes + SpareBytes; ++extra) after = round();
        EXPECT_EQ(after.Objects, before.Objects);
        EXPECT_EQ(after.GpuObjects, before.GpuObjects);
        EXPECT_LT(after.Bytes, before.Bytes + SpareBytes);
    }
};

// The length counts levels, back from the last, so that even the short form changes maps.
TEST_F(LeakTest, ASecondPassThroughTheLevelsLeavesNothingBehind) {
    const int last = ShippedLevelCount();
    const int first = std::max(1, last + 1 - Trial::Length(1));
    const auto pass = [&] {
        for (int level = first; level <= last; ++level) {
            PlayRoute(*this, RouteThrough(level));
            Draw();
            Tap("Continue");
            Launch();
        }
        Service<GameController>::Get()->SetLevelAndRestart(first);
        return Measure();
    };
    SetPreference("level", first);
    SetFrameRate(RouteFrameRate);
    Measure();

    const Holdings before = pass();
    ExpectNoGrowth(before, pass);
}

// The length counts restarts.
TEST_F(LeakTest, RestartsLeaveNothingBehind) {
    const auto restart = [&] {
        Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::None);
        return Measure();
    };
    Measure();

    const Holdings before = restart();
    for (int restarts = 0; restarts < Trial::Length(1); ++restarts) ExpectNoGrowth(before, restart);
}

}  // namespace
}  // namespace Halvex
