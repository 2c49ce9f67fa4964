// Damage numbers of hits that land together: each starts a line below those still showing at the same spot, so that
// none rises through another, while one shown elsewhere, or once the others are gone, keeps the place it was given.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "support/TestEngine.h"

namespace {

class Unstack : public testing::Test, protected TestEngine {
protected:
    static constexpr float Line = 60, Rise = 110, Height = 100;

    Unstack() {
        for (int i = 0; i < 8; ++i) {
            Object& number = kit::FloatAway(*kit::Hidden(kit::Group(pool, "Number", Center(200, 60))), Rise, 0.8f);
            kit::Unstack(
                number, room, [] { return Height; }, {150, Line}, Rise);
        }
    }

    // As the battle shows a pooled number: placed, then shown. Answers its height.
    float ShownAt(Vec2 at) {
        for (Object* number : pool.Children()) {
            if (number->IsActive()) continue;
            number->SetPosition(at);
            number->SetActive(true);
            return number->Position().y;
        }
        ADD_FAILURE() << "the pool ran dry";
        return 0;
    }

    Object& canvas = Canvas::Create(Root());
    // y from 300 to 1720: a number's centre stays from 350 to 1670.
    const Object& room = kit::Group(canvas, "Room", Fill(100, 200, 100, 300));
    Object& pool = kit::Group(canvas, "Pool");
};

TEST_F(Unstack, StartsEachNumberOfAVolleyALineBelowTheOthers) {
    EXPECT_EQ(ShownAt({500, 900}), 900);
    EXPECT_EQ(ShownAt({520, 910}), 900 - Line) << "a second hit on the same fighter";
    EXPECT_EQ(ShownAt({490, 900}), 900 - 2 * Line);
    EXPECT_EQ(ShownAt({800, 900}), 900) << "another fighter's";
    EXPECT_EQ(ShownAt({500, 900 + Rise + Line}), 900 + Rise + Line) << "clear above the first one's rise";
    RunFrames(50);
    EXPECT_EQ(ShownAt({500, 900}), 900) << "the others are gone by now";
}

TEST_F(Unstack, KeepsToTheRoomAndGivesUpAfterAFewLines) {
    EXPECT_EQ(ShownAt({500, 1700}), 1670) << "kept in the room as it will be drawn";
    EXPECT_EQ(ShownAt({500, 1690}), 1670 - Line);
    for (int i = 0; i < 2; ++i) ShownAt({500, 1700});
    EXPECT_EQ(ShownAt({500, 1700}), 1670) << "the fifth of a volley";
}

}  // namespace
