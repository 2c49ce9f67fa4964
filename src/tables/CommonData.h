// The game's single design values and short lists, built from the key-value rows of the common table. A field keeps
// the default below when no row sets it. Per-grade lists are indexed by grade minus one; `unlock_` values are stages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TableData_Common;

struct CommonData {
    // Throws, naming row and column, when a value does not convert.
    static CommonData FromRows(const std::vector<TableData_Common>& rows);

    // Copies that the step up to `lv` costs.
    int NeedSkillUpCount(int lv, int grade) const;
    int NeedSoulUpCount(int lv, int grade) const;
    // The highest level that so many copies pay for.
    int SkillLevelFor(int copies, int grade) const;
    int SoulLevelFor(int copies, int grade) const;

    // Skills
    int max_lv_skill = 100;
    std::vector<int> list_skill_up_need_base;
    int skill_up_need_max = 20;
    std::vector<int> list_skill_have_max;  // copies that all levels cost together
    std::vector<std::string> list_skill_got_type, list_skill_got_text;
    std::vector<float> list_skill_got_add;

    // Souls
    int max_lv_soul = 100;
    std::vector<int> list_soul_up_need_base;
    int soul_up_need_max = 20;
    std::vector<int> list_soul_have_max;
    std::vector<std::string> list_soul_got_type, list_soul_got_text;
    std::vector<float> list_soul_got_add;
    std::vector<float> list_soul_equip_atk_add, list_soul_equip_atk_speed, list_soul_equip_atk_speed_add;

    // Summons, abilities and orbs; rates are percent by level, then by grade
    int gacha_pay_jewel = 100;
    int gacha_ad_day_max = 3;
    int need_grade_up = 3;
    int dungeon_ad_day_max = 2;
    int get_key_day = 4;
    int ability_pay = 50;
    std::vector<std::string> list_ability_grade_name;
    std::vector<float> list_ability_rate;
    std::vector<int> list_gacha_cnt_need_up;
    std::vector<std::vector<float>> list_gacha_rate;
    std::vector<std::string> list_gacha_grade_name;
    std::vector<int> list_orb_cnt_need_up;
    std::vector<std::vector<float>> list_orb_rate;

    // Stages, by stage grade
    std::vector<std::vector<float>> list_stage_rate_soul_drop_mob;
    std::vector<std::string> list_stage_name, list_stage_map;
    std::vector<float> list_stage_size, list_stage_boss_time;
    int Cnt_Loop_Stage = 200;
    std::vector<std::string> list_stage_diff_name;  // by loop

    // Unlocks
    std::string unlock_text;  // the toast of a locked control; {0} is the stage
    int unlock_dungeon_boss = 10;
    int unlock_dungeon_gold = 20;
    int unlock_dungeon_devil_king = 30;
    int unlock_mission = 8;
    int unlock_mission_pass_battle = 20;
    int unlock_offline_reward = 3;
    int unlock_attendance = 3;
    int unlock_bless = 7;
    int unlock_fastforward = 5;
    int unlock_ability = 100, unlock_ability2 = 600, unlock_ability3 = 1100;
    int unlock_rank = 150;
    int unlock_skill_group = 400;
    int unlock_PVP = 1400;
    int unlock_tower = 810, unlock_tower2 = 1210, unlock_tower3 = 1810, unlock_tower4 = 2010;
    int unlock_Orb2 = 1010, unlock_Orb3 = 1410;
    int unlock_shop_change = 2001;
    std::vector<int> list_unlock_skill_slot, list_unlock_soul_slot, list_unlock_artifact_slot;

    // Only a higher value enters a ranking. Remote configuration overwrites these three.
    int rank_stage_min = 150;
    int64_t rank_battle_min = 100000;
    int64_t rank_devilking_min = 100000;

    // Battle; times are seconds
    float default_atk_speed = 2;
    float global_skill_cooltime = 1;
    float global_skill_change_time = 10;
    float dungeon_time_boss = 30;
    float dungeon_time_gold = 60;
    int max_wave_dun_gold = 7;

    // Offline reward and attendance
    int offline_reward_1min_hunt = 10;
    float offline_reward_max_sec = 10800;
    float offline_reward_able_sec = 300;
    int offline_reward_add_max_term_stage = 50;
    float offline_reward_add_max_sec = 3600;
    float offline_reward_total_max_sec = 28800;
    std::vector<std::string> list_attendance_type;
    std::vector<int> list_attendance_cnt;

    // Rewarded ads
    float bless_time = 1200;
    float fast_forward_rate = 1.5f;
    float bless_gold_val = 30;  // percent
    float bless_atk_val = 50;   // a factor
    float bless_cure_val = 20;  // percent
    std::vector<int> list_ad_jewel_shop, list_ad_key_shop;

    // The artifact dungeon, by wave
    std::vector<std::string> list_artifact_boss;
    std::vector<int64_t> list_artifact_boss_hp;
    std::vector<int> list_artifact_boss_atk, list_artifact_boss_drop_max;
    std::vector<float> list_artifact_boss_gacha_Add_max, list_gacha_artifact_boss_grade4_rate;

    // Artifacts
    std::vector<int> list_count_eff_artifact;
    std::vector<std::string> list_kind_artifact_name;
    std::vector<int> list_break_artifact_get_ap, list_need_upgrade_artifact_ap, list_need_change_artifact_ap;
    int artifact_have_max = 30;
    int artifact_kind_each_cnt = 10;

    // Staff and robe; the lists are by robe level
    int max_lv_staff = 100;
    int robe_enchant_pay = 500000;
    std::vector<float> list_robe_enchant_rate, robe_enchant_break_rate;
    std::vector<int> list_robe_enchant_pay_bless, list_robe_enchant_pay_guard;
};
