// What the game's code and texts take for granted about the tables that are written by hand.
#include <cmath>
#include <numeric>

#include "pack/tables/Checks.h"
#include "pack/tables/Design.h"

namespace {

constexpr int kMapCount = 6;
// Both the number of rows in the robe table and the number of values in each row.
constexpr int kRobeLevels = 7;
// Matches count_eff_artifact, which CheckCommonValues holds to 0 effects for grades 1 and 2.
constexpr int kLowestArtifactGrade = 3;

// Souls and bosses share this table and are told apart by grade: up to kTopSoulGrade a row is a
// soul, and the one grade above is for bosses. The checks tie that grade to the row's position and
// to its id, so the three cannot disagree.
void CheckMobs(const Table<TableData_Mob>& mobs) {
    using Mob = TableData_Mob;
    RequireUnique(mobs, &Mob::_id);
    RequireFirst(mobs, &Mob::_id, "skeleton");
    RequireGrades(mobs, 1, kTopSoulGrade + 1);
    RequireAll(mobs, &Mob::soul_type, "shoot spray thunder");
    const int souls = CountSouls(mobs.rows);
    for (const Mob& mob : mobs) {
        const bool isSoul = mob.grade <= kTopSoulGrade;
        // The pointer difference is the row's index, which works only because mob refers to the
        // element itself and not to a copy. With 30 souls, rows 0 to 29 must have a soul's grade
        // and row 30 onwards a boss's.
        mobs.Require(mob, isSoul == (&mob - mobs.rows.data() < souls),
                     fmt::format("the {} souls come first, then the bosses", souls));
        mobs.Require(mob, isSoul != mob._id.starts_with("boss"),
                     "bosses, and only they, have ids that begin with boss");
        mobs.Require(mob, mob.atk > 0 && mob.hp > 0 && mob.atk_speed > 0, "atk, hp and atk_speed must be above 0");
        // Bosses skip this check, so their soul columns may stay unfilled.
        mobs.Require(mob, !isSoul || (mob.soul_atk > 0 && IsOneOf(mob.soul_type, "shoot spray thunder")),
                     "a soul needs a soul_atk and a soul_type");
    }
    // With 30 souls this asks for at least 37 rows: six map bosses and boss_devil_king at the end.
    mobs.Require(mobs.Count() > souls + kMapCount && mobs.rows.back()._id == "boss_devil_king",
                 "must end with a boss for each map and then boss_devil_king");
}

// The attacks are checked against the mage's figure by CheckSkillAttacks.
void CheckSkills(const Table<TableData_Skill>& skills) {
    using Skill = TableData_Skill;
    // Quoted in the messages, because a mismatch can be cured in the table or in that list.
    const std::string buffList = "BuffSkillIds in src/tables/TableRows.h";
    RequireUnique(skills, &Skill::_id);
    RequireUnique(skills, &Skill::idx);
    RequireGrades(skills, 1, kTopSoulGrade);
    RequireValueText(skills, &Skill::label);
    for (const Skill& skill : skills) {
        skills.Require(skill, !skill.shout.empty(), "needs a shout");
        skills.Require(skill, skill.std > 0 && skill.cooltime > 0, "std and cooltime must be above 0");
        skills.Require(skill, skill.idx >= 0, "idx must be 0 or more");
        // Rows below kFirstBuffIdx are attacks, and the rest of the loop is about buffs only.
        if (skill.idx < kFirstBuffIdx) continue;
        const size_t buff = skill.idx - kFirstBuffIdx;
        // Must come before the next check, which uses buff as an index into BuffSkillIds.
        skills.Require(skill, buff < std::size(BuffSkillIds),
                       fmt::format("the battle applies no buff at idx {} ({} go from {} to {})", skill.idx, buffList,
                                   kFirstBuffIdx, kFirstBuffIdx + std::size(BuffSkillIds) - 1));
        // The entry at offset 0 is not compared, so the row at kFirstBuffIdx itself may have any
        // id.
        skills.Require(skill, buff == 0 || BuffSkillIds[buff] == skill._id,
                       fmt::format("the battle applies {} at idx {} ({})", BuffSkillIds[buff], skill.idx, buffList));
        skills.Require(skill, !skill.grand && !skill.targeted && !skill.area,
                       "a buff is neither grand, targeted nor area");
    }
    // The opposite direction to the loop above: there each buff row must match the list, here each
    // listed buff must have a row. It starts at 1 because offset 0 is tied to no id.
    for (size_t buff = 1; buff < std::size(BuffSkillIds); ++buff) {
        const int idx = kFirstBuffIdx + static_cast<int>(buff);
        skills.Require(skills.Find(&Skill::idx, idx),
                       fmt::format("has no row at idx {} for the buff {}, which the battle applies ({})", idx,
                                   BuffSkillIds[buff], buffList));
    }
}

void CheckUpgrades(const Table<TableData_Upgrade>& upgrades) {
    using Upgrade = TableData_Upgrade;
    RequireUnique(upgrades, &Upgrade::_id);
    RequireFirst(upgrades, &Upgrade::_id, "atk");
    RequireExactly(upgrades, &Upgrade::_id,
                   "atk speed hp lab_hp hp_cure mp mp_cure mp_drain luck double_cast dex mp_shield int mp_change "
                   "lab_stone lab_cure");
    RequireValueText(upgrades, &Upgrade::label);
    for (const Upgrade& row : upgrades) {
        upgrades.Require(row, row.gold > 0 && row.gold_rate > 0 && row.max_lv > 1, "needs a price and a top level");
        // Either both are filled in or neither is: a level without a type fails, and so does a
        // type with level 0.
        upgrades.Require(row, row.unlock_type.empty() == (row.unlock_lv == 0), "unlock_type and unlock_lv go together");
        if (row.unlock_type.empty()) continue;
        const Upgrade* key = upgrades.Find(&Upgrade::_id, row.unlock_type);
        // Both pointers are into the same rows, so key < &row means that the key stands earlier.
        // That rules out a row that unlocks itself and rows that wait for each other. If the key's
        // max_lv is 50, an unlock_lv of 50 passes and 51 fails.
        upgrades.Require(row, key && key < &row && row.unlock_lv <= key->max_lv,
                         "must be unlocked by a level that an earlier row can reach");
    }
}

void CheckAbilities(const Table<TableData_Ability>& abilities) {
    using Ability = TableData_Ability;
    RequireUnique(abilities, &Ability::_id);
    RequireFirst(abilities, &Ability::_id, "ab_001 ab_002 ab_003 ab_004");
    RequireGrades(abilities, 1, kTopSoulGrade);
    RequireOnly(abilities, &Ability::type, "atk hp hp_cure mp mp_cure mp_drain luck double_cast dex");
    RequireValueText(abilities, &Ability::label);
    RequireRanges(abilities, &Ability::min, &Ability::max);
}

// Checks the rows of an artifact or orb table, and gives the effect types of each grade.
template <class Effect>
std::map<int, std::set<std::string>> CheckEffects(const Table<Effect>& effects) {
    RequireValueText(effects, &Effect::eff_name);
    RequireRanges(effects, &Effect::eff_min, &Effect::eff_max);
    std::map<int, std::set<std::string>> types;
    for (const Effect& row : effects) {
        // insert reports false for a type that the grade already has. A second atk row in grade 3
        // fails, while atk in grade 4 goes into another set.
        effects.Require(row, types[row.grade].insert(row.eff_type).second, "the grade has this effect already");
    }
    return types;
}

void CheckArtifacts(const Design& design) {
    const auto& effects = design.artifactEffects;
    RequireGrades(effects, kLowestArtifactGrade, kTopSoulGrade);
    RequireOnly(effects, &TableData_Artifact_Eff::eff_type, "atk hp hp_cure mp mp_cure cri_atk mp_shield def");
    const auto types = CheckEffects(effects);
    for (const auto& [grade, ofGrade] : types) {
        // Comparing each grade with the lowest is enough to make them all equal.
        effects.Require(ofGrade == types.begin()->second,
                        fmt::format("grade {} has other effects than the lowest", grade));
        // Grades count from 1 and the list from 0. With the counts that CheckCommonValues demands,
        // grade 5 reads index 4 and needs at least 3 different effects.
        effects.Require(std::ssize(ofGrade) >= design.common.list_count_eff_artifact[grade - 1], "too few effects");
    }
}

void CheckOrbs(const Design& design) {
    const auto& effects = design.orbEffects;
    RequireExactly(effects, &TableData_Orb::eff_type,
                   "aim target_skill area_skill mob_dmg heal shoot spray thunder boss_def stone stone_add");
    // Not const, because operator[] below adds an empty set for a grade without rows; its size of
    // 0 then fails if that grade can be drawn.
    auto types = CheckEffects(effects);
    for (const std::vector<float>& rates : design.common.list_orb_rate) {
        for (int grade = 1; grade <= std::ssize(rates); ++grade) {
            // With rates of 0, 60 and 40, grade 1 may have no rows, while grades 2 and 3 need two
            // different effects each.
            effects.Require(rates[grade - 1] == 0 || types[grade].size() >= 2,
                            fmt::format("grade {} can be drawn and needs two rows", grade));
        }
    }
}

void CheckStaffsAndRobe(const Design& design) {
    using Staff = TableData_Staff;
    RequireFirst(design.staffs, &Staff::id, "w001 w002 w003 w004 w005 w006 w007");
    // In the order of the ids above: w001 goes with aim, w007 with cri_atk.
    RequireFirst(design.staffs, &Staff::equip_type, "aim atk target_skill def_pass soul_atk boss_atk cri_atk");
    RequireOnly(design.staffs, &Staff::has_type, "hp hp_cure mp mp_shield cri_atk");
    RequireOnly(design.staffs, &Staff::unlock_type, "gem ap");
    RequireValueText(design.staffs, &Staff::equip_text);
    RequireValueText(design.staffs, &Staff::has_text);
    for (const Staff& staff : design.staffs)
        design.staffs.Require(staff, staff.up_stone > 0, "up_stone must be above 0");

    const auto& robe = design.robeEffects;
    RequireFirst(robe, &TableData_Robe::eff_type, "hp mp_shield def_pass def boss_def cri_atk");
    robe.Require(robe.Count() == kRobeLevels, "must have 7 rows");
    for (const TableData_Robe& row : robe) robe.Require(row, row.list_eff.size() == kRobeLevels, "must have 7 values");
}

// Checks the sets of one type against their item table in both directions: each member must exist
// and be of a grade that can be owned, and each item of such a grade must be in some set. Sets of
// other types are passed over, so every type needs its own call.
template <class Item>
void CheckBookMembers(const Table<TableData_Book>& sets, const char* type, const Table<Item>& items, int topLevel) {
    std::set<std::string> covered;
    for (const TableData_Book& set : sets) {
        if (set.type != type) continue;
        sets.Require(set, !set.list_ids.empty() && set.max >= 1 && set.max <= topLevel,
                     "needs members and a level that they can reach");
        for (const std::string& id : set.list_ids) {
            const Item* item = items.Find(&Item::_id, id);
            // Find gives null for an unknown id, so item is tested before its grade is read.
            sets.Require(set, item && item->grade <= kTopSoulGrade, id + " cannot be owned");
            covered.insert(id);
        }
    }
    // Items above kTopSoulGrade are exempt here, which lets the bosses of the mob table stay out
    // of the book.
    for (const Item& item : items)
        items.Require(item, item.grade > kTopSoulGrade || covered.contains(item._id),
                      item._id + " is in no set of book.tsv");
}

void CheckBook(const Design& design) {
    RequireUnique(design.bookSets, &TableData_Book::_id);
    RequireOnly(design.bookSets, &TableData_Book::type, "skill mob");
    CheckBookMembers(design.bookSets, "skill", design.skills, design.common.max_lv_skill);
    CheckBookMembers(design.bookSets, "mob", design.mobs, design.common.max_lv_soul);
}

// CommonData holds values without their rows, so this finds the row by id to report a fault there.
// The row is looked up even when the check holds, so an id passed here must exist in any case.
// Reading *row relies on Require not returning when the row is null.
void RequireOfRow(const Design& design, const std::string& id, bool holds, std::string_view fault) {
    const TableData_Common* row = design.commonRows.Find(&TableData_Common::_id, id);
    design.commonRows.Require(row, "no row has " + id);
    design.commonRows.Require(*row, holds, fault);
}

float Sum(const std::vector<float>& values) {
    // The 0.0f makes the running total a float. With a plain 0 it would be an int and lose the
    // fraction at each step: 0.5 and 0.5 would add up to 0.
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

void CheckOdds(const Design& design) {
    const auto requireWhole = [&](const std::string& id, const std::vector<float>& rates) {
        // Float sums of fractions are rarely exact, hence the tolerance. An empty list adds up to
        // 0 and fails the first test, so min is not called on an empty range. Odds of 110 and -10
        // add up to 100 but fail the second.
        const bool whole = std::abs(Sum(rates) - 100) < 0.001f && std::ranges::min(rates) >= 0;
        RequireOfRow(design, id, whole, fmt::format("the odds add up to {}, not 100", Sum(rates)));
    };
    const CommonData& common = design.common;
    requireWhole("ability_rate", common.list_ability_rate);
    // Row ids count from 1, so the list at index 0 comes from gacha_rate1.
    for (size_t i = 0; i < common.list_gacha_rate.size(); ++i)
        requireWhole(fmt::format("gacha_rate{}", i + 1), common.list_gacha_rate[i]);
    for (size_t i = 0; i < common.list_orb_rate.size(); ++i)
        requireWhole(fmt::format("orb_rate{}", i + 1), common.list_orb_rate[i]);
    for (size_t i = 0; i < common.list_stage_rate_soul_drop_mob.size(); ++i) {
        // Thresholds may fall or stay level from one grade to the next: 50, 20, 20, 5 passes, and
        // 20, 50 fails.
        RequireOfRow(design, fmt::format("drop_mob_soul_rate{}", i + 1),
                     std::ranges::is_sorted(common.list_stage_rate_soul_drop_mob[i], std::greater()),
                     "a grade whose threshold is below that of a higher one never drops");
    }
}

void CheckCommonRows(const Design& design) {
    RequireUnique(design.commonRows, &TableData_Common::_id);
    // The lists have no defaults, and the game indexes them unchecked.
    RequireAll(design.commonRows, &TableData_Common::_id,
               "need_upgrade_skill got_skill_add_type got_skill_add_text up_skill_add_stat need_level_up_soul "
               "got_soul_add_type got_soul_add_text up_soul_add_stat equip_soul_atk_add equip_soul_atk_speed "
               "equip_soul_atk_speed_add gacha_exp gacha_grade_name stage_map stage_map_size stage_boss_time "
               "stage_diff_name unlock_dungeon_gold unlock_skill_slot unlock_soul_slot ability_grade_name ability_rate "
               "attendance_type attendance_cnt ad_jewel_shop ad_key_shop unlock_artifact dungeon_artifact_boss "
               "dungeon_artifact_gacha_add_max gacha_artifact_boss_grade4_rate kind_artifact_name count_eff_artifact "
               "break_artifact_get_ap need_upgrade_artifact_ap need_change_artifact_ap orb_exp robe_enchant_rate "
               "robe_enchant_break_rate robe_enchant_pay_bless robe_enchant_pay_guard");
}

void CheckCommonValues(const Design& design) {
    using Texts = std::vector<std::string>;
    const CommonData& common = design.common;
    const auto require = [&](const char* id, bool holds, const char* fault) { RequireOfRow(design, id, holds, fault); };
    // Tests values one by one so that the message can quote the word at fault. An empty list
    // passes.
    const auto requireOnly = [&](const char* id, const Texts& values, const char* words) {
        for (const std::string& value : values)
            RequireOfRow(design, id, IsOneOf(value, words), fmt::format("\"{}\" is none of: {}", value, words));
    };

    requireOnly("got_skill_add_type", common.list_skill_got_type, "atk hp luck dex");
    requireOnly("got_soul_add_type", common.list_soul_got_type, "atk");
    requireOnly("attendance_type", common.list_attendance_type, "jewel key skill_4 soul_5");
    requireOnly("kind_artifact_name", common.list_kind_artifact_name, "ring necklace earring belt glove");
    for (const std::string& boss : common.list_artifact_boss) {
        require("dungeon_artifact_boss", design.mobs.Find(&TableData_Mob::_id, boss),
                "names a monster that mob.tsv lacks");
    }

    require("skill_max_lv", common.max_lv_skill >= 2, "must be 2 or more");
    require("soul_max_lv", common.max_lv_soul >= 2, "must be 2 or more");
    // The sum is compared exactly, which works for whole sizes, since floats of this magnitude
    // hold them without rounding.
    require("stage_map_size", common.Cnt_Loop_Stage == 200 && Sum(common.list_stage_size) == 200,
            "the maps must add up to a loop of 200");
    require("unlock_skill_slot", common.list_unlock_skill_slot[0] == 0, "the first slot must be open from the start");
    require("unlock_soul_slot", common.list_unlock_soul_slot[0] == 0, "the first slot must be open from the start");
    require("unlock_dungeon_boss", common.unlock_dungeon_boss >= common.unlock_dungeon_gold,
            "the dungeon menu opens with the gold dungeon");
    // A bonus written as a percentage, such as 100, fails here, and so does a factor of 1, which
    // would change nothing.
    require("bless_info", common.bless_atk_val > 1 && common.bless_atk_val <= 5,
            "the attack blessing is a factor, about 2");
    // With five names and 20 ids for each there are 100 ids, so artifact_have_max may be 99 at
    // most.
    require("kind_artifact_name",
            std::ssize(common.list_kind_artifact_name) * common.artifact_kind_each_cnt > common.artifact_have_max,
            "there must be more ids than artifacts can be held");

    // Shared by the values below that the texts repeat. Changing one of them means changing the
    // texts and its check together.
    const char* told = "the game's texts say otherwise";
    const Texts& gradeNames = common.list_gacha_grade_name;
    require("need_grade_up", common.need_grade_up == 5, told);
    require("get_key_day", common.get_key_day == 3, told);
    require("ability_grade_name", common.list_ability_grade_name[5] == "S", told);
    // One count per grade from 1 up: none for grades 1 and 2, four for grades 6 and 7.
    require("count_eff_artifact", common.list_count_eff_artifact == std::vector{0, 0, 1, 2, 3, 4, 4}, told);
    // The first two names are free, but they must be there, as the comparison starts at the third.
    // Five more must follow, seven in all.
    require("gacha_grade_name",
            Texts(gradeNames.begin() + 2, gradeNames.end()) == Texts{"희귀", "영웅", "전설", "신화", "초월신화"}, told);
}

}  // namespace

void CheckHandMadeTables(const Design& design) {
    // Comes first because later checks index the common lists, such as list_unlock_skill_slot[0]
    // and list_count_eff_artifact, and so need their rows to be present.
    CheckCommonRows(design);
    CheckCommonValues(design);
    CheckOdds(design);
    CheckMobs(design.mobs);
    CheckSkills(design.skills);
    CheckUpgrades(design.upgrades);
    CheckAbilities(design.abilities);
    CheckArtifacts(design);
    CheckOrbs(design);
    CheckStaffsAndRobe(design);
    CheckBook(design);
}
