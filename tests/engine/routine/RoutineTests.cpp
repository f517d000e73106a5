/*
 * Runs coroutines one simulated frame at a time and reads their behaviour from two traces: a
 * string that gathers letters in the order the routines resume, and counters they raise.
 * RunAndReport adds a dot for a routine that completes and the exception's text for one that
 * fails, so one comparison shows both order and outcome. The routines keep references to the
 * string and the counters, which must therefore outlive them.
 */
#include "engine/routine/Pending.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

class Worker : public Component {
public:
    Routine CountRoutine(int& count) {
        while (true) {
            // Counting comes before the wait, so starting the routine already gives 1.
            count += _step;
            co_await NextFrame();
        }
    }

    Routine RequestRoutine(Action<int>& answer, int& result) {
        Pending request;
        answer = request.EndsWith([this, &result](int value) { result = value * _step; });
        co_await request;
        // Adds one after the wait, so that an answer of 10 ends as 11 only if the routine has
        // resumed.
        ++result;
    }

private:
    int _step = 1;
};

Routine Append(std::string& story, char letter, Wait wait) {
    co_await wait;
    story += letter;
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("!");
}

class RoutineTest : public EngineTest {
protected:
    Worker& AddWorker() { return Scene().AddChild("worker").Add<Worker>(); }

    void RunAndReport(Routine routine) {
        RunRoutine(Scene(), std::move(routine), {&Scene(), [this] { Story += '.'; }},
                   {&Scene(), [this](const std::exception& error) { Story += error.what(); }});
    }

    std::string Story;
};

TEST_F(RoutineTest, WaitsEndOnTheirFrame) {
    RunAndReport(AllOf(RoutineList(Append(Story, 's', Seconds(0.5f)), Append(Story, 'e', EndOfFrame()),
                                   Append(Story, 'f', NextFrame()))));
    RunFrames();
    EXPECT_EQ(Story, "fe");
    // With 1 + 28 frames run, half a second is one frame short of its 30.
    RunFrames(28);
    EXPECT_EQ(Story, "fe");
    RunFrames();
    EXPECT_EQ(Story, "fes");
    // AllOf completes a frame after its last member.
    RunFrames();
    EXPECT_EQ(Story, "fes.");
}

TEST_F(RoutineTest, AFailureSkipsTheRestAndReachesOnlyTheErrorHandler) {
    RunAndReport(InSequence(RoutineList(Append(Story, 'a', NextFrame()), Fail(), Append(Story, 'b', NextFrame()))));
    RunAndReport(AllOf(RoutineList(Fail(), Append(Story, 'c', Frames(8)))));
    RunFrames(20);
    EXPECT_EQ(Story, "a!!");
}

TEST_F(RoutineTest, NeverResumesForAnOwnerThatIsGoneOrSwitchedOff) {
    int own = 0, free = 0, awaited = 0;
    Worker& worker = AddWorker();
    worker.StartRoutine(worker.CountRoutine(own));
    RunRoutine(worker, worker.CountRoutine(free));
    RunAndReport(InSequence(RoutineList(worker.CountRoutine(awaited))));

    worker.Object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(free, 3);

    worker.Object().Destroy();
    RunFrames(5);
    // Destruction takes effect when the frame ends, which leaves the routine one more turn: 3
    // becomes 4.
    EXPECT_EQ(free, 4);
    EXPECT_EQ(awaited, 4);
    EXPECT_THAT(Story, testing::HasSubstr("has been destroyed"));
}

TEST_F(RoutineTest, AnAnswerEndsTheWaitButGoesNowhereAfterTheOwnersDeath) {
    Action<int> inTime, late;
    int first = 0, second = 0;
    Worker& worker = AddWorker();
    RunRoutine(worker, worker.RequestRoutine(inTime, first));
    RunRoutine(worker, worker.RequestRoutine(late, second));
    RunFrames(3);
    inTime(10);
    worker.Object().Destroy();
    RunFrames();
    late(10);
    RunFrames();
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace Halvex
