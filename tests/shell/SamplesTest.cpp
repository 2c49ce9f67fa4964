/*
 * Runs the sample classes inside a test install: the data layer with its tables and purchases, and
 * the controller that plays delayed appearances. Loading, buying and animating take game time, so
 * each step is followed by frames or seconds before its result is checked. Purchases and saved
 * data live in the folders, which lets a later install find what an earlier one left.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/draw/Graphics.h"
#include "playerdata/AppUtil.h"
#include "shell/samples/AnimationController.h"
#include "shell/samples/GameDataMgr.h"
#include "shell/samples/StoreIAP_Helper.h"
#include "support/TestServices.h"
#include "tables/TableReader.h"

namespace {

// The instance is fetched once the install exists, and a second of game time then lets it load its
// tables.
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
    // This is a list with one empty name, not an empty list, so code that loops over it runs once.
    EXPECT_EQ(data.Data_ListStage.at(1).List_Mob, std::vector<std::string>{""});
    EXPECT_EQ(data.Data_ListStatus.at(1).gold, 250);
    EXPECT_THROW(AppDefines::MobData(Json::Of({{"name", "slime"}, {"atk", 1}})), TableError);
}

TEST(SampleDataLayer, RestoresEachOwnedGoldProductOnce) {
    const TempDir dataDir, cloudDir;
    // Each product is bought in an install of its own on the shared folders, so the third install
    // knows of both only through what was stored.
    for (const char* id : {"pel_pd002", "pel_pd004"}) {
        TestServices install(DeviceKind::Android, dataDir, cloudDir);
        Load(install).InappHelper->BuyProductID(id);
        install.game.RunFrames(2);
        // The purchase is given two frames before the button is pressed, and two more to finish.
        install.platform.store.Buy();
        install.game.RunFrames(2);
    }
    TestServices install(DeviceKind::Android, dataDir, cloudDir);
    GameDataMgr& data = Load(install);
    // The second call must add nothing, or the total would pass 322,000. The gold is read from the
    // saved file, so the restore has to have saved it too.
    data.ResorePurchaseGold();
    data.ResorePurchaseGold();
    EXPECT_EQ(AppUtil::LoadBinaryData<AppDefines::UserData>("Data_Play")->GOLD.Number(), 322'000);
}

TEST(SampleAnimationController, RemovesItselfWhenTheLastDelayedAppearanceEnds) {
    TestEngine game;
    const Rig rig =
        Rig::Parse(*Json::Parse(R"({"parts": [{"id": "body"}], "states": {"appear": {"length": 1}}})"), Sprite::Find);
    // The group stays hidden until its list is filled, because showing it starts the delays.
    Object& group = game.Root().AddHiddenChild("Appearing");
    auto& controller = group.Add<AnimationController>();
    for (const float delay : {0.f, 0.5f}) {
        Object& shown = group.AddChild("Part");
        shown.Add<Animator>().SetRig(rig);
        controller.animations.push_back({&shown, delay});
    }
    group.SetActive(true);
    game.RunSeconds(0.3f);
    EXPECT_TRUE(controller.animations[0].animationObject->IsActive());
    EXPECT_FALSE(controller.animations[1].animationObject->IsActive()) << "waits for its delay";
    // Now 1.4 seconds in: the first part ended at 1.0, the second runs from 0.5 to 1.5, so the
    // group must still exist. At 1.6 it is gone.
    game.RunSeconds(1.1f);
    ASSERT_NE(game.Root().FindChild("Appearing"), nullptr);
    EXPECT_FALSE(controller.animations[0].animationObject->IsActive()) << "gone after its second";
    game.RunSeconds(0.2f);
    EXPECT_EQ(game.Root().FindChild("Appearing"), nullptr);
}

}  // namespace
