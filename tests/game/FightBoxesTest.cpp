// The boxes by which the fight is measured: each thing that the frame draws, where the frame really draws it.
#include <gtest/gtest.h>

#include "battle/InGameUiMgr.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Label.h"
#include "playtest/Boxes.h"
#include "support/TestGame.h"

namespace {

// Notes where its label's text was drawn at the last picture, in canvas units from the top left.
struct TextDrawnAt : Drawable {
    void Draw(Painter& painter) override {
        const Rect box = painter.state.transform.BoundsOf(Owner().Get<Label>().TextRect());
        where = Rect{box.x, painter.CanvasSize().y - box.Max().y, box.width, box.height};
    }
    std::optional<Rect> where;
};

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

std::vector<DrawnBox> OfKind(const std::vector<DrawnBox>& boxes, std::string_view kind) {
    std::vector<DrawnBox> found;
    std::ranges::copy_if(boxes, std::back_inserter(found), [kind](const DrawnBox& box) { return box.kind == kind; });
    return found;
}

}  // namespace

TEST(FightBoxes, NameEachNumberBarAndFighterOnceWhereTheFrameDrawsIt) {
    TestGame game;
    game.EnterAt(3550);
    std::vector<TextDrawnAt*> marks;
    for (const Object* pool : {Frame().TR_DmgEnemys, Frame().TR_DmgPlayers, Frame().TR_ActTextAvoid}) {
        for (Object* number : pool->Children())
            marks.push_back(&number->FindBelow<Label>()->Owner().Add<TextDrawnAt>());
    }
    game.Wait(3.75);
    game.Screenshot(game.dataDir / "boxes.png");
    const std::vector<DrawnBox> boxes = DrawnBoxes();

    const auto fighters = OfKind(boxes, "fighter");
    ASSERT_EQ(std::ranges::count(fighters, "mage", &DrawnBox::name), 1);
    const auto isFighter = [&fighters](const DrawnBox& box) {
        return std::ranges::find(fighters, box.name, &DrawnBox::name) != fighters.end();
    };
    const auto bars = OfKind(boxes, "bar");
    ASSERT_FALSE(bars.empty());
    for (const DrawnBox& bar : bars) {
        EXPECT_TRUE(isFighter(bar)) << bar.name << "'s bar over no fighter of that name";
        for (const DrawnBox& text : OfKind(boxes, "text")) {
            if (bar.box.Contains(text.box.Center())) {
                EXPECT_TRUE(Inside(text.box, bar.box)) << "a bar's amount";
            }
        }
    }

    const auto numbers = OfKind(boxes, "number");
    ASSERT_FALSE(numbers.empty());
    for (const DrawnBox& number : numbers) {
        EXPECT_TRUE(isFighter(number)) << number.text << " names " << number.name;
        EXPECT_TRUE(std::ranges::none_of(
            OfKind(boxes, "text"),
            [&number](const DrawnBox& text) { return text.text == number.text && text.box == number.box; }))
            << number.text << " is listed twice";
        EXPECT_TRUE(std::ranges::any_of(marks,
                                        [&number](const TextDrawnAt* mark) {
                                            return mark->where &&
                                                   glm::distance(mark->where->Center(), number.box.Center()) < 1;
                                        }))
            << number.text << " at " << number.box.x << ", " << number.box.y << " is not where it was drawn";
    }
    EXPECT_FALSE(OfKind(boxes, "control").empty());
    EXPECT_FALSE(OfKind(boxes, "soul").empty()) << "a veteran has souls out";
}
