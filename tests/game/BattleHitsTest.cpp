// Hits at the edges of a real fight: on the fallen (with drops that find no icon to fly, and so are paid at once), on
// a monster that the pool has handed out again, stuns that overlap, effects cast from the shooter, and the mage's start
// on the last stage of a loop.
#include <gtest/gtest.h>

#include "battle/AtkInfo.h"
#include "battle/ChrController.h"
#include "battle/InGameCameraFllow.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "support/TestGame.h"

namespace {

class BattleHits : public testing::Test {
protected:
    BattleHits() {
        game.EnterAt(50);
        game.WaitUntil([] { return !Battle().isLoading && !Battle().chr_emList.empty(); }, 20);
    }

    // A monster on the field, which the mage no longer fights.
    ChrController& Monster() {
        ChrController& monster = *Battle().chr_emList.front();
        Mage().isAiMode = false;
        return monster;
    }

    // With every gold icon in flight, gold is credited at the hit, so what a hit pays shows at once.
    static void KeepGoldIconsBusy() {
        for (Object* icon : Frame().TR_DropGolds->Children()) icon->SetActive(true);
    }
    static std::pair<int64_t, int64_t> Earnings() { return {Player().Gold.Number(), Player().Acc_KillMob.Number()}; }

    TestGame game;
};

TEST_F(BattleHits, AHitOnTheFallenPaysNothingAndRaisesNoOne) {
    KeepGoldIconsBusy();
    ChrController& monster = Monster();
    const auto before = Earnings();
    monster.SetDamage(monster.HP() * 10, false);
    ASSERT_TRUE(monster.IsDead());
    const auto paid = Earnings();
    EXPECT_GT(paid.first, before.first);
    EXPECT_EQ(paid.second, before.second + 1);
    monster.SetDamage(monster.SetHp.Number() * 10, false);
    EXPECT_EQ(Earnings(), paid);

    ChrController& mage = Mage();
    mage.SetDamage(mage.HP() + mage.MP() * 1000 + 1, false);
    ASSERT_TRUE(game.WaitUntil([&] { return mage.IsDead(); }, 1));
    mage.SetDamage(1, false);
    EXPECT_EQ(mage.HP(), 0) << "no mana buys back a fallen mage";
}

// A shield that takes a whole blow has nothing to show over the mage: no red "0".
TEST_F(BattleHits, AHitThatAShieldTakesWholeShowsNoNumber) {
    Monster();
    ChrController& mage = Mage();
    const auto numbersShown = [] {
        return std::ranges::count_if(Frame().TR_DmgPlayers->Children(),
                                     [](Object* number) { return number->IsActive(); });
    };
    const int64_t hp = mage.HP();
    for (InGameMgr::BuffInfo* shield : {&Battle().Buff_iceguard, &Battle().Buff_managuard}) {
        *shield = {.isOn = true, .leftTime = 10, .buffVal_l = hp * 100};
        mage.SetDamage(hp / 10, false);
        shield->isOn = false;
    }
    EXPECT_EQ(mage.HP(), hp);
    EXPECT_EQ(numbersShown(), 0);
    for (int hit = 0; hit < 5; ++hit) mage.SetDamage(hp / 10, false);
    EXPECT_GT(numbersShown(), 0) << "a blow that gets through shows";
}

TEST_F(BattleHits, AShotAtAMonsterThatWentBackToThePoolSparesTheOneThatReusesIt) {
    ChrController& monster = Monster();
    AtkInfo shot;
    shot.power = 5;
    shot.DelayHit = 0.5f;
    Battle().AddBulletObj(shot, &monster, Mage());
    monster.Withdraw();
    game.RunFrames(2);
    Object& again = Battle().GetChar_Pool(monster.Owner().name, false);
    ASSERT_EQ(&again, &monster.Owner()) << "the pool hands out the same fighter";
    monster.SetMobAbility(1000, 1, 1, false);
    monster.ReInitChr();
    game.Wait(1);
    EXPECT_EQ(monster.HP(), 1000);
}

TEST_F(BattleHits, OverlappingStunsAndKnockBacksHoldUntilTheLastEnds) {
    ChrController& monster = Monster();
    monster.StunChr();
    game.Wait(0.6);
    monster.Knockback();
    game.Wait(0.1);
    monster.StunChr();
    game.Wait(0.5);
    EXPECT_TRUE(monster.Obj_EffStun->IsActive()) << "the first stun is over, the second is not";
    const float heldAt = monster.Position().x;
    game.Wait(0.3);
    EXPECT_EQ(monster.Position().x, heldAt);

    game.Wait(0.3);
    EXPECT_FALSE(monster.Obj_EffStun->IsActive());
    EXPECT_TRUE(game.WaitUntil([&] { return monster.Position().x != heldAt || !monster.IsMoving(); }, 2))
        << "it acts again";
}

TEST_F(BattleHits, ACastEffectAnchoredOnTheShooterStartsWhereTheShooterIs) {
    ChrController& monster = Monster();
    AtkInfo shot;
    shot.atkEffObj = "portal_spawn";
    shot.atkEffPoint = BodyPoint::myBody;
    Battle().AddBulletObj(shot, &monster, Mage());
    const Object* effect = Battle().Pool_Eff->FindChild("portal_spawn");
    ASSERT_NE(effect, nullptr);
    const Vec3 body = Mage().PointAt(BodyPoint::myBody);
    EXPECT_NEAR(effect->LocalPosition().x, body.x, 1e-4);
    EXPECT_NEAR(effect->LocalPosition().y, body.y, 1e-4);
}

// The last stage of a map, in the first loop or a later one, starts the mage at the far end of that map.
TEST(StageLoop, TheLastStageOfEachLoopStartsAtTheEndOfItsMap) {
    for (int stage : {200, 400}) {
        TestGame game;
        game.EnterAt(stage);
        ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading; }, 20));
        EXPECT_FLOAT_EQ(Battle().ctr_cam->minMoveX, 207) << "stage " << stage;
    }
}

}  // namespace
