/*
 * Turns the raw rows of the common table, with seven text cells each, into the typed fields of one
 * CommonData. Each row is offered to six groups of rules, and a rule acts only on a row whose id
 * it matches, so lists fill in the order of the table. After the last row the levelling limits are
 * checked, and the copies that each grade needs to reach its top level are added up. The queries
 * at the end use the same cost formula as those sums, so costs, totals and levels agree.
 */
#include "tables/CommonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Math.h"
#include "tables/TableReader.h"
#include "tables/TableRows.h"

namespace {

constexpr int kGrades = 7;
constexpr int kMaps = 6;
constexpr int kOrbLevels = 10;
// The levelling loops run once a level, so a cap far beyond any real one would stall the menus that count copies.
constexpr int kHighestLevelCap = 10'000;

// One raw row, offered to every rule in turn. A rule names a row id and where its columns go.
class Rules {
public:
    // Holds views of the row's texts, not copies, so it must not outlive the row.
    explicit Rules(const TableData_Common& row)
        : id_(row._id), columns_{row.val1, row.val2, row.val3, row.val4, row.val5, row.val6, row.val7} {}

    // val1, val2, ... go to the fields in order.
    template <class... Field>
    void Set(std::string_view id, Field&... fields) const {
        if (id != id_) return;
        // The fold runs from left to right, so the first field reads val1, the second val2 and so
        // on. A rule may name fewer than seven fields; the other cells are ignored.
        int column = 0;
        (Read(++column, fields), ...);
    }

    // val1 up to val<count> are appended.
    template <class T>
    void Append(std::string_view id, std::vector<T>& list, int count = kGrades) const {
        // The list isn't cleared first, so several row ids can feed one list, and a repeated id
        // would lengthen it.
        if (id != id_) return;
        for (int column = 1; column <= count; ++column) Read(column, list.emplace_back());
    }

    // The same, and val7 is a value of its own.
    template <class T>
    void Append(std::string_view id, std::vector<T>& list, int count, int& val7) const {
        Append(id, list, count);
        if (id == id_) Read(7, val7);
    }

    // For lists that are longer than a row: their last entry is repeated.
    void Repeat(std::string_view id, std::vector<int>& list, int times) const {
        // Needs a list that already has an entry, so it must come after the Append for the same
        // id.
        if (id == id_) list.insert(list.end(), times, int{list.back()});
    }

    // The row "<prefix>n" fills list n - 1.
    void AppendNumbered(std::string_view prefix, std::vector<std::vector<float>>& lists, int count = kGrades) const {
        // The caller sizes `lists` beforehand, and that size is the highest number allowed. With
        // seven lists "gacha_rate3" fills the third, while "gacha_rate8" has the right prefix but
        // no list and throws.
        if (!id_.starts_with(prefix)) return;
        for (size_t i = 0; i < lists.size(); ++i) {
            if (id_ == fmt::format("{}{}", prefix, i + 1)) return Append(id_, lists[i], count);
        }
        throw TableError(fmt::format("these rows are numbered from 1 to {}", lists.size()));
    }

    bool Is(std::string_view id) const { return id == id_; }

private:
    template <class Field>
    void Read(int column, Field& field) const {
        ReadAt(fmt::format("val{}", column), [&] { ParseCell(columns_[column - 1], field); });
    }

    std::string_view id_;
    std::array<std::string_view, 7> columns_;
};

void ReadCollections(const Rules& row, CommonData& data) {
    row.Set("skill_max_lv", data.max_lv_skill);
    row.Append("need_upgrade_skill", data.list_skill_up_need_base, 6, data.skill_up_need_max);
    // Six bases fit beside the cap in val7, so grade 7 takes over the base of grade 6: 1, 2, 3, 4,
    // 5, 6 gains a second 6. Without it the queries for grade 7 would throw.
    row.Repeat("need_upgrade_skill", data.list_skill_up_need_base, 1);
    row.Append("got_skill_add_type", data.list_skill_got_type);
    row.Append("got_skill_add_text", data.list_skill_got_text);
    row.Append("up_skill_add_stat", data.list_skill_got_add);

    row.Set("soul_max_lv", data.max_lv_soul);
    row.Append("need_level_up_soul", data.list_soul_up_need_base, 6, data.soul_up_need_max);
    row.Repeat("need_level_up_soul", data.list_soul_up_need_base, 1);
    row.Append("got_soul_add_type", data.list_soul_got_type);
    row.Append("got_soul_add_text", data.list_soul_got_text);
    row.Append("up_soul_add_stat", data.list_soul_got_add);
    row.Append("equip_soul_atk_add", data.list_soul_equip_atk_add);
    row.Append("equip_soul_atk_speed", data.list_soul_equip_atk_speed);
    row.Append("equip_soul_atk_speed_add", data.list_soul_equip_atk_speed_add);
    row.Set("need_grade_up", data.need_grade_up);
}

void ReadRolls(const Rules& row, CommonData& data) {
    row.AppendNumbered("drop_mob_soul_rate", data.list_stage_rate_soul_drop_mob);

    row.Set("gacha_pay", data.gacha_pay_jewel);
    row.Set("gacha_ad_day_max", data.gacha_ad_day_max);
    row.Append("gacha_exp", data.list_gacha_cnt_need_up);
    row.AppendNumbered("gacha_rate", data.list_gacha_rate);
    row.Append("gacha_grade_name", data.list_gacha_grade_name);

    row.Set("ability_pay", data.ability_pay);
    row.Append("ability_grade_name", data.list_ability_grade_name);
    row.Append("ability_rate", data.list_ability_rate);

    row.Append("orb_exp", data.list_orb_cnt_need_up);
    // Seven values from the row, two repeats and the closing 0 make ten entries, one for each of
    // the kOrbLevels.
    row.Repeat("orb_exp", data.list_orb_cnt_need_up, 2);
    if (row.Is("orb_exp")) data.list_orb_cnt_need_up.push_back(0);  // The top level leads nowhere.
    row.AppendNumbered("orb_rate", data.list_orb_rate, 6);

    row.Set("robe_enchant_pay", data.robe_enchant_pay);
    row.Append("robe_enchant_rate", data.list_robe_enchant_rate);
    row.Append("robe_enchant_break_rate", data.robe_enchant_break_rate);
    row.Append("robe_enchant_pay_bless", data.list_robe_enchant_pay_bless);
    row.Append("robe_enchant_pay_guard", data.list_robe_enchant_pay_guard);
}

void ReadBattle(const Rules& row, CommonData& data) {
    row.Append("stage_name", data.list_stage_name, kMaps);
    row.Append("stage_map", data.list_stage_map, kMaps);
    // The six sizes come from val1 to val6, and val7 is the loop count, not a seventh size.
    row.Append("stage_map_size", data.list_stage_size, kMaps, data.Cnt_Loop_Stage);
    row.Append("stage_boss_time", data.list_stage_boss_time, kMaps);
    // These three rows share one list of 7 + 7 + 4 = 18 names. They are added as the table is
    // walked, so the order of the rows there, not of the rules here, decides which loop gets which
    // name.
    row.Append("stage_diff_name", data.list_stage_diff_name);
    row.Append("stage_diff_name2", data.list_stage_diff_name);
    // Four names, not three: the stage table has 18 loops, and the last would read "미지".
    row.Append("stage_diff_name3", data.list_stage_diff_name, 4);

    row.Set("default_atk_speed", data.default_atk_speed);
    row.Set("global_skill_cooltime", data.global_skill_cooltime);
    row.Set("dungeon_ad_day_max", data.dungeon_ad_day_max);
    row.Set("dungeon_time", data.dungeon_time_gold, data.dungeon_time_boss);
    row.Set("get_key_day", data.get_key_day);
}

void ReadUnlocks(const Rules& row, CommonData& data) {
    // Each cell is parsed for the type of its own field, so one row can mix numbers and text.
    row.Set("unlock_dungeon_gold", data.unlock_dungeon_gold, data.unlock_text);
    row.Set("unlock_dungeon_boss", data.unlock_dungeon_boss);
    row.Set("unlock_dungeon_devil_king", data.unlock_dungeon_devil_king);
    row.Set("unlock_mission", data.unlock_mission);
    row.Set("unlock_mission_pass_battle", data.unlock_mission_pass_battle);
    row.Set("unlock_bless", data.unlock_bless);
    row.Set("unlock_fastforward", data.unlock_fastforward);
    row.Append("unlock_skill_slot", data.list_unlock_skill_slot, 6);
    row.Append("unlock_soul_slot", data.list_unlock_soul_slot, 6);
    row.Set("unlock_ability", data.unlock_ability, data.unlock_ability2, data.unlock_ability3);
    row.Set("unlock_attendance_offline", data.unlock_attendance, data.unlock_offline_reward);
    row.Set("unlock_pvp", data.unlock_PVP);
    row.Append("unlock_artifact", data.list_unlock_artifact_slot, 4);
    row.Set("unlock_skill_group", data.unlock_skill_group);
    row.Set("unlock_shop_change", data.unlock_shop_change);
    row.Set("unlock_tower", data.unlock_tower, data.unlock_tower2, data.unlock_tower3, data.unlock_tower4);
    row.Set("unlock_orb", data.unlock_Orb2, data.unlock_Orb3);
}

void ReadRewards(const Rules& row, CommonData& data) {
    // The order of the fields is the order of the columns. Two fields of one type that change
    // places would still parse, each with the other's value.
    row.Set("offline_reward", data.offline_reward_1min_hunt, data.offline_reward_max_sec, data.offline_reward_able_sec,
            data.offline_reward_add_max_term_stage, data.offline_reward_add_max_sec, data.offline_reward_total_max_sec);
    row.Append("attendance_type", data.list_attendance_type);
    row.Append("attendance_cnt", data.list_attendance_cnt);
    row.Set("bless_info", data.bless_time, data.fast_forward_rate, data.bless_gold_val, data.bless_atk_val,
            data.bless_cure_val);
    row.Append("ad_jewel_shop", data.list_ad_jewel_shop, 5);
    row.Append("ad_key_shop", data.list_ad_key_shop, 5);
}

void ReadArtifacts(const Rules& row, CommonData& data) {
    row.Append("dungeon_artifact_boss", data.list_artifact_boss, 3);
    row.Append("dungeon_artifact_boss_hp", data.list_artifact_boss_hp, 3);
    row.Append("dungeon_artifact_boss_atk", data.list_artifact_boss_atk, 3);
    // The list takes val1 to val3 and the single value sits in val7; val4 to val6 are not read.
    row.Append("dungeon_artifact_drop_max", data.list_artifact_boss_drop_max, 3, data.artifact_have_max);
    row.Append("dungeon_artifact_gacha_add_max", data.list_artifact_boss_gacha_Add_max, 3);
    row.Append("gacha_artifact_boss_grade4_rate", data.list_gacha_artifact_boss_grade4_rate, 3);
    row.Append("kind_artifact_name", data.list_kind_artifact_name, 5, data.artifact_kind_each_cnt);
    row.Append("count_eff_artifact", data.list_count_eff_artifact);
    row.Append("break_artifact_get_ap", data.list_break_artifact_get_ap);
    row.Append("need_upgrade_artifact_ap", data.list_need_upgrade_artifact_ap);
    row.Append("need_change_artifact_ap", data.list_need_change_artifact_ap);
}

// The copies for one step, where the loops below pass the level being reached: level 3 with base 2
// and cap 10 costs 5, and with cap 4 it costs 4. The sum saturates, so a huge base ends at the cap
// instead of overflowing.
int Need(int lv, int base, int cap) {
    return std::min(SaturatingAdd(lv, base), cap);
}

// One total for each grade, from level 1, which is free, to the top. Base 1, cap 5 and top level 5
// cost 3 + 4 + 5 + 5 = 17 copies. A top level of 1 gives 0.
std::vector<int> TotalNeeds(const std::vector<int>& bases, int cap, int topLevel) {
    std::vector<int> totals;
    for (const int base : bases) {
        int& total = totals.emplace_back(0);
        for (int lv = 2; lv <= topLevel; ++lv) total = SaturatingAdd(total, Need(lv, base, cap));
    }
    return totals;
}

// Every step up must cost at least one copy, or counting the levels that copies pay for would never end.
void CheckLevelling(std::string_view capRow, int topLevel, std::string_view needRow, const std::vector<int>& bases,
                    int needCap) {
    if (topLevel < 1 || topLevel > kHighestLevelCap) {
        throw TableError(fmt::format("row {}: the top level must be from 1 to {}", capRow, kHighestLevelCap));
    }
    // A base of 0 is allowed, because the steps begin at level 2 and so still cost the smaller of
    // 2 and the cap.
    if (needCap < 1 || std::ranges::any_of(bases, [](int base) { return base < 0; })) {
        throw TableError(fmt::format("row {}: copies must not be negative, nor the most a step needs 0", needRow));
    }
}

// Spends the copies step by step until the next one is too dear; what is left over is dropped.
// With base 1 and cap 5, 8 copies pay 3 for level 2 and 4 for level 3, and the 1 left can't pay 5,
// so the level is 3. No copies give level 1.
int LevelFor(int copies, int base, int cap, int topLevel) {
    int level = 1;
    while (level < topLevel && copies >= Need(level + 1, base, cap)) copies -= Need(++level, base, cap);
    return level;
}

}  // namespace

CommonData CommonData::FromRows(const std::vector<TableData_Common>& rows) {
    CommonData data;
    // Sized before any row is read, because AppendNumbered takes the highest valid number from the
    // size.
    data.list_gacha_rate.resize(kGrades);
    data.list_stage_rate_soul_drop_mob.resize(kGrades);
    data.list_orb_rate.resize(kOrbLevels);
    for (const TableData_Common& row : rows) {
        // Every group sees every row, and a row that no rule matches is passed over without an
        // error.
        for (auto read : {ReadCollections, ReadRolls, ReadBattle, ReadUnlocks, ReadRewards, ReadArtifacts}) {
            ReadAt("row " + row._id, [&] { read(Rules(row), data); });
        }
    }
    // Must come after the whole table, since the cap and the bases may stand in any order, and
    // before the totals, whose loops run up to the top level checked here. A missing row is caught
    // too if its field is left below 1.
    CheckLevelling("skill_max_lv", data.max_lv_skill, "need_upgrade_skill", data.list_skill_up_need_base,
                   data.skill_up_need_max);
    CheckLevelling("soul_max_lv", data.max_lv_soul, "need_level_up_soul", data.list_soul_up_need_base,
                   data.soul_up_need_max);
    // The totals are derived, not read, so a change to the bases or caps after this point would
    // leave them stale.
    data.list_skill_have_max = TotalNeeds(data.list_skill_up_need_base, data.skill_up_need_max, data.max_lv_skill);
    data.list_soul_have_max = TotalNeeds(data.list_soul_up_need_base, data.soul_up_need_max, data.max_lv_soul);
    return data;
}

// Grades count from 1 and the list from 0. A grade of 0 or one beyond the list makes at() throw.
// The level isn't checked against the top, so a cost comes back even for a level that can't be
// reached.
int CommonData::NeedSkillUpCount(int lv, int grade) const {
    return Need(lv, list_skill_up_need_base.at(grade - 1), skill_up_need_max);
}

int CommonData::NeedSoulUpCount(int lv, int grade) const {
    return Need(lv, list_soul_up_need_base.at(grade - 1), soul_up_need_max);
}

// Works out the level from the full number of copies collected, not from those left after earlier
// steps, since it pays for each step from level 2 again.
int CommonData::SkillLevelFor(int copies, int grade) const {
    return LevelFor(copies, list_skill_up_need_base.at(grade - 1), skill_up_need_max, max_lv_skill);
}

// Souls follow the same rule with their own bases, cap and top level, so the same number of copies
// can give another level than for a skill.
int CommonData::SoulLevelFor(int copies, int grade) const {
    return LevelFor(copies, list_soul_up_need_base.at(grade - 1), soul_up_need_max, max_lv_soul);
}
