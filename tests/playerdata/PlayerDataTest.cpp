#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "playerdata/AppDefines.h"

TEST(PlayerData, IsWrittenInTheSaveFormat) {
    const std::string text = PlayerData().ToJson();
    EXPECT_TRUE(text.starts_with(R"({"uid":"","nickname":"","AutoSkill":false,"RankNickPublic":false,"RankGroup":0,)"
                                 R"("MainQuest":{"id":"","getReward":false,"getRewardPre":false,"progress":{"ck":0}},)"
                                 R"("Mission_Day":[],)"));
    EXPECT_TRUE(text.ends_with(R"("List_Purchase_Day":[],"Purchase_Day_Date":""})"));
    EXPECT_EQ(Json::Parse(text)->Members().size(), 73u);
}

TEST(PlayerData, ReadsBackWhatItWrote) {
    PlayerData player;
    player.nickname = "마법사 \"\\\n";
    player.Gold.Number(INT64_MAX - 1);
    player.Orb2 = {"260105090000", 4, {{"aim", AppDefines::Crypt_Float(0.1f), true}}};
    player.List_TutoComplete = {0, 3};

    const PlayerData read = PlayerData::FromJson(player.ToJson()).value();
    EXPECT_EQ(read.ToJson(), player.ToJson());
    EXPECT_EQ(read.nickname, player.nickname);
    EXPECT_EQ(read.Gold.Number(), INT64_MAX - 1);
    EXPECT_EQ(read.Orb2.list_effect.at(0).val.Number(), 0.1f);
}

TEST(PlayerData, ReadingKeepsWhatIsValid) {
    const auto player = PlayerData::FromJson(R"({"Later":1,"Stone":{"ck":1.5e3},"Gem":{"ck":-5},"Gold":"much",
        "Key":{"ck":99999999999},"uid":null,"List_Mob":[{"id":"wolf","lv":{"ck":-2}}],"nickname":"kept"})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Stone.Number(), 1500);
    EXPECT_EQ(player->Gem.Number(), 0);
    EXPECT_EQ(player->Gold.Number(), 0);
    EXPECT_EQ(player->Key.Number(), INT32_MAX);
    EXPECT_EQ(player->List_Mob.at(0).lv.Number(), 0);
    EXPECT_EQ(player->nickname, "kept");
}

TEST(PlayerData, OnlyAJsonObjectIsAPlayer) {
    for (const std::string& text : {std::string(), std::string("null"), std::string("[]"), std::string(R"({"uid":"a")"),
                                    std::string(1'000'000, '[')}) {
        EXPECT_FALSE(PlayerData::FromJson(text)) << text.substr(0, 20);
    }
}
