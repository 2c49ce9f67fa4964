#include <gtest/gtest.h>

#include "playerdata/AppUtil.h"
#include "shell/samples/GameDataMgr.h"
#include "shell/samples/StoreIAP_Helper.h"
#include "support/TestServices.h"
#include "tables/TableReader.h"

namespace {

GameDataMgr& Load(TestServices& install) {
    GameDataMgr& data = GameDataMgr::Instance();
    install.game.RunSeconds(1);
    return data;
}

TEST(SampleDataLayer, LoadsItsTablesAndRefusesARowWithoutAKey) {
    const TempDir dataDir, cloudDir;
    TestServices install(DeviceKind::Android, dataDir, cloudDir);
    const GameDataMgr& data = Load(install);
    ASSERT_TRUE(data.isTableLoaded);
    EXPECT_FALSE(data.DataList_Stage.at(0).isBoss());
    EXPECT_TRUE(data.DataList_Stage.at(1).isBoss());
    EXPECT_EQ(data.DataDic_Upgrade.at("guard").unlock_lv_list, (std::vector{10, 5}));
    EXPECT_EQ(data.Data_ListStage.at(1).List_Mob, std::vector<std::string>{""});
    EXPECT_EQ(data.Data_ListStatus.at(1).gold, 250);
    EXPECT_THROW(AppDefines::MobData(Json::Of({{"name", "slime"}, {"atk", 1}})), TableError);
}

TEST(SampleDataLayer, RestoresEachOwnedGoldProductOnce) {
    const TempDir dataDir, cloudDir;
    for (const char* id : {"pel_pd002", "pel_pd004"}) {
        TestServices install(DeviceKind::Android, dataDir, cloudDir);
        Load(install).InappHelper->BuyProductID(id);
        install.game.RunFrames(2);
        install.platform.store.Buy();
        install.game.RunFrames(2);
    }
    TestServices install(DeviceKind::Android, dataDir, cloudDir);
    GameDataMgr& data = Load(install);
    data.ResorePurchaseGold();
    data.ResorePurchaseGold();
    EXPECT_EQ(AppUtil::LoadBinaryData<AppDefines::UserData>("Data_Play")->GOLD.Number(), 322'000);
}

}  // namespace
