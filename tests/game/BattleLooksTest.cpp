// Where the battle draws what belongs to a fighter: an enemy's bar over its own head, wherever it stands, and nothing
// while it waits out of view.
#include <gtest/gtest.h>

#include "battle/CtrGaugeChr.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"

namespace {

// Notes where its bar was drawn at the last picture, if it was.
struct DrawnAt : Drawable {
    void Draw(Painter& painter) override { where = painter.state.transform.BoundsOf(Owner().LocalRect()); }
    std::optional<Rect> where;
};

class EnemyBars : public testing::Test {
protected:
    EnemyBars() {
        game.EnterAt(400);
        for (Object* object : Frame().Trnas_GaugeEnemys->Children()) {
            auto& bar = object->Get<CtrGaugeChr>();
            marks.emplace_back(&bar, &kit::Group(*bar.Obj_Gauge, "Mark", Fill()).Add<DrawnAt>());
        }
    }

    static float ScreenX(const ChrController& fighter) { return Battle().ToScreen(fighter.Position()).x; }
    static bool InView(const ChrController& fighter) {
        return ScreenX(fighter) >= 0 && ScreenX(fighter) <= Engine::Current().screen.CanvasSize().x;
    }

    // Each fighter with a bar, and where that bar was drawn in a fresh picture.
    std::vector<std::pair<const ChrController*, std::optional<Rect>>> Picture() {
        for (const auto& [bar, mark] : marks) mark->where.reset();
        game.Screenshot(game.dataDir / "bars.png");
        std::vector<std::pair<const ChrController*, std::optional<Rect>>> bars;
        for (const auto& [bar, mark] : marks) {
            if (bar->IsLive() && bar->NowChr) bars.emplace_back(bar->NowChr.Get(), mark->where);
        }
        return bars;
    }

    TestGame game;
    std::vector<std::pair<const CtrGaugeChr*, DrawnAt*>> marks;
};

TEST_F(EnemyBars, HideWhileTheGoldDungeonsWaveWaitsOffScreenAndThenStandOverEachFighter) {
    Battle().StartDungeon_Gold(1);
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading && !Battle().chr_emList.empty(); }, 20));
    const auto waiting = Picture();
    ASSERT_EQ(waiting.size(), Battle().chr_emList.size());
    for (const auto& [fighter, drawn] : waiting) {
        ASSERT_FALSE(InView(*fighter));
        EXPECT_FALSE(drawn) << "a bar over nothing, at " << drawn->Center().x;
    }

    int seen = 0;
    for (int moment = 0; moment < 20; ++moment) {
        game.Wait(0.25);
        for (const auto& [fighter, drawn] : Picture()) {
            if (!InView(*fighter)) {
                EXPECT_FALSE(drawn) << "a bar over nothing";
                continue;
            }
            ++seen;
            ASSERT_TRUE(drawn) << "a fighter in view without its bar";
            // It is placed before the frame's tweens move the fighter.
            EXPECT_NEAR(drawn->Center().x, ScreenX(*fighter), drawn->width / 2) << "the bar stands over its fighter";
        }
    }
    EXPECT_GE(seen, 5) << "the waves came into view";
}

}  // namespace
