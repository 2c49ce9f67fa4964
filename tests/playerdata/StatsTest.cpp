/*
 * Gives one player a known set of upgrades, artifacts, staffs, robes, orbs and collections, then
 * checks the whole numbers the stat getters return. The fixture first zeroes what would add to a
 * stat, so each test's own numbers explain its result. Helpers write into the shared table rows
 * and into the player, and the getters read both, along with the buffs of the fake scene. The
 * tests mostly pin where a sum is rounded, cut or capped, since a different order of steps gives a
 * different whole number.
 */
#include <gtest/gtest.h>

#include "FakeGameScene.h"
#include "support/TestPlayer.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Float;
using AppDefines::Crypt_Int;

// A player who owns nothing that adds to a stat, and whose upgrades are all worth 0.
struct Stats : testing::Test {
    Stats() {
        player.List_Skill.clear();
        for (const auto& row : Tables().TD_Upgrade()) SetUpgrade(row._id, 0, 0, 0);
        for (const auto& row : Tables().TD_Staff()) Editable(&row).has_add = 0;
    }

    // The id must exist both in the table and in the player's list, as both lookups are used
    // unchecked. With the defaults the upgrade is worth its base alone.
    void SetUpgrade(const std::string& id, float base, float perLevel = 0, int level = 1) {
        auto& row = Editable(Tables().FindUpgrade(id));
        row.std = base;
        row.up_add = perLevel;
        FindById(player.List_Upgrade, id)->lv.Number(level);
    }

    // Replaces the whole artifact list, so a second call drops the first one's effects.
    void WearArtifact(std::vector<AbilityInfo> effects) {
        player.List_Artifact = {{"ring001", 5, std::move(effects)}};
        player.List_Slot_Artifact[1] = "ring001";
    }

    void WieldAttackStaff(float perLevel, int level) {
        Editable(Tables().FindStaff("w002")).equip_add = perLevel;
        player.List_Staff.push_back({"w002", Crypt_Int(level)});
        player.EquipStaff = "w002";
    }

    static AbilityInfo Effect(const char* type, float value) { return {type, Crypt_Float(value)}; }

    // Members are built in this order, so the test player exists before the references below are
    // fetched.
    TestPlayer install;
    FakeGameScene game;
    AppDataMgr& data = AppData();
    PlayerData& player = Player();
    CommonData& common = Tables().DataCommon();
};

TEST_F(Stats, AttackTakesBuffsOnlyWhenAsked) {
    SetUpgrade("atk", 10, 2, 45);
    WearArtifact({Effect("atk", 25), Effect("atk", 900)});
    WieldAttackStaff(1, 10);
    common.bless_atk_val = 2;
    game.buffs = {.blessAtk = true};
    // Upgrade 10 + 2 × 45 = 100, staff 1 × 10, together 110; 25% more is 137.5, rounded to 138
    // before the blessing doubles it to 276. Doubling first would give 275. The second atk effect,
    // 900, adds nothing.
    EXPECT_EQ(data.GetNowPlayerBaseATK(true), 276);
    game.buffs = {.blessAtk = true, .intBuff = true, .intBuffPower = 0.5f};
    // The power of 0.5 comes on top of the blessing: 276 × 1.5 = 414.
    EXPECT_EQ(data.GetNowPlayerBaseATK(true), 414);
    EXPECT_EQ(data.GetNowPlayerBaseATK(false), 138);
}

TEST_F(Stats, RegenerationIsCutToWholePoints) {
    SetUpgrade("hp_cure", 10.9f);
    WearArtifact({Effect("hp_cure", 15)});
    common.bless_cure_val = 20;
    game.buffs.blessCure = true;
    // The upgrade is cut before the artifact applies: 10.9 becomes 10, 10 × 1.15 = 11.5 becomes
    // 11. Cutting at the end alone would give 12.
    EXPECT_EQ(data.GetNowPlayerHP_Cure(false), 11);
    EXPECT_EQ(data.GetNowPlayerHP_Cure(true), 13);
}

TEST_F(Stats, BattlePowerFoldsAttackDefenceAndMana) {
    const std::pair<const char*, float> upgrades[] = {
        {"atk", 100},    {"speed", 1}, {"double_cast", 10}, {"luck", 10},   {"hp", 1000},
        {"hp_cure", 10}, {"dex", 5},   {"mp", 100},         {"mp_cure", 5}, {"mp_drain", 10}};
    for (const auto& [id, value] : upgrades) SetUpgrade(id, value);
    WearArtifact({Effect("def", 10)});
    game.buffs = {true, true, true, 5};
    EXPECT_EQ(data.GetNowBattlePower(), 1779);
}

TEST_F(Stats, ThreeUpgradesAreWorthNothingUntilBought) {
    WearArtifact({Effect("mp_shield", 50)});
    for (const int level : {0, 1}) {
        for (const char* id : {"mp_shield", "int", "mp_change", "speed"}) SetUpgrade(id, 8, 0, level);
        // 8 × 1.5 = 12 at level 1. At level 0 the base of 8 is ignored, while speed keeps it.
        EXPECT_EQ(data.GetNowPlayerShield(), level * 12);
        EXPECT_EQ(data.GetNowPlayerIntPower(), level * 8);
        EXPECT_EQ(data.GetNowPlayerMpChange(), level * 8);
        EXPECT_EQ(data.GetNowPlayerAtk_Speed(), 8);
    }
}

TEST_F(Stats, TheTopRobeLendsHalfOfTheEquippedStaffsBonus) {
    WieldAttackStaff(2, 1);
    player.List_Staff.push_back({"w007", Crypt_Int(10)});
    Editable(Tables().FindRobe("cri_atk")).list_eff.assign(7, 30);
    // Robe 6 adds the 30 to a factor of 2. Robe 7 adds 0.1 more although w007 is owned but not
    // equipped.
    for (const auto& [robe, factor] : {std::pair{5, 2.f}, {6, 2.3f}, {7, 2.4f}}) {
        player.RobeEnchant.Number(robe);
        EXPECT_FLOAT_EQ(data.GetNowPlayerCriticalPower(), factor) << robe;
    }
    EXPECT_EQ(data.GetNowPlayerBossAtkAdd(), 1) << "its staff is not owned";
}

TEST_F(Stats, CollectionsCountComposingForAttackButNotForChances) {
    player.List_Skill = {{"heal", Crypt_Int(3), Crypt_Int(99), Crypt_Int(4)}, {"unknown", Crypt_Int(50)}};
    player.List_Mob = {{"skeleton", Crypt_Int(10)}, {"boss_devil_king", Crypt_Int(50)}};
    common.list_skill_got_add.assign(7, 2);
    common.list_soul_got_add.assign(7, 10);
    common.list_soul_got_type.assign(7, "atk");
    common.list_skill_got_type.assign(7, "luck");
    // Heal gives 3 × 2. The unknown skill's 50 and the souls, set to atk, stay out.
    EXPECT_EQ(data.GetNowPlayerTotalAddCri(), 6);
    common.list_skill_got_type.assign(7, "atk");
    // Ten skeletons give 10 × 10 and heal 4 × 2; the boss's 50 would add 500 if it counted.
    EXPECT_EQ(data.GetNowPlayerTotalAddAtk(), 108);
}

TEST_F(Stats, OnlyTheSelectedOrbAndAbilitySetCount) {
    player.Orb = {"", 3, {Effect("stone_add", 9)}};
    player.Orb2 = {"260105090000", 3, {Effect("stone_add", 1), Effect("stone_add", 1.5f)}};
    EXPECT_EQ(data.GetNowPlayerNormalMobAddStone(), 0);
    player.SelectOrb = 1;
    EXPECT_EQ(data.GetNowPlayerNormalMobAddStone(), 2) << "2.5 goes to the even neighbour";

    Editable(Tables().FindAbility("ab_001")).type = "dex";
    player.List_Slot_Ability = {Effect("ab_001", 1)};
    player.List_Slot_Ability3 = {Effect("ab_001", 3)};
    // The selection counts from 0: 1 is the second set, left empty, 2 is the third, and 5, beyond
    // the sets, falls back to the first.
    for (const auto& [set, avoid] : {std::pair{1, 0}, {2, 3}, {5, 1}}) {
        player.SelectAbility = set;
        EXPECT_EQ(data.GetNowPlayerAvoid(), avoid) << set;
    }
}

TEST_F(Stats, SaturateInsteadOfWrapping) {
    // 8e18 fits in 64 bits, but doubled by the 100% artifacts it passes the limit of about
    // 9.22e18.
    for (const char* id : {"atk", "hp", "mp", "mp_cure"}) SetUpgrade(id, 8e18f);
    WearArtifact({Effect("atk", 100), Effect("hp", 100), Effect("mp", 100)});
    EXPECT_EQ(data.GetNowPlayerBaseATK(false), INT64_MAX);
    EXPECT_EQ(data.GetNowPlayerHP(), INT64_MAX);
    EXPECT_EQ(data.GetNowPlayerMP(), INT32_MAX);
    EXPECT_EQ(data.GetNowBattlePower(), INT64_MAX);
}

}  // namespace
