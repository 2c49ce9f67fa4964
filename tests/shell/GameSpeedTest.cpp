/*
 * Begins and ends causes on the shared GameSpeed and checks the time scale and frame rate that
 * result. Several causes can be on at once and one of them decides, so the tables list
 * combinations to pin down which one wins. Scale and frame rate are decided separately: a forced
 * update stops time but leaves the power-save frame rate in place.
 */
#include <gmock/gmock.h>

#include "shell/GameSpeed.h"
#include "support/TestEngine.h"

namespace {

using Cause = GameSpeed::Cause;

struct Going {
    std::vector<Cause> causes;
    float slowMotion;
    float scale;
};

class Speeds : public testing::TestWithParam<Going>, protected TestEngine {};

TEST_P(Speeds, FollowTheFirstOfWhatIsGoingOnThatDecides) {
    GameSpeed& speed = GameSpeed::Get();
    speed.SetSlowMotion(GetParam().slowMotion);
    for (Cause cause : GetParam().causes) speed.Begin(cause);
    // Checked before a frame has run, as Begin takes effect at once, and again after two frames.
    EXPECT_FLOAT_EQ(TimeScale(), GetParam().scale);
    RunFrames(2);
    EXPECT_FLOAT_EQ(TimeScale(), GetParam().scale) << "it holds across frames";
}

// Rows that differ by one cause show the order. At slow motion 0.2 a replay runs at 0.2, but with
// fast play added it runs at 1.5, so fast play outranks slow motion, which outranks the replay.
// Giving up the dungeon lifts a forced update from 0 to 0.1, yet has no effect without one.
INSTANTIATE_TEST_SUITE_P(
    Causes, Speeds,
    testing::Values(
        Going{{}, 1, 1}, Going{{Cause::DungeonReplay}, 1, 1.5f}, Going{{Cause::DungeonReplay}, 0.2f, 0.2f},
        Going{{Cause::FastPlay, Cause::DungeonReplay}, 0.2f, 1.5f},
        Going{{Cause::PowerSave, Cause::DungeonReplay}, 1, 0.5f}, Going{{Cause::PowerSave, Cause::FastPlay}, 1, 1.5f},
        Going{{Cause::PowerSave, Cause::FastPlay, Cause::PowerSaveSliding}, 1, 1},
        Going{{Cause::PowerSave, Cause::Tutorial}, 1, 0}, Going{{Cause::FastPlay, Cause::AccountDialog}, 1, 0},
        Going{{Cause::PowerSave, Cause::FastPlay, Cause::ForcedUpdate}, 1, 0},
        Going{{Cause::PowerSave, Cause::OtherDevice}, 1, 0}, Going{{Cause::FastPlay, Cause::AccountDeletion}, 1, 0},
        Going{{Cause::ForcedUpdate, Cause::UpdateGivesUpDungeon, Cause::Tutorial}, 1, 0.1f},
        Going{{Cause::ForcedUpdate, Cause::UpdateGivesUpDungeon, Cause::OtherDevice}, 1, 0},
        Going{{Cause::UpdateGivesUpDungeon, Cause::FastPlay}, 1, 1.5f}));

TEST(GameSpeed, TheFrameRateIsThePowerSaveScreensWhileItShowsElseTheGamesOwn) {
    struct Case {
        std::vector<Cause> causes;
        int frameRate;
    };
    const Case cases[] = {
        {{}, 50},
        {{Cause::FastPlay, Cause::DungeonReplay}, 50},
        {{Cause::PowerSave}, GameSpeed::PowerSaveFrameRate},
        {{Cause::PowerSave, Cause::ForcedUpdate}, GameSpeed::PowerSaveFrameRate},
        {{Cause::PowerSave, Cause::PowerSaveSliding}, GameSpeed::SlidingFrameRate},
        {{Cause::PowerSaveSliding}, GameSpeed::SlidingFrameRate},  // unlocked, until the screen goes
    };
    for (const Case& going : cases) {
        // A new engine for each row keeps the causes of the row before out of it.
        TestEngine test;
        GameSpeed& speed = GameSpeed::Get();
        speed.SetOwnFrameRate(50);
        for (Cause cause : going.causes) speed.Begin(cause);
        test.RunFrames(2);
        EXPECT_EQ(test.engine.frameRate, going.frameRate) << going.causes.size() << " causes";
    }
}

TEST(GameSpeed, EndingOneCauseLeavesTheOthersAndANewSceneStartsFromNothing) {
    TestEngine test;
    test.engine.RegisterScene("Next", [](Object&) {});
    GameSpeed& speed = GameSpeed::Get();
    speed.SetOwnFrameRate(60);
    speed.Begin(Cause::PowerSave);
    speed.Begin(Cause::FastPlay);
    speed.Begin(Cause::Tutorial);
    // Sliding was never begun, so the tutorial must go on holding time at 0.
    speed.End(Cause::PowerSaveSliding);
    EXPECT_EQ(TimeScale(), 0) << "ending what never began lifts nothing";
    speed.End(Cause::Tutorial);
    speed.End(Cause::PowerSave);
    // Fast play is the one cause left, and its 1.5 shows again.
    EXPECT_FLOAT_EQ(TimeScale(), 1.5f);
    // Both are begun so that the scene change has a stopped clock and a lowered frame rate to
    // undo.
    speed.Begin(Cause::PowerSave);
    speed.Begin(Cause::ForcedUpdate);

    test.engine.LoadScene("Next");
    test.RunFrames(1);
    EXPECT_FALSE(speed.IsOn(Cause::ForcedUpdate));
    EXPECT_FALSE(speed.IsOn(Cause::FastPlay));
    EXPECT_EQ(TimeScale(), 1);
    // The game's own rate is not a cause, so the 60 set before the load outlives it.
    EXPECT_EQ(test.engine.frameRate, 60) << "the power-save screen went with its scene";
}

}  // namespace
