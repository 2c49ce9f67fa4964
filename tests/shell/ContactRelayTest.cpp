/*
 * Moves a ball against a wall and records, in order, what the relay on the wall reports. Marking
 * the ball's collider as a trigger selects the trigger events; otherwise the collision events
 * come.
 */
#include <gmock/gmock.h>

#include "shell/widgets/CustomCollision2DEvent.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

struct ContactRelay : testing::Test, TestEngine {
    ContactRelay() {
        wall.Add<Collider>();
        ball.SetX(3);
        relay.OnTriggerEnterEvent = [this](Collider& other) { heard.push_back("enter " + other.Owner().name); };
        relay.OnTriggerStayEvent = [this](Collider&) { heard.push_back("stay"); };
        relay.OnTriggerExitEvent = [this](Collider& other) { heard.push_back("exit " + other.Owner().name); };
        relay.OnCollisionExitEvent = [this](const Collision&) { heard.push_back("parted"); };
    }

    Object& wall = Root().AddChild("wall");
    Object& ball = Root().AddChild("ball");
    Collider& sphere = ball.Add<Collider>(Collider::Shape::Circle);
    CustomCollision2DEvent& relay = wall.Add<CustomCollision2DEvent>();
    std::vector<std::string> heard;

    // The callbacks write to the list, which is destroyed before the engine base. Switching the
    // wall off here lets a last exit arrive while the list still exists.
    ~ContactRelay() override { wall.SetActive(false); }
};

TEST_F(ContactRelay, ATriggerBeginsContinuesAndEnds) {
    sphere.isTrigger = true;
    // One frame at each place gives in turn nothing, enter, stay, exit and nothing.
    for (const float x : {3.f, 0.9f, 0.2f, -1.1f, -3.f}) {
        ball.SetX(x);
        RunFrames();
    }
    EXPECT_THAT(heard, ElementsAre("enter ball", "stay", "exit ball"));
}

TEST_F(ContactRelay, ACollisionHasANormalAndEndsWhenTheOtherIsDestroyed) {
    // Destroys the ball from inside its own enter event, and the exit must still follow. The
    // normal points from the wall to the ball, towards positive x.
    relay.OnCollisionEnterEvent = [&](const Collision& collision) {
        EXPECT_NEAR(collision.normal.x, 1, 0.01);
        collision.other->Owner().Destroy();
    };
    ball.SetX(0.9f);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("parted"));
}

}  // namespace
