/*
 * Runs coroutine tasks, delayed calls and tweens on a test engine, frame by frame, and checks what
 * they left behind. Actor's tasks append a mark to a trace at each step, and a scope guard appends
 * "|" when a task's frame is destroyed, so one string shows both how far a task came and when it
 * ended. The tween tests reuse the same fixture and read the object's position and scale instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "support/TestEngine.h"

namespace {

struct Actor : Component {
    TaskOf<int> Answer() {
        co_await Seconds(0.1f);
        co_return 7;
    }
    Task Ask() {
        // A local of the coroutine, so it runs when the task finishes and also when a waiting task
        // is destroyed.
        const ScopeGuard guard([this] { trace += "|"; });
        trace += "a";
        const int answer = co_await Answer();
        trace += std::to_string(answer);
        co_await RealSeconds(0.1f);
        trace += "z";
    }
    Task Replay(int runsLeft) {
        const ScopeGuard guard([this] { trace += "|"; });
        co_await NextFrame();
        // Stopping comes before starting, or the new run would be stopped with the old one. The
        // body still runs on to its next wait, which is how the number gets into the trace.
        StopAllTasks();
        if (runsLeft > 0) StartTask(Replay(runsLeft - 1));
        trace += std::to_string(runsLeft);
        // The condition already holds, so only the stop can keep "never" out of the trace.
        co_await Until([] { return true; });
        trace += "never";
    }
    Task Throw() {
        co_await NextFrame();
        throw std::runtime_error("expected by the test");
    }
    Task AwaitThrow() {
        co_await Throw();
        trace += "never";
    }

    std::string trace;
};

struct TaskTest : testing::Test {
    // Declared first, because the object and the actor below are made inside this engine.
    TestEngine test;
    Object& object = test.Root().AddChild("actor");
    Actor& actor = object.Add<Actor>();
};

TEST_F(TaskTest, RunsAtOnceAndWaitsOnTheRightClock) {
    actor.StartTask(actor.Ask());
    test.RunFrames(4);
    EXPECT_EQ(actor.trace, "a");
    SetTimeScale(0);
    test.RunFrames(20);
    EXPECT_EQ(actor.trace, "a");
    SetTimeScale(1);
    // Four frames and this one make up the 0.1 s; the twenty at time scale 0 added nothing.
    test.RunFrames(1);
    EXPECT_EQ(actor.trace, "a7");
    SetTimeScale(0);
    test.RunFrames(5);
    EXPECT_EQ(actor.trace, "a7z|");
}

TEST_F(TaskTest, StopsByNameOrByHidingButAsyncGoesOn) {
    actor.StartTask("one", actor.Ask());
    actor.StartTask("two", actor.Ask());
    actor.StartAsync(actor.Ask());
    actor.StopTask("one");
    EXPECT_EQ(actor.trace, "aaa|");
    object.SetActive(false);
    // Started on a hidden object, this one adds no fourth "a". The last "7z|" comes from the async
    // task.
    actor.StartTask(actor.Ask());
    test.RunSeconds(1);
    EXPECT_EQ(actor.trace, "aaa||7z|");
}

TEST_F(TaskTest, ATaskThatStopsItselfEndsAtItsNextWait) {
    actor.StartTask(actor.Replay(2));
    test.RunFrames(10);
    EXPECT_EQ(actor.trace, "2|1|0|");
}

TEST_F(TaskTest, AnExceptionEndsTheChainAndNothingElse) {
    test.expectedExceptions = 1;
    actor.StartTask(actor.AwaitThrow());
    actor.StartTask(actor.Ask());
    test.RunSeconds(1);
    EXPECT_EQ(actor.trace, "a7z|");
}

TEST_F(TaskTest, DelayedCallsOutliveHidingButNotDestruction) {
    std::string made;
    for (const char* name : {"kept", "cancelled"}) actor.CallLater(name, 0.1f, [&made, name] { made += name; });
    actor.CallLater("late", 0.5f, [&made] { made += "late"; });
    actor.CancelCall("cancelled");
    object.SetActive(false);
    test.RunSeconds(0.2f);
    object.Destroy();
    test.RunSeconds(1);
    EXPECT_EQ(made, "kept");
}

using TweenTest = TaskTest;

TEST_F(TweenTest, StartsFromWhereTheValueIsAfterTheDelayAndGoesOnWhileHidden) {
    int completed = 0;
    tween::MoveX(object, 10, 0.2f).After(0.1f).OnComplete([&] { ++completed; });
    object.SetX(2);
    object.SetActive(false);
    test.RunSeconds(0.2f);
    // Halfway through the move from 2 to 10 the value is 8, not 6: the default ease covers three
    // quarters of the way in half the time.
    EXPECT_NEAR(object.X(), 8, 0.01f);
    test.RunSeconds(1);
    EXPECT_EQ(object.X(), 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndsUncompletedWhenKilledOrItsTargetDies) {
    Object& doomed = test.Root().AddChild("doomed");
    for (Object* target : {&object, &doomed})
        tween::Scale(*target, 3, 0.2f).With(Ease::Linear).OnComplete([] { FAIL(); });
    test.RunSeconds(0.1f);
    tween::Kill(object);
    doomed.Destroy();
    test.RunSeconds(1);
    // Killed halfway from 1 to 3, the scale stays at 2.
    EXPECT_NEAR(object.scale.x, 2, 0.01f);
}

TEST_F(TweenTest, APunchLeavesOtherMovesIntact) {
    tween::PunchPosition(object, {0, 5}, 0.3f);
    test.RunFrames(2);
    EXPECT_GT(object.Position().y, 2);
    // Added in mid-punch. Ending at 100 shows that the punch takes back its own share and does not
    // restore a saved position.
    object.place.offset.y += 100;
    test.RunSeconds(1);
    EXPECT_NEAR(object.Position().y, 100, 0.001f);
}

}  // namespace
