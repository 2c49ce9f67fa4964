/*
 * Runs the operations that earn, spend, compose and enchant, and compares the player in memory
 * with the save read back from disk. The fixture's members initialise in the order of their
 * declaration, so the install stands before the references to the player data and the tables are
 * taken. Tests that need round numbers overwrite table limits or player fields first, then call
 * the operations and check ids, counts and clamped values.
 */
#include <gmock/gmock.h>

#include <set>

#include "FakeGameScene.h"
#include "support/TestPlayer.h"
#include "tables/TableDataMgr.h"

namespace {

struct Economy : testing::Test {
    // The id must be in the list, as the result of the search is dereferenced unchecked. The
    // reference points into the player's own list, so a test that goes on changing artifacts
    // copies the entry.
    const ArtifactInfo& Artifact(const std::string& id) { return *FindById(player.List_Artifact, id); }

    TestPlayer install;
    AppDataMgr& data = AppData();
    PlayerData& player = Player();
    CommonData& common = Tables().DataCommon();
};

TEST_F(Economy, EveryChangeIsInTheFileWhenItReturns) {
    // The order matters, since the spending changes draw on what earlier ones gave, and the sums
    // checked at the end follow from it: gold 1500 - 1000 = 500, gems 9 - 2 = 7, stones 8 - 3 = 5,
    // keys 4 - 1 = 3, and AP 7 - 5 = 2, where true means spending.
    const std::function<void()> changes[] = {[&] { data.ChangePlayerGetGold(1500, ""); },
                                             [&] { data.ChangePlayerUpgrade(5, 1000, "atk", ""); },
                                             [&] { data.ChangePlayerGetGem(9, ""); },
                                             [&] { data.ChangePlayerUseGem(2, ""); },
                                             [&] { data.ChangePlayerGetStone(8, ""); },
                                             [&] { data.ChangePlayerUseStone(3, ""); },
                                             [&] { data.ChangePlayerGetKey(4, ""); },
                                             [&] { data.ChangePlayerUseKey(1, ""); },
                                             [&] { data.ChangePlayerAP(7, false, ""); },
                                             [&] { data.ChangePlayerAP(5, true, ""); },
                                             [&] { data.ChangePlayerGetNoAds(); },
                                             [&] { data.ChangePlayerGetSoul(3, "wolf", ""); },
                                             [&] { data.ChangePlayerUpSoul(2, "wolf", ""); },
                                             [&] { data.ChangePlayerUpSkill(4, "heal", ""); },
                                             [&] { data.SetDefaultAbility(1); },
                                             [&] { data.SetNowGachaAbility(1, 3, ""); },
                                             [&] { data.SetPlayerGachaOrb(2, 1, ""); },
                                             [&] { data.ChangeGetStaff("w002", ""); },
                                             [&] { data.ChangeRobeEnchantSuccess(); },
                                             [&] { data.ChangeRobeEnchantBreak(); },
                                             [&] { data.AddTutoComplete(3); }};
    for (const auto& change : changes) {
        const std::string before = player.ToJson();
        change();
        // A change must alter the player and be on disk already, with no frame run in between. On
        // failure the message is the change's index in the array.
        EXPECT_TRUE(player.ToJson() != before && install.Saved().ToJson() == player.ToJson()) << &change - changes;
    }
    // But for a kill, which waits a moment for the fight's next kills and drops.
    data.AddKillMobCount();
    EXPECT_EQ(install.Saved().Acc_KillMob.Number(), 0);
    install.services.game.RunSeconds(0.3f);
    EXPECT_EQ(install.Saved().ToJson(), player.ToJson());
    EXPECT_EQ(std::tuple(player.Gold.Number(), player.Gem.Number(), player.Stone.Number(), player.Key.Number(),
                         player.AP.Number()),
              std::tuple(500, 7, 5, 3, 2));
    EXPECT_EQ(fields::ToJson(player.List_Upgrade[0]), R"({"id":"atk","lv":{"ck":5},"pay_acc":{"ck":1000}})");
    // Raising the level takes no copies away: have_acc is still the 3 that were given.
    EXPECT_EQ(fields::ToJson(player.List_Mob),
              R"([{"id":"wolf","lv":{"ck":2},"have_acc":{"ck":3},"lv_pro":{"ck":0}}])");
    // The first argument 1 chooses List_Slot_Ability2. The roll went to slot 3, so slot 2 still
    // has its default at the lowest value, which makes it predictable.
    EXPECT_EQ(player.List_Slot_Ability2[2].id, "ab_003");
    EXPECT_EQ(player.List_Slot_Ability2[2].val.Number(), Tables().FindAbility("ab_003")->min);
    EXPECT_EQ(player.Orb3.id, "260105090002");
    EXPECT_EQ(player.Orb3.list_effect.size(), 2u);
    EXPECT_TRUE(player.IsAdFree());
}

TEST_F(Economy, CurrenciesSaturate) {
    // The first round stops 5 short of each type's maximum. The second would overflow, and must
    // end at the maximum instead of wrapping to a negative amount.
    for (int i = 0; i < 2; ++i) {
        data.ChangePlayerGetGold(INT64_MAX - 5, "");
        data.ChangePlayerAP(INT32_MAX - 5, false, "");
    }
    EXPECT_EQ(install.Saved().Gold.Number(), INT64_MAX);
    EXPECT_EQ(install.Saved().AP.Number(), INT32_MAX);
}

TEST_F(Economy, SurplusCopiesComposeIntoTheNextRowButNeverIntoABoss) {
    // Every limit is 10 and three copies make one of the next row. Of 17 copies 7 are surplus,
    // which makes 2 with 1 left over, so the second call finds too few to compose and lv_pro stays
    // at 2.
    common.list_soul_have_max.assign(7, 10);
    common.list_skill_have_max.assign(7, 10);
    common.need_grade_up = 3;
    const auto& souls = Tables().TD_Mob();
    for (const auto& id : {souls[0]._id, souls[CountSouls(souls) - 1]._id}) {
        data.ChangePlayerGetSoul(17, id, "");
        data.SetGradeUpSoul(id);
        data.SetGradeUpSoul(id);
        EXPECT_EQ(FindById(player.List_Mob, id)->lv_pro.Number(), 2);
    }
    EXPECT_EQ(FindById(player.List_Mob, souls[1]._id)->have_acc.Number(), 2);
    // The first soul, the second that it composed into, and the last one. A fourth entry would be
    // the boss that follows the last soul.
    EXPECT_EQ(player.List_Mob.size(), 3u);

    const auto& skills = Tables().TD_Skill();
    player.List_Skill.clear();
    // 13 copies are 3 over the limit, just enough for one of the next skill, which is added at the
    // end of the emptied list.
    data.ChangePlayerGetSkill(13, skills[0]._id, "");
    data.SetGradeUpSkill(skills[0]._id);
    EXPECT_EQ(player.List_Skill.back().id, skills[1]._id);
}

TEST_F(Economy, AMasteredSoulDropsAGemOnlyWithTheRobe) {
    // Entry 0 belongs to stage 1. A rate above 100 percent makes a drop of grade 1 certain, so the
    // test doesn't depend on the roll.
    common.list_stage_rate_soul_drop_mob[0] = {101};
    EXPECT_EQ(Tables().FindMob(data.GetNowStageDropSoul(1))->grade, 1);
    install.OwnEverything();
    // With every soul owned to the full there is nothing left to drop, and enchant level 4 is the
    // first to turn that into a gem.
    for (const auto& [robe, drop] : {std::pair{3, ""}, {4, "gem"}}) {
        player.RobeEnchant.Number(robe);
        EXPECT_EQ(data.GetNowStageDropSoul(1), drop);
    }
}

TEST_F(Economy, ArtifactsHaveIdsOfTheirOwnEvenBeyondTheCap) {
    std::set<std::string> ids;
    // A repeated id would collapse in the set and leave fewer than 60.
    for (int i = 0; i < 60; ++i) ids.insert(data.GetPlayerGachaArtifactNew(50, ""));
    EXPECT_EQ(ids.size(), 60u);
    EXPECT_THAT(ids, testing::Each(testing::MatchesRegex("(ring|necklace|earring|belt|glove)0[0-9][0-9]")));
    // The list must run from the fewest effects to the most, whatever order the rolls came in.
    EXPECT_TRUE(std::ranges::is_sorted(player.List_Artifact, {}, [](auto& each) { return each.list_effect.size(); }));
}

TEST_F(Economy, AnEquippedArtifactKeepsItsSlotThroughChangeAndGradeUp) {
    player.List_Artifact = {{"ring001", 3}, {"belt001", 4, {}, true}, {"ring002", 3}};
    player.List_Slot_Artifact[2] = "belt001";
    player.AP.Number(100);

    const std::string changed = data.ChangeArtifact("belt001", 4, 10);
    // A copy, because the grade-up below replaces this entry and the old effects are needed for
    // comparison. The change gave the artifact a new id and unlocked it, but left it at its place
    // in the list.
    const ArtifactInfo old = player.List_Artifact[1];
    EXPECT_EQ(std::tuple(old.id, old.grade, old.list_effect.size(), old.locked), std::tuple(changed, 4, 2u, false));
    EXPECT_EQ(player.List_Slot_Artifact[2], changed);

    const ArtifactInfo raised = Artifact(data.GradeUpArtifact(changed, 4, 30));
    EXPECT_EQ(player.List_Slot_Artifact[2], raised.id);
    ASSERT_EQ(raised.list_effect.size(), 3u);
    // A grade-up keeps the effects that were there and adds one. The values of all three must lie
    // within the ranges of grade 5, not those of grade 4.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(raised.list_effect[i].id, old.list_effect[i].id);
    for (const AbilityInfo& effect : raised.list_effect) {
        const auto* row = Tables().FindArtifactEff(5, effect.id);
        EXPECT_THAT(effect.val.Number(), testing::AllOf(testing::Ge(row->eff_min), testing::Le(row->eff_max)));
    }

    data.BreakArtifact(raised.id, 5);
    // The second call finds no such artifact and must pay nothing: 100 - 10 - 30 + 5 = 65.
    data.BreakArtifact(raised.id, 5);
    EXPECT_EQ(player.List_Slot_Artifact[2], "");
    EXPECT_EQ(install.Saved().List_Artifact.size(), 2u);
    EXPECT_EQ(player.AP.Number(), 65);
}

TEST_F(Economy, AStaffsLevelFollowsTheStonesFed) {
    // Stones add up over the rounds: 99, 100, 299, 300. Level 2 therefore starts at 100 in all and
    // level 3 at 300. The last feed would overflow the sum, and must still give level 100.
    for (const auto& [stones, level] : {std::pair<int64_t, int>{99, 1}, {1, 2}, {199, 2}, {1, 3}, {INT64_MAX, 100}}) {
        data.ChangeExpStaff("w001", stones, 100, "");
        EXPECT_EQ(install.Saved().List_Staff[0].lv.Number(), level);
    }
}

TEST_F(Economy, CountersStopWhereTheyShould) {
    FakeGameScene game;
    for (int i = 0; i < 9; ++i) {
        data.ChangeRobeEnchantSuccess();
        data.AddTutoComplete(3);
        data.AddKillMobCount();
    }
    // Nine successes stop at level 7, and the count of successes stops with it. The repeated
    // tutorial step is listed once, while all nine kills reach the scene.
    EXPECT_EQ(player.RobeEnchant.Number(), 7);
    EXPECT_EQ(player.Cnt_RobeEnchant.Number(), 7);
    EXPECT_THAT(player.List_TutoComplete, testing::ElementsAre(3));
    EXPECT_EQ(game.kills, 9);
}

}  // namespace
