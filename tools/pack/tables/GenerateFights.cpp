// Stages and dungeons from the curves. A dungeon is as strong, and pays as well, as the stage that it is tied to, so
// tuning the stage curves moves the dungeons with them.
#include <fmt/ranges.h>

#include "pack/tables/Design.h"

namespace {

// The battle multiplies a stage boss's attack by this, and no dungeon boss's.
constexpr double kStageBossAttack = 1.7;
constexpr int kKindsPerStage = 3;
// Gate and dungeon bosses have the grade just above the last one that gives souls.
constexpr int kBossGrade = kTopSoulGrade + 1;

// Keeps the order of the mob table. For kBossGrade that order decides which map a boss belongs to,
// so moving those rows moves the bosses.
std::vector<std::string> MobsOfGrade(const Design& design, int grade) {
    std::vector<std::string> ids;
    for (const TableData_Mob& mob : design.mobs) {
        if (mob.grade == grade) ids.push_back(mob._id);
    }
    return ids;
}

struct MapPlace {
    int map = 0;   // from 0
    int step = 0;  // stages since the map's first
};

// Stages count from 1 and start over after Cnt_Loop_Stage. With maps of 10 and 20 stages and a
// loop of 30, stage 15 is step 4 of map 1, and stage 35 is step 4 of map 0. The sizes must add up
// to at least the loop, or the search would run past the last map.
MapPlace PlaceOfStage(const CommonData& common, int stage) {
    MapPlace place{0, (stage - 1) % common.Cnt_Loop_Stage};
    while (place.step >= common.list_stage_size[place.map])
        place.step -= static_cast<int>(common.list_stage_size[place.map++]);
    return place;
}

// A window that slides over the map's monsters, so that each stage brings one new face.
std::vector<std::string> Pick(const std::vector<std::string>& ids, int first, int count) {
    // Wraps around at the end, so a short list repeats its monsters. The list must not be empty,
    // as its size is the divisor.
    std::vector<std::string> picked;
    for (int i = 0; i < count; ++i) picked.push_back(ids[(first + i) % ids.size()]);
    return picked;
}

// The curve boss_hp_in_mobs tells how many monsters a boss is worth, so monster health follows any
// change to boss_hp.
double MobHp(const Curves& curves, double stage) {
    return curves["boss_hp"](stage) / curves["boss_hp_in_mobs"](stage);
}

// Includes the stage boss's multiplier in the figure, since the battle does not apply it to
// dungeon bosses: a mob_atk of 1000 gives 1700.
double BossAttack(const Curves& curves, double stage) {
    return curves["mob_atk"](stage) * kStageBossAttack;
}

// Needs row.stage to be set. Fills in who fights and the boss's health; MakeStage adds the rest.
void CastStage(const Design& design, TableData_Stage& row) {
    const Curves& curves = design.curves;
    const MapPlace place = PlaceOfStage(design.common, row.stage);
    row.grade = place.map + 1;

    // The very first stages bring their monsters in one at a time.
    const int kinds = std::min(row.stage, kKindsPerStage);
    // The window ends at the monster of this step: step 5 with three kinds shows monsters 3, 4 and
    // 5. At the start of a map it is held at 0.
    const int first = std::max(0, place.step - (kinds - 1));
    std::vector<std::string> mobs = Pick(MobsOfGrade(design, row.grade), first, kinds);
    // On odd stages a monster of the top soul grade takes the last place. Halving the stage moves
    // on by one each time: stage 21 picks 10 and stage 23 picks 11, wrapped to the list.
    if (row.stage >= curves["rare_mob_stage"]() && row.stage % 2 == 1) {
        mobs.back() = Pick(MobsOfGrade(design, kTopSoulGrade), row.stage / 2, 1).front();
    }
    row.mob = fmt::to_string(fmt::join(mobs, ","));

    const bool isGate = row.stage % curves["gate_every"].Int() == 0;
    // Outside the gates the boss is the last monster of the stage, so a rare monster that was put
    // there becomes the boss too.
    row.boss = isGate ? MobsOfGrade(design, kBossGrade)[place.map] : mobs.back();
    row.boss_size = isGate ? 1 : static_cast<float>(curves["boss_size"]());
    // A gate boss has the health of a later stage: at stage 100 with a lead of 5, that of stage
    // 105.
    row.boss_hp = curves["boss_hp"].Long(row.stage + (isGate ? curves["gate_lead"](row.stage) : 0));
}

TableData_Stage MakeStage(const Design& design, int stage) {
    const Curves& curves = design.curves;
    TableData_Stage row;
    row.stage = stage;
    CastStage(design, row);
    row.atk = static_cast<float>(curves["mob_atk"].Long(stage));
    row.hp = RoundToLong(MobHp(curves, stage));
    row.gold = curves["gold"].Long(stage);
    row.term = static_cast<float>(curves["spawn_term"]());
    row.mob_cnt = curves["mobs_per_wave"].Int(stage);
    row.wave = curves["waves"].Int(stage);
    row.boss_dex = static_cast<float>(curves["evasion"].Int(stage));
    row.SetMobList();
    return row;
}

TableData_DunBoss MakeBossLevel(const Design& design, int level, double stage) {
    const Curves& curves = design.curves;
    // Map and boss share this index, so kBossGrade needs at least as many mobs as there are stage
    // maps. In the hall only the map changes; the boss stays the one whose turn it is.
    const size_t map = (level - 1) % design.common.list_stage_map.size();
    const bool inHall = level % curves["dungeon_hall_every"].Int() == 0;
    return {._id = std::to_string(level),
            .boss = MobsOfGrade(design, kBossGrade)[map],
            .map = inHall ? "DiningHall" : design.common.list_stage_map[map],
            .atk = static_cast<float>(RoundToLong(BossAttack(curves, stage))),
            .hp = curves["boss_hp"].Long(stage),
            .boss_size = 1,
            .stone = RoundFigure(curves["dungeon_stones"](level) / 20) * 20,  // It is paid in twentieths.
            .jewel = RoundFigure(curves["dungeon_gems"](level))};
}

TableData_DunGold MakeGoldLevel(const Design& design, int level, double stage) {
    const Curves& curves = design.curves;
    // Capped at one loop, so that beyond it the grade stays at the last map instead of falling
    // back to the first.
    const int grade = PlaceOfStage(design.common, std::min(RoundToInt(stage), design.common.Cnt_Loop_Stage)).map + 1;
    // Takes turns through the grades reached so far: with grade 3, levels 1 to 5 show grades 1, 2,
    // 3, 1, 2.
    const int visited = 1 + (level - 1) % grade;
    TableData_DunGold row;
    row._id = std::to_string(level);
    row.mob = fmt::to_string(fmt::join(Pick(MobsOfGrade(design, visited), level, kKindsPerStage), ","));
    row.atk = static_cast<float>(curves["mob_atk"].Long(stage));
    // Strength follows the tied stage, while the vault factors follow the dungeon level itself.
    row.hp = RoundToLong(MobHp(curves, stage) * curves["vault_hp_factor"](level));
    row.mob_cnt = curves["vault_mobs_per_wave"].Int(level);
    row.gold = RoundToLong(curves["gold"](stage) * curves["vault_gold_factor"](level));
    row.SetMobList();
    return row;
}

void AddArtifactBosses(Design& design) {
    const Curves& curves = design.curves;
    const auto add = [&](const char* id, auto valueAt) {
        const auto text = [&](int boss) { return std::to_string(valueAt(curves["artifact_stage"](boss))); };
        design.commonRows.Add({id, text(1), text(2), text(3)}, "curves.tsv, artifact_stage");
    };
    add("dungeon_artifact_boss_hp", [&](double stage) { return curves["boss_hp"].Long(stage); });
    add("dungeon_artifact_boss_atk", [&](double stage) { return RoundToInt(BossAttack(curves, stage)); });
    // common was built before these rows existed, so it has to be built again to contain them.
    design.common = CommonData::FromRows(design.commonRows.rows);
}

}  // namespace

void GenerateFights(Design& design) {
    // Row 0 is a copy of stage 1 with its number set to 0, so a stage's number is also its row's
    // index.
    for (int stage = 0; stage <= design.curves["boss_hp"].LastX(); ++stage) {
        const std::string place = fmt::format("curves.tsv, stage {}", stage);
        TableData_Stage row = ReadAt(place, [&] { return MakeStage(design, std::max(stage, 1)); });
        row.stage = stage;
        design.stages.Add(std::move(row), place);
    }

    // The curve gives the level for a stage; read backwards it gives the stage for a level, often
    // a fractional one. Its last x is then the highest level.
    const Curve stageOfLevel =
        ReadAt("curves.tsv, dungeon_level", [&] { return design.curves["dungeon_level"].Inverse(); });
    for (int level = 1; level <= stageOfLevel.LastX(); ++level) {
        const std::string place = fmt::format("curves.tsv, dungeon level {}", level);
        ReadAt(place, [&] {
            design.bossLevels.Add(MakeBossLevel(design, level, stageOfLevel(level)), place);
            design.goldLevels.Add(MakeGoldLevel(design, level, stageOfLevel(level)), place);
        });
    }
    ReadAt("curves.tsv, artifact_stage", [&] { AddArtifactBosses(design); });
}
