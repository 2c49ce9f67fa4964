// Where something that keeps inside a room is drawn as it follows a fighter to the edges of the screen: moved as
// little as it takes, and never where the pointer would find it.
#include <gtest/gtest.h>

#include "engine/draw/Drawable.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "support/TestEngine.h"

namespace {

// Notes the canvas rectangle that its object was drawn in.
struct Where : Drawable {
    explicit Where(Rect& drawn) : drawn(drawn) {}
    void Draw(Painter& painter) override { drawn = painter.state.transform.BoundsOf(Owner().LocalRect()); }
    Rect& drawn;
};

class KeepWithin : public testing::Test, protected TestEngine {
protected:
    KeepWithin() { engine.screen.pixels = {270, 480}; }

    Rect DrawnAt(Vec2 centre, Vec2 size, std::function<Vec2()> extent = {}) {
        Object& follower = kit::Group(canvas, "Follower", BottomLeft(size.x, size.y));
        follower.SetPosition(centre);
        kit::KeepWithin(follower, room, std::move(extent));
        Rect drawn;
        follower.Add<Where>(drawn);
        engine.Get<Graphics>().DrawFrame();
        EXPECT_EQ(follower.Position(), Vec3(centre, 0)) << "only its picture moves";
        return drawn;
    }

    Object& canvas = Canvas::Create(Root());
    // x from 100 to 980, y from 300 to 1720.
    const Object& room = kit::Group(canvas, "Room", Fill(100, 200, 100, 300));
};

TEST_F(KeepWithin, MovesOnlyAsFarAsTheRoomsEdgeAndCentresWhatIsTooLarge) {
    struct Case {
        const char* what;
        Vec2 centre, size, drawnCentre;
    };
    const Case cases[] = {
        {"inside", {540, 960}, {120, 28}, {540, 960}},
        {"past the right edge", {1050, 960}, {120, 28}, {920, 960}},
        {"over the top left corner", {40, 1900}, {120, 28}, {160, 1706}},
        {"below the floor", {540, 100}, {120, 28}, {540, 314}},
        {"wider than the room", {900, 960}, {1000, 28}, {540, 960}},
    };
    for (const Case& c : cases) {
        const Rect drawn = DrawnAt(c.centre, c.size);
        EXPECT_NEAR(drawn.Center().x, c.drawnCentre.x, 0.01f) << c.what;
        EXPECT_NEAR(drawn.Center().y, c.drawnCentre.y, 0.01f) << c.what;
        EXPECT_EQ(drawn.Size(), c.size) << c.what;
    }
}

TEST_F(KeepWithin, AnExtentLetsTheRestOfTheRectangleHangOver) {
    const Rect drawn = DrawnAt({1000, 960}, {360, 96}, [] { return Vec2(100, 60); });
    EXPECT_NEAR(drawn.Center().x, 930, 0.01f) << "its text ends at the room's edge";
    EXPECT_GT(drawn.Max().x, 980);
}

}  // namespace
