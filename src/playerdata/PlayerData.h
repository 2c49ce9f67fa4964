// Everything that is saved of a player: the one document of the save file and of the cloud copy. Field names and
// their order are the file format. Days are UTC dates ("2026-01-05"), moments UTC date-times, and "" means never.
// Lists hold their records by value, so a pointer into one lasts only until that list next grows or shrinks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/CryptValue.h"

namespace AppDefines {

struct PlayerData {
    // A quest, mission, pass row or collection set.
    struct QuestInfo {
        std::string id;
        bool getReward = false;
        bool getRewardPre = false;  // The ad reward of a pass row.
        Crypt_Int progress;
        JSON_FIELDS(id, getReward, getRewardPre, progress)
    };

    // An ability slot (id of its table row) or one effect of an artifact or orb (effect type).
    struct AbilityInfo {
        std::string id;
        Crypt_Float val;
        bool locked = false;
        JSON_FIELDS(id, val, locked)
    };

    // An artifact or an orb.
    struct ArtifactInfo {
        std::string id;
        int grade = 0;
        std::vector<AbilityInfo> list_effect;
        bool locked = false;
        JSON_FIELDS(id, grade, list_effect, locked)
    };

    // An owned soul or skill.
    struct HaveItemInfo {
        std::string id;
        Crypt_Int lv;
        Crypt_Int have_acc;  // Copies ever obtained.
        Crypt_Int lv_pro;    // Copies of the next row already composed from the surplus.
        JSON_FIELDS(id, lv, have_acc, lv_pro)
    };

    // A stat upgrade or a staff.
    struct UpStatInfo {
        std::string id;
        Crypt_Int lv;
        Crypt_Long pay_acc;  // Gold, or a staff's stones, paid in all.
        JSON_FIELDS(id, lv, pay_acc)
    };

    std::string uid;  // The install's id until an account is linked, then the account's.
    std::string nickname;
    bool AutoSkill = false;
    bool RankNickPublic = false;
    int RankGroup = 0;

    QuestInfo MainQuest;
    std::vector<QuestInfo> Mission_Day;
    std::string NowDayMissionSetDate;
    std::vector<QuestInfo> Mission_Pass;  // Rows with a reward still to take.
    std::vector<std::string> List_ClearMissionPass;
    std::vector<QuestInfo> Book_Info;

    Crypt_Long Gold;
    Crypt_Long Gem;
    Crypt_Int Key;
    Crypt_Long Stone;
    Crypt_Int AP;
    Crypt_Int NoAds;  // See IsAdFree.

    Crypt_Long Acc_KillMob;
    Crypt_Int Acc_GachaSoul;
    Crypt_Int Acc_GachaSkill;
    Crypt_Int Acc_GachaOrb;

    // Daily limits: each count belongs to the day stamped beside it.
    std::string LastViewAD_GachaSoulAD;
    std::string LastViewAD_GachaSkillAD;
    Crypt_Int Cnt_GachaSoulAD;
    Crypt_Int Cnt_GachaSkillAD;
    std::string LastViewAD_DayGemAD;
    Crypt_Int Cnt_DayGemAD;
    std::string LastViewAD_DayKeyAD;
    Crypt_Int Cnt_DayKeyAD;

    Crypt_Int Max_Stage;
    Crypt_Int Now_Stage;
    Crypt_Int Now_Stage_Wave;
    Crypt_Int Max_DunBoss;  // The highest level that is open, not yet cleared.
    Crypt_Int Max_DunGold;
    Crypt_Long Max_Dmg_DevilKing;

    std::vector<UpStatInfo> List_Upgrade;
    std::vector<HaveItemInfo> List_Mob;
    std::vector<HaveItemInfo> List_Skill;
    std::vector<ArtifactInfo> List_Artifact;
    ArtifactInfo Orb;  // An empty id means no orb.
    ArtifactInfo Orb2;
    ArtifactInfo Orb3;
    int SelectOrb = 0;
    std::vector<UpStatInfo> List_Staff;
    Crypt_Int RobeEnchant;
    Crypt_Int Cnt_RobeEnchant;

    // What is equipped. An empty slot holds "".
    std::vector<std::string> List_Slot_Soul;
    std::vector<std::string> List_Slot_Skill;
    std::vector<std::string> List_Slot_Skill2;
    int SelectSkillGroup = 0;
    std::vector<AbilityInfo> List_Slot_Ability;  // Empty until the set unlocks.
    std::vector<AbilityInfo> List_Slot_Ability2;
    std::vector<AbilityInfo> List_Slot_Ability3;
    int SelectAbility = 0;
    std::vector<std::string> List_Slot_Artifact;
    std::string EquipStaff;

    std::string RegDate;
    std::string LastPause;  // Cleared when the offline reward is taken.
    Crypt_Int Acc_Attendance;
    std::string LastAttendance;

    // The moments at which the timed boosts last started.
    std::string LastViewAD_FastForward;
    std::string LastViewAD_BlessGold;
    std::string LastViewAD_BlessATK;
    std::string LastViewAD_BlessCure;

    std::string LastDungeonKey;
    std::string LastViewAD_DunGold;
    std::string LastViewAD_DunBoss;
    Crypt_Int Cnt_DunGoldAD;
    Crypt_Int Cnt_DunBossAD;

    std::vector<int> List_TutoComplete;
    std::vector<std::string> List_Purchase;
    std::vector<std::string> List_Purchase_Day;
    std::string Purchase_Day_Date;

    JSON_FIELDS(uid, nickname, AutoSkill, RankNickPublic, RankGroup, MainQuest, Mission_Day, NowDayMissionSetDate,
                Mission_Pass, List_ClearMissionPass, Book_Info, Gold, Gem, Key, Stone, AP, NoAds, Acc_KillMob,
                Acc_GachaSoul, Acc_GachaSkill, Acc_GachaOrb, LastViewAD_GachaSoulAD, LastViewAD_GachaSkillAD,
                Cnt_GachaSoulAD, Cnt_GachaSkillAD, LastViewAD_DayGemAD, Cnt_DayGemAD, LastViewAD_DayKeyAD, Cnt_DayKeyAD,
                Max_Stage, Now_Stage, Now_Stage_Wave, Max_DunBoss, Max_DunGold, Max_Dmg_DevilKing, List_Upgrade,
                List_Mob, List_Skill, List_Artifact, Orb, Orb2, Orb3, SelectOrb, List_Staff, RobeEnchant,
                Cnt_RobeEnchant, List_Slot_Soul, List_Slot_Skill, List_Slot_Skill2, SelectSkillGroup, List_Slot_Ability,
                List_Slot_Ability2, List_Slot_Ability3, SelectAbility, List_Slot_Artifact, EquipStaff, RegDate,
                LastPause, Acc_Attendance, LastAttendance, LastViewAD_FastForward, LastViewAD_BlessGold,
                LastViewAD_BlessATK, LastViewAD_BlessCure, LastDungeonKey, LastViewAD_DunGold, LastViewAD_DunBoss,
                Cnt_DunGoldAD, Cnt_DunBossAD, List_TutoComplete, List_Purchase, List_Purchase_Day, Purchase_Day_Date)

    std::string ToJson() const;
    // None when the text is not a JSON object. Negative counters come back as 0.
    static std::optional<PlayerData> FromJson(std::string_view json);

    bool IsAdFree() const { return NoAds.Number() > 100; }

    // The numbered sets; any number out of range means the first.
    std::vector<AbilityInfo>& AbilitySet(int group) {
        return group == 2 ? List_Slot_Ability3 : group == 1 ? List_Slot_Ability2 : List_Slot_Ability;
    }
    ArtifactInfo& OrbSlot(int slot) { return slot == 2 ? Orb3 : slot == 1 ? Orb2 : Orb; }
    std::vector<std::string>& SkillSlots(int group) { return group == 1 ? List_Slot_Skill2 : List_Slot_Skill; }
};

}  // namespace AppDefines

// The first record of a list of the player's that has this id, or null.
template <class List>
auto* FindById(List& records, std::string_view id) {
    const auto found =
        std::find_if(records.begin(), records.end(), [id](const auto& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}
