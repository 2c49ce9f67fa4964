// The records of the earlier data layer (GameDataMgr). The running game uses none of them.
#pragma once

#include <string>
#include <vector>

#include "playerdata/CryptValue.h"

class Json;

namespace AppDefines {

struct UserData {
    std::vector<int> List_ClearTurnStage;
    Crypt_Int Max_Infinity;
    Crypt_Int LV_HP, LV_GUARD, LV_RECOVERY;
    Crypt_Long GOLD, GOLD_ACCRUE;  // Held, and gained in all.
    Crypt_Int Count_PlayStage;
    Crypt_Int MatchWin_BestStreak, MatchWin_Streak, MatchWin_Total;
    std::vector<std::string> List_GotItem;  // Products already granted.

    JSON_FIELDS(List_ClearTurnStage, Max_Infinity, LV_HP, LV_GUARD, LV_RECOVERY, GOLD, GOLD_ACCRUE, Count_PlayStage,
                MatchWin_BestStreak, MatchWin_Streak, MatchWin_Total, List_GotItem)
};

// A battle in progress.
struct GameSaveData {
    Crypt_Int HuntMob, HuntStartMob;
    int TotalTurn = 0;
    float HP = 0;
    int NowStageNum = 0, NowStageKill = 0;
    bool isRevive = false;
    std::vector<int> NowCardList;
    float NowMobLeftAtkTime = 10;
    float NowMobHP = 0;

    JSON_FIELDS(HuntMob, HuntStartMob, TotalTurn, HP, NowStageNum, NowStageKill, isRevive, NowCardList,
                NowMobLeftAtkTime, NowMobHP)
};

// Table rows. Each constructor throws a TableError for a key that is missing or does not convert.

struct StageData {
    explicit StageData(const Json& row);
    bool isBoss() const { return !List_Boss.empty(); }

    int stage = -1, seed = 0;
    std::vector<std::string> List_Mob, List_Boss;
    float atk = 1, hp = 1;
    int gold = 0, max_gold = 0;
    float term = 10, best = 180;
    std::string map;
};

struct UpgradeData {
    explicit UpgradeData(const Json& row);

    std::string name;
    float lv1 = 1, up_add = 0;
    int gold = 0;
    float gold_rate = 0;
    std::vector<std::string> unlock_type_list;
    std::vector<int> unlock_lv_list;
    int max_lv = 0;
};

struct MobData {
    explicit MobData(const Json& row);

    std::string name;
    float atk = 1, hp = 1, atk_speed = 1;
};

struct DataStage {
    explicit DataStage(const Json& row);

    std::string name;
    std::vector<std::string> List_Mob;
    float atk = 1, hp = 1;
    int turn = 100;
    int64_t gold = 100;
};

struct DataStatus {
    explicit DataStatus(const Json& row);

    float health = 1, guard = 0, recovery = 0;
    int64_t gold = 100;
};

}  // namespace AppDefines
