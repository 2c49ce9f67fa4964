/*
 * Puts one widget at a time on a shared object, runs game time, and checks counters, scale,
 * position or text. The times are picked to fall between two events, so they depend on the
 * widgets' own delays. Several tests hide and show the object midway, since a widget must neither
 * carry on an old hold or timer nor refuse the next one.
 */
#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/widgets/Ctr_MoveTweenObj.h"
#include "shell/widgets/CustomBtnClick.h"
#include "shell/widgets/EventRelays.h"
#include "shell/widgets/HoldRepeat.h"
#include "shell/widgets/ImgNumFont_Mgr.h"
#include "shell/widgets/TextAniCtr.h"
#include "support/TestEngine.h"

namespace {

class Widgets : public testing::Test, protected TestEngine {
protected:
    // The step refuses, without counting, once the limit is reached, which is how a hold learns
    // that it cannot go on. Both counters are shared by all holds of a test.
    HoldRepeat::Hold CountingHold(int affordable = 1000) {
        return {.step = [this, affordable] { return steps < affordable && ++steps; },
                .release = [this] { ++releases; }};
    }

    Object& object = Root().AddChild("Widget");
    int steps = 0, releases = 0;
};

TEST_F(Widgets, HoldStepsAtOncePausesThenRepeatsUntilItCannot) {
    auto& hold = object.Add<HoldRepeat>();
    hold.Begin(CountingHold(4));
    // Begun while the first is held, this one must be ignored: its limit of 1000 would let the
    // count pass 4.
    hold.Begin(CountingHold());
    RunSeconds(0.3f);
    EXPECT_EQ(steps, 1);
    RunSeconds(0.4f);
    // The first step came at once and the pause outlasted 0.3 seconds. By 0.7 the repeats have
    // reached 4, and the refused fifth step has ended the hold with a single release.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(hold.IsHeld());
}

TEST_F(Widgets, HidingEndsAHoldAndTheNextPressWorks) {
    auto& hold = object.Add<HoldRepeat>();
    hold.Begin(CountingHold());
    object.SetActive(false);
    EXPECT_EQ(releases, 1);
    object.SetActive(true);
    hold.Begin(CountingHold());
    EXPECT_EQ(steps, 2);
}

TEST_F(Widgets, AQuickSecondTapDoesNotRollOverAResultThatStops) {
    auto& hold = object.Add<HoldRepeat>();
    HoldRepeat::Hold lucky = CountingHold();
    // This hold wants to stop after the wait. The second press comes three frames after the
    // release, still within that wait, so it adds neither a step nor a release.
    lucky.stopsAfterWait = [] { return true; };
    hold.Begin(lucky);
    hold.End();
    RunFrames(3);
    hold.Begin(lucky);
    RunSeconds(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, AButtonDisabledUnderTheFingerComesBackUp) {
    auto& button = object.Add<Button>();
    auto& feel = object.Add<CustomBtnClick>();
    object.scale = Vec2(2);
    // With time stopped, the press must still animate, so it cannot depend on the time scale.
    SetTimeScale(0);
    RunFrames();
    feel.OnPress();
    RunSeconds(0.2f);
    // The press shrinks the object relative to its own scale: 2 times 0.82 is 1.64.
    EXPECT_FLOAT_EQ(object.scale.x, 2 * 0.82f);
    button.interactable = false;
    // The button is already disabled, yet the release must bring the scale back to 2, and the next
    // press must not shrink it.
    feel.OnRelease();
    RunSeconds(0.3f);
    feel.OnPress();
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(object.scale.x, 2);
}

TEST_F(Widgets, RelaysActOnceForEachShowing) {
    int shown = 0, timedOut = 0;
    object.Add<CustomActiveEvent>().EnableEvent = [&] { ++shown; };
    object.Add<AutoDisable_N_AniEvent>(1.f).CallBack_Disable = [&] { ++timedOut; };
    RunSeconds(0.8f);
    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(0.8f);
    // The two stretches add up to 1.6 seconds, more than the limit of 1, but the second showing
    // started the timer anew. Hiding by hand does not count as a timeout.
    EXPECT_TRUE(object.IsActive());
    RunSeconds(0.4f);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(timedOut, 1);
}

TEST_F(Widgets, AMoverFliesAtItsSpeedAfterItsDelay) {
    object.SetActive(false);
    auto& mover = object.Add<Ctr_MoveTweenObj>();
    mover.isSpeedBase = true;
    // With isSpeedBase on, this is a speed: 200 units at 100 a second take 2 seconds. After the
    // delay of 0.5 the object is halfway at 1.5 and done at 2.5.
    mover.MoveTime = mover.MoveTimeMax = 100;
    mover.MoveStartDelay = 0.5f;
    mover.Event_EndMove = [&] { object.SetActive(false); };
    mover.DoMoveObj(200, 0, 0);
    RunSeconds(1.5f);
    EXPECT_NEAR(object.X(), 100, 5);
    RunSeconds(1.1f);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Widgets, TypingEnlargesTheNewestCharacter) {
    auto& label = object.Add<Label>("", TextStyle{.size = 30});
    object.Add<TextAniCtr>().SetAniText("가b", 6, 0.1f);
    // The first character is there as soon as SetAniText returns, before a frame has run. The
    // newest one is 30 plus 6 in size, and "가" counts as one character despite its three bytes.
    std::vector<std::string> seen{label.Text()};
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        if (label.Text() != seen.back()) seen.push_back(label.Text());
    }
    EXPECT_THAT(seen, testing::ElementsAre("<size=36>가</size>", "가<size=36>b</size>", "가b"));
}

TEST_F(Widgets, SpriteNumbersSkipWhatTheyLackAndReuseGlyphs) {
    const Sprite digit{.size = {10, 20}}, letter{.size = {7, 20}};
    auto& number = object.Add<ImgNumFont_Mgr>();
    number.numberSprites = {&digit, &digit};
    number.stringSprites = {{"a", &letter}};
    number.rightIcon = &object.AddChild("Coin", {.size = {100, 20}});
    // There are sprites for 0, 1 and "a" alone, so 9 and "b" are skipped: 10 + 10 + 7 and the
    // icon's 100 make 127.
    number.SetStringImage("109ab");
    RunFrames();
    EXPECT_EQ(object.Size().x, 127);
    EXPECT_EQ(object.Children().back(), number.rightIcon);

    number.SetStringImage("1");
    RunFrames();
    EXPECT_EQ(object.Size().x, 110);
    // Of the three glyphs one is still in use, and the other two wait in the pool for the next
    // number.
    EXPECT_EQ(number.Trans_PoolObject->ChildCount(), 2);
}

}  // namespace
