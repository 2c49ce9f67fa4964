// What floats beside the mage, at every screen shape: its souls, each the small figure of its own monster, whole on
// screen and clear of the frame and of each other, and its speech bubble, clear of the mage's hat and staff.
#include <gtest/gtest.h>

#include <map>

#include "battle/CtrGaugeChr.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "battle/MobSoulCtr.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "playtest/Boxes.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

// The largest souls there are: at the top grade, the figures are at their biggest. The tallest two, the phoenix and the
// star serpent, take the row over the hat, where the room is least.
const std::vector<std::string> TopSouls{"dragon_gold", "reaper", "knight_holy", "phoenix", "serpent_star"};

struct Shape {
    const char* name;
    Screen screen;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// In canvas units from the top left, as the boxes are.
Rect FromTop(const Object& object) {
    const Rect rect = object.GlobalRect();
    return {rect.x, Engine::Current().screen.CanvasSize().y - rect.Max().y, rect.width, rect.height};
}

bool Meet(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// Souls that are home at their slot beside the mage, by monster id; those away on an attack are not.
std::map<std::string, const MobSoulCtr*> SoulsAtHome() {
    std::map<std::string, const MobSoulCtr*> home;
    for (const MobSoulCtr* soul : Battle().MobSoulList) {
        if (!soul->IsLive() || !soul->NowSoulMob()) continue;
        const Vec3 anchor = Battle().UnzoomedPoint(Mage().Equip_MobSouls.at(soul->NowSoulSlot)->Position());
        if (glm::distance(Vec2(soul->Owner().Position()), Vec2(anchor)) < 0.05f) home[soul->NowSoulMob()->_id] = soul;
    }
    return home;
}

class BesideTheMage : public testing::TestWithParam<Shape> {};

TEST_P(BesideTheMage, SoulsAreWholeAndClearAndTheBubbleKeepsOffTheMage) {
    TestGame game({.screen = GetParam().screen});
    game.EnterAt(2400, [](PlayerData& player) { player.List_Slot_Soul = TopSouls; });
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading; }, 20));
    const Rect canvas = Rect::Between({0, 0}, Engine::Current().screen.CanvasSize());
    std::map<std::string, int> seenHome;
    int bubbles = 0;
    // A soul spends most of its time away on attacks, and the skills' zooms skip moments: which moments find each
    // soul home follows from the content, so look on until every one has been.
    const auto allSeen = [&] {
        return std::ranges::all_of(TopSouls, [&](const std::string& soul) { return seenHome[soul] > 0; });
    };
    for (int moment = 0; moment < 40 || (!allSeen() && moment < 200); ++moment) {
        if (moment % 8 == 0) Frame().ShowCommentChr("MANA EXPLOSION!", false);
        game.Wait(0.15);
        game.Screenshot(game.dataDir / "beside.png");
        // A hit's or a grand skill's zoom moves the mage and its bubble for a moment, but not the souls.
        const bool atRest = Camera::Main()->orthographicSize == Battle().SetOrthoSize;
        const std::vector<DrawnBox> boxes = DrawnBoxes();
        const auto home = SoulsAtHome();
        std::vector<Rect> souls;
        for (const DrawnBox& soul : boxes) {
            if (soul.kind != "soul" || !home.contains(soul.name)) continue;
            ++seenHome[soul.name];
            SCOPED_TRACE(fmt::format("{} at moment {}, at {}, {}", soul.name, moment, soul.box.x, soul.box.y));
            EXPECT_EQ(soul.box.Intersection(canvas), soul.box) << "cut by the screen's edge";
            // Large enough to read at a glance: near the mage's head at grade 1, and a tenth larger for each grade
            // above.
            const float grown = 1 + 0.1f * static_cast<float>(home.at(soul.name)->NowSoulMob()->grade - 1);
            EXPECT_GE(std::max(soul.box.width, soul.box.height), 75 * grown) << "too small to read";
            for (const DrawnBox& other : boxes) {
                if (other.kind == "control" || other.kind == "text") {
                    EXPECT_FALSE(Meet(soul.box, other.box)) << "on " << other.name;
                }
            }
            for (const CtrGaugeChr* bar : {Frame().GaugePlayerHP, Frame().GaugePlayerMP}) {
                EXPECT_FALSE(Meet(soul.box, FromTop(bar->Owner()))) << "on the mage's bars";
            }
            if (atRest && Frame().Obj_comment->IsLive()) {
                EXPECT_FALSE(Meet(soul.box, FromTop(*Frame().Obj_comment))) << "under the bubble";
            }
            const auto mage = std::ranges::find(boxes, "mage", &DrawnBox::name);
            if (atRest && mage != boxes.end()) {
                EXPECT_FALSE(Meet(soul.box, mage->box)) << "on the mage";
            }
            for (const Rect& before : souls) EXPECT_FALSE(Meet(soul.box, before)) << "inside another soul";
            souls.push_back(soul.box);
        }

        if (!atRest || !Frame().Obj_comment->IsLive()) continue;
        ++bubbles;
        const auto mage = std::ranges::find(boxes, "mage", &DrawnBox::name);
        ASSERT_NE(mage, boxes.end());
        EXPECT_FALSE(Meet(FromTop(*Frame().Obj_comment), mage->box)) << "the bubble on the mage, at " << moment;
    }
    for (const std::string& soul : TopSouls) EXPECT_GT(seenHome[soul], 0) << soul << " never seen at home";
    EXPECT_GT(bubbles, 5);
}

Screen Sized(float width, float height, float notch = 0, float gestureBar = 0) {
    return {.pixels = {width, height}, .topInset = notch, .bottomInset = gestureBar};
}

INSTANTIATE_TEST_SUITE_P(Shapes, BesideTheMage,
                         testing::Values(Shape{"9x16", Sized(1080, 1920)}, Shape{"3x4", Sized(1440, 1920)},
                                         Shape{"9x21_notch", Sized(1080, 2520, 110, 60)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
