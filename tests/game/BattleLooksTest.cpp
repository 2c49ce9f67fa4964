// Where the battle draws what belongs to a fighter: an enemy's bar over its own head, wherever it stands, and nothing
// while it waits out of view.
#include <gtest/gtest.h>

#include <limits>

#include "battle/CtrGaugeChr.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Scenery.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "engine/draw/ArtFiles.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"
#include "tables/NumberText.h"
#include "tables/TableDataMgr.h"

namespace {

// Notes where its object was drawn at the last picture, if it was, and how clear.
struct DrawnAt : Drawable {
    void Draw(Painter& painter) override {
        where = painter.state.transform.BoundsOf(Owner().LocalRect());
        opacity = painter.state.opacity;
    }
    std::optional<Rect> where;
    float opacity = 0;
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

// An artifact boss's bar read "0" over a sliver of its fill as the boss fell, while it still stood.
TEST(BossBars, ReadTheAmountThatTheirFillShows) {
    TestGame game;
    game.EnterAt(800);
    game.Wait(1);
    game.Tap("OnClickMenuTab(3)");
    game.Tap("BtnClick_StartDunArtifact");
    int shown = 0, wrong = 0;
    game.WatchFrames([&] {
        for (Object* object : Frame().Trnas_GaugeEnemys->Children()) {
            const auto& bar = object->Get<CtrGaugeChr>();
            if (!bar.IsLive() || !bar.NowChr || !bar.isBoss) continue;
            ++shown;
            const bool agrees = bar.lbl_leftHp->Text() == AmountText(bar.NowChr->HP()) && bar.NowChr->HP() > 0 &&
                                bar.img_gaugeFront->fill > 0;
            wrong += !agrees;
        }
    });
    game.WaitUntil([] { return Battle().NowDunArtifactWave >= 3 || Battle().InStage(); }, 60);
    game.Wait(2);
    game.WatchFrames({});
    EXPECT_GT(shown, 100);
    EXPECT_EQ(wrong, 0) << "frames of a boss's bar whose amount is not its fighter's, or that shows a fallen one";
}

// A shout is typed a letter a frame after a blank start, and the bubble showed empty until the first letter.
TEST(SpeechBubble, ShowsItsShoutFromTheFirstFrameItIsSeen) {
    TestGame game;
    game.EnterAt(400);
    auto& mark = kit::Group(*Frame().Obj_comment, "Mark", Fill()).Add<DrawnAt>();
    Frame().ShowCommentChr("ICE THORN!", false);
    int seen = 0;
    for (int frame = 0; frame < 16; ++frame) {
        mark.where.reset();
        game.Screenshot(game.dataDir / "bubble.png");
        if (mark.where && mark.opacity > 0) {
            ++seen;
            EXPECT_NE(Frame().lbl_comment->Text().find_first_not_of(' '), std::string::npos) << "empty at " << frame;
        }
        game.RunFrames();
    }
    EXPECT_GE(seen, 10) << "the shout is typed in view";
}

// The cave's, the vault's and the dining hall's art stopped some 400 units below the frame's top on a tall phone, over
// a flat dark band of bare sky: a room has its ceiling up to the screen's top at every shape.
TEST(Backgrounds, TheRoomsReachTheTopOfATallScreen) {
    TestGame game({.screen = {.pixels = {1080, 2520}, .topInset = 110, .bottomInset = 60}});
    game.EnterAt(50);
    const float screenTop = Engine::Current().screen.CanvasSize().y;
    for (const char* room : {"Cave", "Vault", "DiningHall"}) {
        const Scenery scenery = Scenery::Parse(ReadArtJson(fmt::format("backgrounds/{}", room)), Sprite::Find);
        float artTop = 0;
        for (const Scenery::Layer& layer : scenery.layers) {
            artTop = std::max(artTop, layer.position.y + layer.sprite->size.y * layer.scale * 0.01f);
        }
        EXPECT_GE(Battle().ToScreen(Vec3(0, artTop, 0)).y, screenTop) << room;
    }
}

// In world units along x, from the fighter's figure as it is posed now.
std::pair<float, float> Across(const ChrController& fighter, bool posed) {
    const Animator& figure = *fighter.AniPlayer;
    const Rect art = posed ? figure.PosedBounds() : figure.Bounds();
    const float scale = fighter.Owner().scale.x * 0.01f;
    const float a = fighter.Position().x + art.x * scale, b = fighter.Position().x + art.Max().x * scale;
    return {std::min(a, b), std::max(a, b)};
}

// Every monster, at its own size and enlarged as a stage's boss, and every boss walks up to the mage and strikes: it
// stands clear of the mage's figure, and its blow may reach into the mage but never past the mage's middle.
TEST(Reach, NoMonsterNorBossStandsInsideTheMageNorStrikesThroughIt) {
    TestGame game;
    game.EnterAt(50);
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading; }, 20));
    Battle().StopNowGame();
    ChrController& mage = Mage();
    mage.isAiMode = false;
    const float mageFront = Across(mage, false).second, mageMiddle = mage.Position().x;
    const Json fighters = Json::Parse(ReadAsset("fighters.json").value()).value();
    for (const TableData_Mob& row : Tables().TD_Mob()) {
        for (const float size : {1.f, row._id.starts_with("boss") ? 1.f : 1.55f}) {
            for (ChrController* enemy : Battle().chr_emList) enemy->Withdraw();
            game.RunFrames(3);
            auto& monster = Battle().GetChar_Pool(row._id, false).Get<ChrController>();
            monster.Owner().SetX(mageMiddle + 12);
            monster.atkDist_ = fighters["fighters"][row._id]["reach"].Float();  // The least of its copies' spread.
            monster.ReInitChr();
            monster.SetMobAbility(1'000'000, 0, 1, size > 1);
            monster.SetLocalScale(size);
            monster.isAiMode = true;
            Battle().chr_emList = {&monster};
            float standsAt = std::numeric_limits<float>::max(), strikesTo = standsAt;
            for (int frame = 0; frame < 250; ++frame) {
                game.RunFrames(1);
                standsAt = std::min(standsAt, Across(monster, false).first);
                strikesTo = std::min(strikesTo, Across(monster, true).first);
            }
            ASSERT_FALSE(monster.IsMoving()) << row._id << " never came up";
            EXPECT_GE(standsAt, mageFront)
                << row._id << " at size " << size << " stands inside the mage: " << standsAt << " < " << mageFront;
            EXPECT_LT(monster.Position().x, mageMiddle + mage.NowAtkDist) << row._id << " is out of the mage's reach";
            EXPECT_GE(strikesTo, mageMiddle)
                << row._id << " at size " << size << " strikes through the mage: " << strikesTo << " < " << mageMiddle;
        }
    }
}

}  // namespace
