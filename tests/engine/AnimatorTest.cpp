/*
 * Plays small rigs through the animator and checks the events raised, the state reached, the place
 * of the parts and the particles drawn. The fixture logs each event key in a list that the tests
 * compare in order. Time passes either by hand through Advance or by running engine frames, which
 * follow the time scale unless the animator is set to real time.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

// The hand stands before its parent, and the swing's events stand out of time order, so the tests
// also cover a rig that isn't written in order.
constexpr const char* Figure = R"({
  "parts": [{"id": "hand", "parent": "arm", "x": 100}, {"id": "arm", "y": 50}],
  "states": {
    "idle": {"length": 1, "loop": true, "events": [[0, "breath"]]},
    "swing": {"length": 0.5, "next": "idle", "events": [[0.5, "end"], [0.3, "strike"]],
              "tracks": {"arm": {"rot": [[0, 0], [0.2, 90, "linear"]]}}},
    "fall": {"length": 0.4, "events": [[0.4, "dead"]]}}})";

struct Animating : testing::Test, TestEngine {
    Animating() {
        animator.SetRig(rig);
        animator.onEvent = [this](const std::string& key) { events.push_back(key); };
    }

    Rig rig = Rig::Parse(*Json::Parse(Figure), Sprite::Find);
    Animator& animator = Root().AddChild("figure").Add<Animator>();
    std::vector<std::string> events;
};

TEST_F(Animating, OneLongStepRaisesEachEventOnceAndFallsIntoTheNextState) {
    animator.Play("swing");
    animator.Advance(1.6f);
    // The step passes 0.3 and 0.5, which leaves 1.1 seconds for the looping idle: one breath on
    // entering at 0 and one at the wrap at 1. The state time keeps counting across the wrap, hence
    // 1.1 and not 0.1.
    EXPECT_THAT(events, ElementsAre("strike", "end", "breath", "breath"));
    EXPECT_TRUE(animator.IsPlaying("idle"));
    EXPECT_NEAR(animator.StateTime(), 1.1, 1e-5);
}

TEST_F(Animating, AHandlerThatChangesTheStateEndsTheOldOne) {
    animator.onEvent = [&](const std::string& key) {
        events.push_back(key);
        if (key == "strike") animator.Play("fall");
    };
    animator.Play("swing");
    animator.Advance(0.9f);
    RunSeconds(2);
    // The swing's end at 0.5 lies within the same step of 0.9, but the handler has left that state
    // at 0.3. The fall neither loops nor names a next state, so it stays and raises its event
    // once.
    EXPECT_THAT(events, ElementsAre("strike", "dead"));
    EXPECT_TRUE(animator.IsPlaying("fall"));
}

TEST_F(Animating, PartsFollowTheirParentsAndBlendOutOfAnInterruptedState) {
    animator.Play("swing");
    animator.Advance(0.25f);
    // Past its last key at 0.2 the arm keeps its 90 degrees, which turn the hand's offset (100, 0)
    // into (0, 100); the arm's own (0, 50) is added.
    EXPECT_LT(glm::distance(animator.PartPosition("hand"), Vec2(0, 150)), 0.01);
    animator.Play("idle");
    // A new state must not make the parts jump: the blend starts from the pose just left and is
    // over after 0.2 seconds.
    EXPECT_LT(glm::distance(animator.PartPosition("hand"), Vec2(0, 150)), 0.01);
    animator.Advance(0.2f);
    EXPECT_LT(glm::distance(animator.PartPosition("hand"), Vec2(100, 50)), 0.01);
}

TEST_F(Animating, RunsOnGameTimeWhileLiveAndRewindsWhenHidden) {
    animator.Play("fall");
    SetTimeScale(0);
    RunFrames(5);
    EXPECT_EQ(animator.StateTime(), 0);
    animator.realTime = true;
    RunFrames(5);
    EXPECT_NEAR(animator.StateTime(), 5 * FrameSeconds, 1e-5);

    animator.SetActive(false);
    animator.SetActive(true);
    RunFrames();
    EXPECT_TRUE(animator.IsPlaying("idle"));
    EXPECT_NEAR(animator.StateTime(), FrameSeconds, 1e-5);
}

TEST_F(Animating, ParticlesShowOnlyDuringTheirLifeAndDrawingChangesNothing) {
    rig = Rig::Parse(*Json::Parse(R"({"length": 2, "emitters": [
        {"sprite": "fx/glow", "start": 0.5, "stop": 1, "rate": 20, "life": 0.3, "speed": 200}]})"),
                     Sprite::Find);
    animator.SetRig(rig);
    engine.screen.pixels = {108, 192};
    Root().Add<Camera>();
    const auto frameAfter = [&](float seconds) {
        animator.Advance(seconds);
        engine.Get<Graphics>().DrawFrame();
        return engine.Get<Graphics>().Frame().pixels;
    };
    const auto empty = frameAfter(0);
    // Particles are born from 0.5 to 1 and live 0.3 seconds: none at 0.45, some at 1.05, and at
    // 1.35 the last has gone.
    EXPECT_TRUE(frameAfter(0.45f) == empty);
    const auto busy = frameAfter(0.6f);
    EXPECT_FALSE(busy == empty);
    EXPECT_TRUE(frameAfter(0) == busy);
    EXPECT_TRUE(frameAfter(0.3f) == empty);
}

}  // namespace
