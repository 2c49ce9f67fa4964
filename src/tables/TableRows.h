// The row types of the sixteen design tables. A field is read from the JSON member of its own name; the `list_`
// fields are split from their comma-list column afterwards. Names and labels are Korean localization keys, and grades
// count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "playerdata/CryptValue.h"

// Monsters of a higher grade are bosses, which cannot be owned.
inline constexpr int kTopSoulGrade = 7;

// Element n of the table is stage n; element 0 is a filler.
struct TableData_Stage {
    int stage = 0;
    std::string mob;
    std::vector<std::string> list_mob;
    std::string boss;
    int grade = 0;   // which of the six maps
    float atk = 0;   // factor on a monster's base attack
    int64_t hp = 0;  // factor on a monster's base hit points
    int64_t gold = 0;
    AppDefines::Crypt_Long Gold;
    int64_t max_gold = 0;
    float term = 0;  // seconds between two spawns of a wave
    int mob_cnt = 0;
    int wave = 0;
    float boss_dex = 0;  // evasion and defence of the stage's monsters
    float boss_size = 0;
    int64_t boss_hp = 0;

    void SetMobList();
    JSON_FIELDS(stage, mob, boss, grade, atk, hp, gold, max_gold, term, mob_cnt, wave, boss_dex, boss_size, boss_hp)
};

// Element n is level n + 1. The devil king's dungeon reads the same rows.
struct TableData_DunBoss {
    std::string _id, boss, map;
    float atk = 0;
    int64_t hp = 0;
    float boss_size = 0;
    int stone = 0;  // the most that one run pays
    int jewel = 0;  // paid for the first clear

    JSON_FIELDS(_id, boss, map, atk, hp, boss_size, stone, jewel)
};

// Element n is level n + 1.
struct TableData_DunGold {
    std::string _id, mob;
    std::vector<std::string> list_mob;
    float atk = 0;
    int64_t hp = 0;
    int mob_cnt = 0;
    int64_t gold = 0;  // for one monster's full hit points

    void SetMobList();
    JSON_FIELDS(_id, mob, atk, hp, mob_cnt, gold)
};

// Monsters and bosses. Those of grade 7 or lower can be owned as souls.
struct TableData_Mob {
    std::string _id, name;
    int grade = 0;
    float atk = 0, hp = 0, atk_speed = 0;
    float soul_atk = 0;     // percent of the mage's base attack
    std::string soul_type;  // "spray", "shoot" or "thunder"

    JSON_FIELDS(_id, name, grade, atk, hp, atk_speed, soul_atk, soul_type)
};

// The souls, which come first in the table: its rows of grade kTopSoulGrade or below. Nothing else states how many.
int CountSouls(const std::vector<TableData_Mob>& mobs);

// A stat bought with gold, worth `std + up_add * level`.
struct TableData_Upgrade {
    std::string _id, name, label;
    float std = 0, up_add = 0;
    std::string unlock_type;  // the upgrade that must reach `unlock_lv` first, or ""
    int unlock_lv = 0;
    int gold = 0, gold_rate = 0;
    int max_lv = 0;

    JSON_FIELDS(_id, name, label, std, up_add, unlock_type, unlock_lv, gold, gold_rate, max_lv)
};

struct TableData_Ability {
    std::string _id;
    int grade = 0;
    std::string type, label;
    float min = 0, max = 0;

    JSON_FIELDS(_id, grade, type, label, min, max)
};

struct TableData_Orb {
    int idx = 0, grade = 0;
    std::string eff_type, eff_name;
    float eff_min = 0, eff_max = 0;

    JSON_FIELDS(idx, grade, eff_type, eff_name, eff_min, eff_max)
};

struct TableData_Staff {
    std::string id;
    std::string unlock_type;  // "gem" or "ap"
    int unlock_pay = 0;
    int64_t up_stone = 0;  // leaving level n costs n times this
    std::string equip_type;
    float equip_add = 0;  // per level, while equipped
    std::string equip_text, has_type;
    float has_add = 0;  // per level, while owned
    std::string has_text, name;

    JSON_FIELDS(id, unlock_type, unlock_pay, up_stone, equip_type, equip_add, equip_text, has_type, has_add, has_text,
                name)
};

struct TableData_Artifact_Eff {
    int idx = 0;
    std::string name;
    int grade = 0;
    std::string eff_type, eff_name;
    float eff_min = 0, eff_max = 0;

    JSON_FIELDS(idx, name, grade, eff_type, eff_name, eff_min, eff_max)
};

struct TableData_Skill {
    std::string _id;
    float std = 0, up_add = 0;  // power, in percent of the attack
    float mana = 0, up_mana = 0;
    float cooltime = 0;  // seconds
    int grade = 0;
    std::string unlock_type;
    std::vector<int> list_unlock_soul;
    int idx = 0;  // an attack's place in the mage's attacks, or a buff's place in BuffSkillIds from 100 on
    std::string name, label;
    std::string shout;      // shown over the mage as it stands, in every language
    bool grand = false;     // the camera joins in
    bool targeted = false;  // the skill menu shows the staffs' targeted-skill bonus, which single-target attacks get
    bool area = false;      // the orb's area-skill effect shortens its cooldown

    void SetUnlockList();
    JSON_FIELDS(_id, std, up_add, mana, up_mana, cooltime, grade, unlock_type, idx, name, label, shout, grand, targeted,
                area)
};

// The buffs that the battle knows how to apply, by their row's idx from 100 on. The first only shouts.
inline constexpr int kFirstBuffIdx = 100;
inline constexpr std::string_view BuffSkillIds[] = {"", "iceguard", "heal", "bufint", "timereduce", "managuard"};

struct TableData_Quest {
    std::string _id, name, type;
    int goal = 0;
    std::string reward_type;
    int reward_cnt = 0;

    JSON_FIELDS(_id, name, type, goal, reward_type, reward_cnt)
};

// A daily mission (kind "day") or a row of a pass ("pass_stage", "pass_battle").
struct TableData_Mission {
    std::string _id, name, kind, type;
    int goal = 0, start_goal = 0;
    std::string reward_type;
    int reward_cnt = 0;
    std::string ad_reward_type;
    int ad_reward_cnt = 0;

    JSON_FIELDS(_id, name, kind, type, goal, start_goal, reward_type, reward_cnt, ad_reward_type, ad_reward_cnt)
};

// A set of the collection book.
struct TableData_Book {
    std::string _id, name;
    std::string type;  // "skill" or "mob"
    std::string ids;
    std::vector<std::string> list_ids;
    std::string reward;
    int reward_cnt = 0, max = 0, add_rate_reward = 0;

    void SetIdList();
    JSON_FIELDS(_id, name, type, ids, reward, reward_cnt, max, add_rate_reward)
};

struct TableData_Robe {
    int idx = 0;
    std::string eff_type, eff_name, eff;
    std::vector<float> list_eff;  // element n is the value at robe level n + 1

    void SetList();
    JSON_FIELDS(idx, eff_type, eff_name, eff)
};

struct TableData_Shop {
    std::string _id, name, detail, type, pay, price;
    int acc_cnt = 0, day_cnt = 0;
    std::string reward_type, reward_cnt;

    JSON_FIELDS(_id, name, detail, type, pay, price, acc_cnt, day_cnt, reward_type, reward_cnt)
};

// A raw row of the common constants; see CommonData.
struct TableData_Common {
    std::string _id, val1, val2, val3, val4, val5, val6, val7;

    JSON_FIELDS(_id, val1, val2, val3, val4, val5, val6, val7)
};
