// The boxes by which the fight is measured: each thing that the frame draws, where the frame really draws it.
#include <fmt/format.h>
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
    // Needs a Label on the same object, which is why the test adds the mark to the label's own
    // owner.
    void Draw(Painter& painter) override {
        // BoundsOf answers with y running upward, while the noted box counts from the top, so the
        // text's upper edge is taken from the canvas height: on a canvas 1920 high, a text from y
        // 100 to 140 is noted at y 1780, 40 high.
        const Rect box = painter.state.transform.BoundsOf(Owner().Get<Label>().TextRect());
        where = Rect{box.x, painter.CanvasSize().y - box.Max().y, box.width, box.height};
    }
    // Empty until the first Draw, so a label that was never drawn can match no number.
    std::optional<Rect> where;
};

// Shared edges count as inside, and there is no tolerance beyond them.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Copies the matching boxes in their order. The answer is empty when there are none, so a test
// that loops over it first asserts that it holds something.
std::vector<DrawnBox> OfKind(const std::vector<DrawnBox>& boxes, std::string_view kind) {
    std::vector<DrawnBox> found;
    std::ranges::copy_if(boxes, std::back_inserter(found), [kind](const DrawnBox& box) { return box.kind == kind; });
    return found;
}

}  // namespace

TEST(FightBoxes, NameEachNumberBarAndFighterOnceWhereTheFrameDrawsIt) {
    TestGame game;
    game.EnterAt(3550);
    // The marks belong to the labels' objects; these pointers only read them back after the
    // picture.
    std::vector<TextDrawnAt*> marks;
    for (const Object* pool : {Frame().TR_DmgEnemys, Frame().TR_DmgPlayers, Frame().TR_ActTextAvoid}) {
        for (Object* number : pool->Children())
            marks.push_back(&number->FindBelow<Label>()->Owner().Add<TextDrawnAt>());
    }
    game.Wait(3.75);
    // The marks are filled in by drawing, so the picture comes first, and the boxes are read with
    // no wait in between: both must tell of the same moment.
    game.Screenshot(game.dataDir / "boxes.png");
    const std::vector<DrawnBox> boxes = DrawnBoxes();

    const auto fighters = OfKind(boxes, "fighter");
    ASSERT_EQ(std::ranges::count(fighters, "mage", &DrawnBox::name), 1);
    const auto isFighter = [&fighters](const DrawnBox& box) {
        return std::ranges::find(fighters, box.name, &DrawnBox::name) != fighters.end();
    };
    const auto bars = OfKind(boxes, "bar");
    // Without this the loop below would pass on a frame that has no bars.
    ASSERT_FALSE(bars.empty());
    for (const DrawnBox& bar : bars) {
        EXPECT_TRUE(isFighter(bar)) << bar.name << "'s bar over no fighter of that name";
        for (const DrawnBox& text : OfKind(boxes, "text")) {
            // A text is taken for a bar's own when its centre lies in the bar, and then all of it
            // must fit. In a bar from x 0 to 100, a text from 70 to 110 has its centre at 90 and
            // fails, while one from 90 to 130 has it at 110 and is left out.
            if (bar.box.Contains(text.box.Center())) {
                EXPECT_TRUE(Inside(text.box, bar.box)) << "a bar's amount";
            }
        }
    }

    const auto numbers = OfKind(boxes, "number");
    ASSERT_FALSE(numbers.empty());
    for (const DrawnBox& number : numbers) {
        EXPECT_TRUE(isFighter(number)) << number.text << " names " << number.name;
        // Only the same words in the same box make a double; the same amount may stand elsewhere
        // as another text.
        EXPECT_TRUE(std::ranges::none_of(
            OfKind(boxes, "text"),
            [&number](const DrawnBox& text) { return text.text == number.text && text.box == number.box; }))
            << number.text << " is listed twice";
        // Any mark less than one canvas unit from the number's centre will do. The marks carry no
        // words, so the match is by place alone.
        EXPECT_TRUE(std::ranges::any_of(marks,
                                        [&number](const TextDrawnAt* mark) {
                                            // Tested first, since the labels that were not drawn
                                            // have no place to measure from.
                                            return mark->where &&
                                                   glm::distance(mark->where->Center(), number.box.Center()) < 1;
                                        }))
            << number.text << " at " << number.box.x << ", " << number.box.y << " is not where it was drawn";
    }
    EXPECT_FALSE(OfKind(boxes, "control").empty());
    EXPECT_FALSE(OfKind(boxes, "soul").empty()) << "a veteran has souls out";
}

namespace {

// The insets default to 0, so only a shape that names them has a notch or a gesture bar.
Screen Shape(float width, float height, float notch = 0, float gestureBar = 0) {
    return {.pixels = {width, height}, .topInset = notch, .bottomInset = gestureBar};
}

// Gives names such as 1080x2520. The insets are left out, so two shapes of one size in the same
// suite would clash.
std::string ShapeName(const testing::TestParamInfo<Screen>& info) {
    return fmt::format("{}x{}", info.param.pixels.x, info.param.pixels.y);
}

struct Sweep {
    std::vector<std::string> breaches;  // each with the frame it came in
    int numbers = 0;                    // seen over all the frames
};

// A stretch of frames, 0.15 s apart.
Sweep SweepFrames(TestGame& game, int frames) {
    Sweep sweep;
    for (int frame = 0; frame < frames; ++frame) {
        // The wait comes before each reading, so 40 frames cover six seconds and the first is read
        // 0.15 s in.
        game.Wait(0.15);
        const std::vector<DrawnBox> boxes = DrawnBoxes();
        // A number that stays up for three readings counts three times: this is a sum of
        // sightings, not of separate numbers.
        sweep.numbers += static_cast<int>(std::ranges::count(boxes, "number", &DrawnBox::kind));
        for (const std::string& breach : game.fightRules.Breaches(boxes)) {
            sweep.breaches.push_back(fmt::format("frame {}: {}", frame, breach));
        }
    }
    return sweep;
}

}  // namespace

// The dragon's fight at the last stage: the tallest boss, under the side buttons, and the most numbers at once.
class FightLegibility : public testing::TestWithParam<Screen> {};

TEST_P(FightLegibility, TheDragonsNumbersAndBarKeepToTheirPlacesAtEveryShape) {
    TestGame game({.screen = GetParam()});
    game.EnterAt(3550, [](PlayerData& player) { player.Now_Stage_Wave.Number(3); });
    game.Wait(6);
    game.Tap("BtnClick_BossStart");
    game.Wait(2);
    const Sweep sweep = SweepFrames(game, 40);
    // Averages one number a reading over the 40, so that a fight which shows nothing cannot pass
    // for one without breaches.
    EXPECT_GE(sweep.numbers, 40) << "the fight shows its numbers";
    // The message is built only on failure, when there is at least one breach for front() to
    // answer.
    EXPECT_TRUE(sweep.breaches.empty()) << sweep.breaches.size() << " breaches, the first: " << sweep.breaches.front();
}

// A 3:4 tablet, a 9:16 phone and a 3:7 phone with insets at both ends.
INSTANTIATE_TEST_SUITE_P(Shapes, FightLegibility,
                         testing::Values(Shape(1080, 1920), Shape(1440, 1920), Shape(1080, 2520, 110, 60)), ShapeName);

namespace {

struct Crowd {
    const char* name;
    int stage;
    Screen screen;
    const char* dungeon = nullptr;  // the button that starts it
};

}  // namespace

// Monsters that step out of the portal one after another, and a gold vault's waiting wave.
class MonstersSpread : public testing::TestWithParam<Crowd> {};

TEST_P(MonstersSpread, NoneStandsInsideAnotherSoNoTwoBarsMeet) {
    TestGame game({.screen = GetParam().screen});
    game.EnterAt(GetParam().stage);
    // With no dungeon named, the monsters are those of the stage itself. A dungeon's button is
    // reached through its menu tab, so the tab is tapped first.
    if (GetParam().dungeon) {
        game.Tap("OnClickMenuTab(3)");
        game.Tap(GetParam().dungeon);
    }
    game.Wait(2);
    const Sweep sweep = SweepFrames(game, 40);
    EXPECT_TRUE(sweep.breaches.empty()) << sweep.breaches.size() << " breaches, the first: " << sweep.breaches.front();
}

// The names become parts of the test names, so they keep to letters.
INSTANTIATE_TEST_SUITE_P(Crowds, MonstersSpread,
                         testing::Values(Crowd{"Skeletons", 1, Shape(1080, 1920)},
                                         Crowd{"Spiders", 1200, Shape(1080, 2520, 110, 60)},
                                         Crowd{"GoldVault", 3550, Shape(1440, 1920), "BtnClick_StartDunGold"}),
                         [](const auto& info) { return std::string(info.param.name); });
