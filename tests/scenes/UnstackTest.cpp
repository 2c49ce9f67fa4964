// Damage numbers of hits that land together: each starts beside those still showing at the same spot, and beside a bar
// that its rise would cross, at the same height, so that none rises through another or a bar while there is space
// beside or above, and one shown clear of the others, or once they are gone, keeps the place it was given. They are
// compared where they are drawn, inside the room, and with those of a fellow pool, such as the misses, as with their
// own.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "support/TestEngine.h"

namespace {

class Unstack : public testing::Test, protected TestEngine {
protected:
    static constexpr float Line = 60, Rise = 110, Width = 200, Height = Line + 2 * Rise;
    static constexpr float Step = Width + Line / 4;

    Unstack() {
        for (int i = 0; i < 8; ++i) {
            Object& number = kit::FloatAway(*kit::Hidden(kit::Group(pool, "Number", Center(200, 60))), Rise, 0.8f);
            kit::Unstack(
                number, room, [] { return Vec2(Width, Height); }, Line, Rise, &bars, &misses);
            Object& miss = kit::FloatAway(*kit::Hidden(kit::Group(misses, "Miss", Center(200, 60))), Rise, 0.8f);
            kit::Unstack(
                miss, room, [] { return Vec2(Width, Height); }, Line, Rise, &bars, &pool);
        }
    }

    // As the battle shows a pooled number: placed, then shown. Answers where it stands.
    Vec2 ShownAt(Vec2 at) { return ShownFrom(pool, at); }

    Vec2 ShownFrom(Object& from, Vec2 at) {
        for (Object* number : from.Children()) {
            if (number->IsActive()) continue;
            number->SetPosition(at);
            number->SetActive(true);
            return number->Position();
        }
        ADD_FAILURE() << "the pool ran dry";
        return {};
    }

    Object& canvas = Canvas::Create(Root());
    // x from 100 to 980 and y from 300 to 1720: a number's centre stays from 200 to 880 and from 440 to 1580.
    const Object& room = kit::Group(canvas, "Room", Fill(100, 200, 100, 300));
    Object& bars = kit::Group(canvas, "Bars");
    Object& pool = kit::Group(canvas, "Pool");
    // A pool of another kind that shows at the same spots, as a miss where a hit's number would be.
    Object& misses = kit::Group(canvas, "Misses");
};

TEST_F(Unstack, StandsEachNumberOfAVolleyBesideTheOthers) {
    EXPECT_EQ(ShownAt({500, 900}), Vec2(500, 900));
    EXPECT_EQ(ShownAt({510, 905}), Vec2(510 + Step, 905)) << "a second hit on the same fighter, to the right";
    EXPECT_EQ(ShownAt({490, 900}), Vec2(490 - Step, 900)) << "a third, to the left";
    EXPECT_EQ(ShownAt({500, 900 + Rise + Line}), Vec2(500, 900 + Rise + Line)) << "clear above the first one's rise";
    RunFrames(50);
    EXPECT_EQ(ShownAt({500, 900}), Vec2(500, 900)) << "the others are gone by now";
}

TEST_F(Unstack, ComparesNumbersWhereTheRoomKeepsThemAndTakesAnotherRowOnlyWhenOneIsFull) {
    EXPECT_EQ(ShownAt({1000, 1700}), Vec2(880, 1580)) << "kept in the room as it will be drawn";
    EXPECT_EQ(ShownAt({960, 1700}), Vec2(880 - Step, 1580)) << "another kept at the edge stands beside it";
    EXPECT_EQ(ShownAt({540, 1700}), Vec2(540 - Step, 1580));
    EXPECT_EQ(ShownAt({540, 1700}), Vec2(540, 1580 - Line)) << "a full row under the room's top: a line below";
    RunFrames(50);
    for (int i = 0; i < 3; ++i) ShownAt({540, 900});
    EXPECT_EQ(ShownAt({540, 900}), Vec2(540, 900 + Rise + Line)) << "the fourth of a volley in a row that holds three";
}

TEST_F(Unstack, StandsBesideThoseOfAFellowPoolAsBesideItsOwn) {
    EXPECT_EQ(ShownFrom(misses, {500, 900}), Vec2(500, 900));
    EXPECT_EQ(ShownAt({500, 900}), Vec2(500 + Step, 900)) << "a number beside a miss";
    EXPECT_EQ(ShownFrom(misses, {500, 900}), Vec2(500 - Step, 900)) << "a miss beside the number and the other miss";
}

TEST_F(Unstack, StandsBesideABarThatItsRiseWouldCross) {
    Object& bar = kit::Group(bars, "Bar", Center(150, 40));
    bar.SetPosition(Vec2(500, 880));
    EXPECT_EQ(ShownAt({500, 900}), Vec2(500 + Step, 900)) << "the bar hangs just under the number's text";
    EXPECT_EQ(ShownAt({480, 750}), Vec2(480 + Step, 750)) << "it would rise through the bar";
    EXPECT_EQ(ShownAt({500, 1100}), Vec2(500, 1100)) << "above the bar";
    bar.SetActive(false);
    RunFrames(50);
    EXPECT_EQ(ShownAt({500, 900}), Vec2(500, 900)) << "the bar is gone";
}

}  // namespace
