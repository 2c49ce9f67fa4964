// What the game takes for granted about the generated tables, whatever the curves are tuned to.
#include <limits>

#include "pack/tables/Checks.h"
#include "pack/tables/Design.h"

namespace {

// The stage, dungeon and quest limits are fixed here, apart from the curves, so retuning a curve
// cannot move them.
constexpr int kLastStage = 3600;
constexpr int kDungeonLevels = 100;
constexpr int kLeastQuests = 200;
// Goals above these are shown on a pass's second tab.
constexpr int kStagePassTier = 1000;
constexpr int kBattlePassTier = 100000;

void CheckFights(const Design& design) {
    // The table has a row for stage 0 as well, hence 3601 rows.
    design.stages.Require(design.stages.Count() == kLastStage + 1, "boss_hp must end at stage 3600");
    // Each difficulty name covers one loop of stages: with loops of 200, 18 names reach stage 3600
    // and 17 stop at 3400.
    const int namedStages = design.common.Cnt_Loop_Stage * static_cast<int>(design.common.list_stage_diff_name.size());
    design.stages.Require(namedStages >= kLastStage, "its last loops lack a stage_diff_name in common.tsv");
    for (const TableData_Stage& row : design.stages) {
        design.stages.Require(row, row.hp > 1 && row.boss_hp > row.hp && row.atk > 1 && row.gold > 0,
                              "too weak to be a fight");
        design.stages.Require(row, row.mob_cnt > 0 && row.wave > 0, "has no monsters");
    }
    design.bossLevels.Require(design.bossLevels.Count() == kDungeonLevels, "dungeon_level must end at level 100");
    for (const TableData_DunBoss& row : design.bossLevels)
        design.bossLevels.Require(row, row.stone > 0, "pays no stones");
    for (const TableData_DunGold& row : design.goldLevels) {
        design.goldLevels.Require(row, row.hp > 1 && row.mob_cnt > 0, "has no monsters");
        // The limit itself is refused too, so the largest whole amount that passes is 2147483646.
        design.goldLevels.Require(row, row.gold < std::numeric_limits<int>::max(), "a hit pays gold in 32 bits");
    }
}

// Walks the quests in table order, because whether a quest is open depends on the stage_clear
// quests before it. Moving a row can therefore make it, or a later one, fail.
void CheckQuests(const Design& design) {
    const auto& quests = design.quests;
    const CommonData& common = design.common;
    quests.Require(quests.Count() >= kLeastQuests, "makes fewer than 200 quests");
    RequireValueText(quests, &TableData_Quest::name);
    RequireExactly(quests, &TableData_Quest::type,
                   "gacha_skill gacha_soul up_atk up_hp up_mana up_hp_cure up_mp_cure up_atk_speed up_luck stage_clear "
                   "dun_boss_clear dun_gold_clear kill_mob dun_artifact_start dun_devilking_start");

    // The stage that must be cleared before each type can be done. Types not listed get 0 from
    // operator[] below, which means open from the start.
    std::map<std::string, int> unlockStage{{"gacha_skill", common.list_unlock_skill_slot[1]},
                                           {"gacha_soul", common.list_unlock_skill_slot[1]},
                                           {"dun_gold_clear", common.unlock_dungeon_gold},
                                           {"dun_boss_clear", common.unlock_dungeon_boss},
                                           {"dun_artifact_start", common.list_unlock_artifact_slot[0]},
                                           {"dun_devilking_start", common.unlock_dungeon_devil_king}};
    int cleared = 0;
    for (const TableData_Quest& quest : quests) {
        const TableData_Upgrade* upgrade = UpgradeOfQuest(design, quest.type);
        // If the gold dungeon unlocked at stage 30, a dun_gold_clear quest would need a
        // stage_clear quest of 30 or more ahead of it. A quest for an upgrade needs one without an
        // unlock_type, whatever has been cleared.
        const bool open = unlockStage[quest.type] <= cleared && (!upgrade || upgrade->unlock_type.empty());
        quests.Require(quest, open, fmt::format("quest {} asks for what may still be locked", quest._id));
        // stage_clear also ends with _clear, so it must be tested first, or its limit would be 100
        // instead of 3600. Other types are compared with their own goal, which leaves only the
        // test for above 0.
        const int most = quest.type == "stage_clear"      ? kLastStage
                         : quest.type.ends_with("_clear") ? kDungeonLevels
                                                          : quest.goal;
        quests.Require(quest, quest.goal > 0 && quest.goal <= most, fmt::format("quest {} cannot be done", quest._id));
        // Set after the checks, so a quest opens things for the rows behind it and not for itself.
        if (quest.type == "stage_clear") cleared = quest.goal;
    }
}

// Daily missions and passes share one table. The loop collects the types of the daily rows in
// counted and the pass tabs in use in tabs, and the checks after it judge each collection as a
// whole.
void CheckMissions(const Design& design) {
    const auto& missions = design.missions;
    const int lastNamedStage =
        design.common.Cnt_Loop_Stage * static_cast<int>(design.common.list_stage_diff_name.size());
    RequireUnique(missions, &TableData_Mission::_id);

    std::vector<std::string> counted;
    std::set<std::pair<std::string, bool>> tabs;
    for (const TableData_Mission& row : missions) {
        missions.Require(row, row.goal > row.start_goal && row.reward_cnt > 0, "needs a goal and a reward");
        if (row.kind == "day") {
            missions.Require(row, IsOneOf(row.reward_type, "jewel key"), "a daily mission pays jewel or key");
            counted.push_back(row.type);
            continue;
        }
        // A pass_stage row of another type leaves byStage false and then fails the next check, as
        // its kind is not pass_battle either.
        const bool byStage = row.kind == "pass_stage" && row.type == "clear_stage";
        missions.Require(row, byStage || (row.kind == "pass_battle" && row.type == "kill_mob"), "is no kind of pass");
        missions.Require(row, !byStage || row.goal <= lastNamedStage, "goes beyond the named loops");
        for (const std::string& reward : {row.reward_type, row.ad_reward_type}) {
            missions.Require(row, IsOneOf(reward, "jewel key gacha_soul gacha_skill"), "a pass cannot pay " + reward);
        }
        // The pair is the pass and whether the goal is on its second tab: stage goal 1000 is on
        // the first, 1001 on the second. Two passes with two tabs make the four pairs expected
        // below.
        tabs.emplace(row.kind, row.goal > (byStage ? kStagePassTier : kBattlePassTier));
    }
    missions.Require(tabs.size() == 4, "passes.tsv leaves one of the four tabs empty");

    const std::vector<std::string> types = SplitText(
        "kill_mob upgrade view_ad dun_challange_boss dun_challange_gold gacha_soul gacha_skill clear_day_mission", ' ');
    // Each type must occur exactly once, in any order but for the last. The permutation test comes
    // first, so back() is not called on an empty list.
    missions.Require(std::ranges::is_permutation(counted, types) && counted.back() == types.back(),
                     "needs one row for each counted action, clear_day_mission last");
    // Counts on the daily rows being at the start of the table: with eight of them, index 7 is
    // clear_day_mission.
    const TableData_Mission& allDone = missions.rows[counted.size() - 1];
    // The mission cannot count itself, so of eight daily missions it may ask for 7 at most.
    missions.Require(allDone, allDone.goal < std::ssize(counted), "asks for more missions than there are");
}

}  // namespace

// The three checks pass nothing to each other, so none relies on its place in this order.
void CheckGeneratedTables(const Design& design) {
    CheckFights(design);
    CheckQuests(design);
    CheckMissions(design);
}
