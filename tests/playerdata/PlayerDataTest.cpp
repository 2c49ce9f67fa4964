/*
 * Checks how a player turns into the JSON of the save and back. Writing has a fixed order and
 * number of fields; reading accepts any JSON object and repairs or skips single values, but
 * rejects the whole text if it's anything else. Most round trips are compared as text, so a field
 * lost on either side shows.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/data/Json.h"
#include "playerdata/AppDefines.h"

TEST(PlayerData, IsWrittenInTheSaveFormat) {
    const std::string text = PlayerData().ToJson();
    EXPECT_TRUE(text.starts_with(R"({"uid":"","nickname":"","AutoSkill":false,"RankNickPublic":false,"RankGroup":0,)"
                                 R"("MainQuest":{"id":"","getReward":false,"getRewardPre":false,"progress":{"ck":0}},)"
                                 R"("Mission_Day":[],)"));
    EXPECT_TRUE(text.ends_with(R"("List_Purchase_Day":[],"Purchase_Day_Date":""})"));
    // A field added to or removed from the player changes this count.
    EXPECT_EQ(Json::Parse(text)->Members().size(), 73u);
}

TEST(PlayerData, ReadsBackWhatItWrote) {
    PlayerData player;
    player.nickname = "마법사 \"\\\n";
    // A double can't hold this number, so it survives only if it's read as an integer.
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
    // One fault per field: an unknown name is skipped, negative numbers become 0, a wrong type or
    // null leaves the default, and a number too large for 32 bits becomes the maximum. The fields
    // after them are still read.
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

// Found by fuzzing the save: a zero with a large exponent took the JSON reader's full-precision path into undefined
// behaviour. The normal path that replaces it must still read every float that a save holds back exactly.
TEST(PlayerData, EveryFloatReadsBackAndZeroWithAnyExponentIsZero) {
    // The fixed seed gives the same values on each run.
    std::mt19937 bits(7);
    PlayerData player;
    for (int i = 0; i < 20'000; ++i) {
        // Random bits reach every exponent, tiny subnormals included. Infinities and NaN are left
        // out, as JSON has no form for them.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (std::isfinite(value)) player.List_Slot_Ability.push_back({"ab", AppDefines::Crypt_Float(std::abs(value))});
    }
    // Zero, the smallest subnormal and normal floats, the largest float, a fraction with no exact
    // binary form, and an integer that a float rounds to 16777216.
    for (const float edge : {0.0f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 0.1f, 16777217.0f}) {
        player.List_Slot_Ability.push_back({"ab", AppDefines::Crypt_Float(edge)});
    }
    EXPECT_EQ(PlayerData::FromJson(player.ToJson()).value().ToJson(), player.ToJson());

    const auto zeros = PlayerData::FromJson(R"({"Gold":{"ck":0e308},"Key":{"ck":0.000e-400},"Orb":{"list_effect":
        [{"val":{"ck":0e300}}]}})");
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->Gold.Number(), 0);
    EXPECT_EQ(zeros->Key.Number(), 0);
    EXPECT_EQ(zeros->Orb.list_effect.at(0).val.Number(), 0);
}
