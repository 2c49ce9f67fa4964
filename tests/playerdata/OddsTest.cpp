/*
 * Counts the grades that many random rolls give and compares them with the configured percentages.
 * One test calls the bare roll functions with random numbers over their whole span, and another
 * goes through the player data's operations, which must pick the rates of the right level. The
 * last feeds in the exact ends of the range, which random numbers would hardly ever hit.
 */
#include <gtest/gtest.h>

#include "playerdata/Rolls.h"
#include "support/TestPlayer.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int kMillion = 1'000'000;
// For rolls that go the whole way through an operation, which builds records.
constexpr int kFewer = 20'000;

// Every grade's share of the rolls is within five standard deviations of its percentage.
template <class Roll>
void ExpectOdds(const char* what, std::span<const float> percents, int count, Roll roll) {
    // Index 0 counts rolls that gave nothing and isn't compared itself. A grade above 7 makes at()
    // throw.
    std::array<int, 8> hits{};
    for (int i = 0; i < count; ++i) ++hits.at(roll());
    for (size_t grade = 1; grade < hits.size(); ++grade) {
        const double chance = grade <= percents.size() ? percents[grade - 1] / 100.0 : 0;
        // At 4 percent of a million, 40,000 hits are expected with a deviation of about 196, so
        // some 980 either way pass. At a chance of 0 or 1 the tolerance is 0, and a single stray
        // roll fails.
        EXPECT_NEAR(hits[grade], count * chance, 5 * std::sqrt(count * chance * (1 - chance)))
            << what << ", grade " << grade;
    }
}

struct Odds : testing::Test {
    static constexpr std::array<float, 6> kArtifactOddsAt20{0, 0, 69, 23, 6, 2};
    static constexpr std::array<float, 2> kDropOdds{4, 1};

    Odds() {
        common.list_artifact_boss_gacha_Add_max = {20, 30, 50};
        common.list_gacha_artifact_boss_grade4_rate = {0.1f, 0.25f, 0.5f};
        // Drop rates overlap rather than add up: 1 percent gives grade 2, and the 5 percent of
        // grade 1 include it, which leaves 4. Hence kDropOdds is {4, 1}.
        common.list_stage_rate_soul_drop_mob[1] = {5, 1};
    }

    TestPlayer install;
    AppDataMgr& data = AppData();
    CommonData& common = Tables().DataCommon();
};

TEST_F(Odds, AMillionRollsOfEachKindMatchTheirRates) {
    const auto& summon = common.list_gacha_rate.back();
    const auto& orb = common.list_orb_rate.back();
    const auto artifact =
        rolls::ArtifactRates(20, common.list_artifact_boss_gacha_Add_max, common.list_gacha_artifact_boss_grade4_rate);
    // The inner lambda holds only a span, so the rates must outlive it. They do: they are table
    // rows or the local artifact rates.
    const auto rarestFirst = [](std::span<const float> rates) {
        return [rates] { return rolls::RarestFirst(rates, RandomFloat(0, rolls::kRarestFirstSpan)); };
    };
    const auto commonestFirst = [](std::span<const float> rates) {
        return [rates] { return rolls::CommonestFirst(rates, RandomFloat(0, rolls::kCommonestFirstSpan)); };
    };
    ExpectOdds("summon", summon, kMillion, rarestFirst(summon));
    ExpectOdds("orb", orb, kMillion, rarestFirst(orb));
    ExpectOdds("ability", common.list_ability_rate, kMillion, commonestFirst(common.list_ability_rate));
    ExpectOdds("artifact", kArtifactOddsAt20, kMillion, commonestFirst(artifact));
    ExpectOdds("drop", kDropOdds, kMillion,
               [&] { return rolls::Drop(common.list_stage_rate_soul_drop_mob[1], RandomFloat(0, rolls::kDropSpan)); });
}

TEST_F(Odds, TheOperationsRollTheRatesOfTheirLevel) {
    data.DeletePlayerData();  // Spares the disk.
    data.SetDefaultAbility(0);
    PlayerData& player = Player();
    // Levels count from 1 and the rate lists from 0, so level 1 reads entry 0 and level 7 entry 6.
    ExpectOdds("soul", common.list_gacha_rate[0], kFewer,
               [&] { return Tables().FindMob(data.GetNowGachaSoul(1, 0))->grade; });
    ExpectOdds("skill", common.list_gacha_rate[6], kFewer,
               [&] { return Tables().FindSkill(data.GetNowGachaSkill(7, 0))->grade; });
    // A second argument other than 0 fixes the grade, so all 100 rolls must give grade 6.
    ExpectOdds("fixed grade", std::array<float, 6>{0, 0, 0, 0, 0, 100}, 100,
               [&] { return Tables().FindMob(data.GetNowGachaSoul(1, 6))->grade; });
    ExpectOdds("drop", kDropOdds, kFewer, [&] {
        const auto* row = Tables().FindMob(data.GetNowStageDropSoul(2));
        // No drop is an empty id, which finds no row and counts as grade 0.
        return row ? row->grade : 0;
    });
    ExpectOdds("orb", common.list_orb_rate[4], kFewer, [&] {
        data.SetPlayerGachaOrb(0, 5, "");
        return player.Orb.grade;
    });
    ExpectOdds("ability", common.list_ability_rate, kFewer, [&] {
        data.SetNowGachaAbility(0, 0, "");
        return Tables().FindAbility(player.List_Slot_Ability[0].id)->grade;
    });
    ExpectOdds("artifact", kArtifactOddsAt20, kFewer, [&] {
        // Emptied each time, so that entry 0 is the artifact just rolled.
        player.List_Artifact.clear();
        data.GetPlayerGachaArtifactNew(20, "");
        return player.List_Artifact[0].grade;
    });
}

TEST(Rolls, TheVeryTopOfTheRangeGivesTheLowestGradeWithARate) {
    // Only grades 3 and 4 have a rate. A roll of 0 must pass over the empty grades 5 and 6 to
    // reach 4, and a roll at the very end must fall back to 3, not to grade 1.
    const std::array<float, 6> rates{0, 0, 70, 30, 0, 0};
    EXPECT_EQ(rolls::RarestFirst(rates, 0), 4);
    EXPECT_EQ(rolls::RarestFirst(rates, rolls::kRarestFirstSpan), 3);
    EXPECT_EQ(rolls::CommonestFirst(rates, 0), 3);
    EXPECT_EQ(rolls::CommonestFirst(rates, rolls::kCommonestFirstSpan), 3);
    // With no rate at all, even the lowest roll drops nothing.
    EXPECT_EQ(rolls::Drop(std::array<float, 2>{0, 0}, 0), 0);
}

}  // namespace
