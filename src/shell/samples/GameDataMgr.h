// An earlier data layer, kept whole as a sample: a player record of its own, five small tables, analytics events and
// four one-time gold products. No scene of the game places it.
#pragma once

#include <map>

#include "engine/core/Single.h"
#include "playerdata/GameEvents.h"
#include "shell/samples/SampleRecords.h"

class StoreIAP_Helper;

class GameDataMgr : public LongLived<GameDataMgr>, public GameEvents {
public:
    static constexpr char HostName[] = "GameDataMgr";

    // Stops with a TableError at the first fault, leaving the earlier tables filled.
    void LoadTableData();
    void SaveUserData();
    // Answers the gold granted: 0 for a product that was granted before.
    int64_t SaveBuyGold(int productIndex);
    void ResorePurchaseGold();
    void AppExit_Invoke() { Engine::Current().Quit(); }

    std::vector<AppDefines::StageData> DataList_Stage;
    std::map<std::string, AppDefines::UpgradeData> DataDic_Upgrade;
    std::map<std::string, AppDefines::MobData> DataDic_Mob;
    std::vector<AppDefines::DataStage> Data_ListStage;
    std::vector<AppDefines::DataStatus> Data_ListStatus;
    AppDefines::UserData UserGameData;
    StoreIAP_Helper* InappHelper = nullptr;
    bool isNRU = false;  // This start made the user id.
    bool isTableLoaded = false;

private:
    void OnFirstRun() override;
    Task LoadData();
};
