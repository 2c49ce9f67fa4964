/*
 * Checks how table text becomes rows, settings and display text, from small literals up to the
 * packaged, encrypted assets. The reader, CommonData and number tests run without an engine; the
 * last two tests load through Tables() and build an engine first. Bad input is expected to throw a
 * TableError whose text names the place at fault, so the tests match parts of that text and not
 * just the type.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/data/Cipher.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/LocalizedManager.h"
#include "support/TestEngine.h"
#include "tables/BuildSettings.h"
#include "tables/TableDataMgr.h"
#include "tables/TableReader.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableReader, ConvertsByFieldTypeAndSplitsLists) {
    // The field's type decides, not the JSON's: "7" becomes a number and 12 a text.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it would change if whole
    // numbers went through one. Splitting keeps empty parts and spaces, and the list comes from
    // `mob`, not from the "x" under its own name. A row without `mob` gets an empty list, not one
    // empty text.
    const auto stages = GetTableData(
        R"([{"stage":"7","boss":12,"atk":1.5,"gold":9007199254740993,"mob":"a,, b","list_mob":"x","other":null},
            {"gold":5}])",
        &TableData_Stage::SetMobList);
    EXPECT_EQ(stages[0].stage, 7);
    EXPECT_EQ(stages[0].boss, "12");
    EXPECT_EQ(stages[0].atk, 1.5f);
    EXPECT_EQ(stages[0].gold, 9007199254740993);
    EXPECT_THAT(stages[0].list_mob, ElementsAre("a", "", " b"));
    EXPECT_THAT(stages[1].list_mob, ElementsAre());
    EXPECT_EQ(stages[1].Gold.Number(), 5);
    EXPECT_THAT(GetTableData(R"([{"eff":"0.5,2"}])", &TableData_Robe::SetList)[0].list_eff, ElementsAre(0.5f, 2));
}

TEST(TableReader, NamesTheRowAndFieldAtFault) {
    // Rows count from 0. 3000000000 is whole but above the int limit of 2147483647, and the gap in
    // "1,,2" is a fault in a list of numbers, though a list of texts keeps it.
    const std::pair<const char*, const char*> cases[] = {{R"({})", "not an array"},
                                                         {R"([{},3])", "row 1: not an object"},
                                                         {R"([{"eff_type":null}])", "row 0: eff_type"},
                                                         {R"([{"idx":1.5}])", "row 0: idx"},
                                                         {R"([{"idx":3000000000}])", "row 0: idx"},
                                                         {R"([{},{"eff":"1,,2"}])", "row 1: eff"}};
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([json = json] { GetTableData(json, &TableData_Robe::SetList); },
                    ThrowsMessage<TableError>(HasSubstr(message)));
    }
}

TEST(CommonData, StretchesListsAndCountsCopies) {
    // Five levels take four steps. The expected totals fit steps of the row's value plus 2, 3, 4
    // and 5, none above the last value, 20: 3 gives 5 + 6 + 7 + 8 = 26, and 18 gives four steps of
    // 20, which is 80.
    const CommonData data = CommonData::FromRows({{"need_upgrade_skill", "3", "4", "5", "6", "7", "18", "20"},
                                                  {"skill_max_lv", "5"},
                                                  {"orb_exp", "1", "2", "3", "4", "5", "6", "7"},
                                                  {"dungeon_time", "11", "22"},
                                                  {"unknown", "x"}});
    // Seven values stretch to ten entries: the last one repeats twice and a 0 ends the list.
    EXPECT_THAT(data.list_orb_cnt_need_up, ElementsAre(1, 2, 3, 4, 5, 6, 7, 7, 7, 0));
    EXPECT_THAT(data.list_skill_have_max, ElementsAre(26, 30, 34, 38, 42, 80, 80));
    EXPECT_THAT(data.list_soul_have_max, ElementsAre());
    EXPECT_EQ(data.dungeon_time_gold, 11);
    EXPECT_EQ(data.dungeon_time_boss, 22);
    // The pairs sit on both sides of the running sums 5, 11, 18 and 26; 999 copies still stop at
    // the top level.
    const std::pair<int, int> levels[] = {{4, 1},  {5, 2},  {10, 2}, {11, 3}, {17, 3},
                                          {18, 4}, {25, 4}, {26, 5}, {999, 5}};
    for (const auto& [copies, level] : levels) EXPECT_EQ(data.SkillLevelFor(copies, 1), level) << copies;

    EXPECT_THAT(
        [] {
            CommonData::FromRows({{"unlock_orb", "1"}});
        },
        ThrowsMessage<TableError>(HasSubstr("unlock_orb: val2")));
    EXPECT_THAT([] { CommonData::FromRows({{"gacha_rate8"}}); }, ThrowsMessage<TableError>(HasSubstr("gacha_rate8")));
}

// Found by fuzzing the common table: huge copy counts overflowed, and a step that costs nothing never ended the count.
TEST(CommonData, CopyCountsSaturateAndLevellingThatCannotEndIsRefused) {
    const std::string most = std::to_string(std::numeric_limits<int>::max());
    const CommonData data =
        CommonData::FromRows({{"need_upgrade_skill", most, "1", "1", "1", "1", "1", most}, {"skill_max_lv", "5"}});
    EXPECT_EQ(data.list_skill_have_max.at(0), std::numeric_limits<int>::max());
    // The first step alone takes the largest int, so level 2 is reached and the saturated sum
    // allows no further level.
    EXPECT_EQ(data.SkillLevelFor(std::numeric_limits<int>::max(), 1), 2);
    EXPECT_EQ(data.NeedSkillUpCount(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());

    // The last value caps the steps, so a 0 there makes them free, and -3 makes early ones
    // negative. 2000000000 fits an int but is refused as a level count.
    const std::vector<std::vector<TableData_Common>> refused{
        {{"skill_max_lv", "0"}},
        {{"soul_max_lv", "2000000000"}},
        {{"need_upgrade_skill", "1", "1", "1", "1", "1", "1", "0"}},
        {{"need_level_up_soul", "1", "-3", "1", "1", "1", "1", "20"}},
    };
    for (const auto& rows : refused) {
        EXPECT_THAT([&rows] { CommonData::FromRows(rows); }, ThrowsMessage<TableError>(HasSubstr(rows[0]._id)))
            << rows[0]._id;
    }
}

TEST(NumberText, AmountsKeepThreeDigitsUnrounded) {
    // Digits are cut, not rounded: 1999 gives 1.99a and 999999 stays at 999a. Each letter is
    // another factor of 1000, so 9.22 * 10^18 ends in f. The negative amount is written out in
    // full.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},         {999, "999"},       {-5000, "-5000"},
                                                     {1000, "1.00a"},  {1999, "1.99a"},    {99999, "99.9a"},
                                                     {999999, "999a"}, {1234567, "1.23b"}, {INT64_MAX, "9.22f"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(AmountText(amount), text);
    EXPECT_EQ(TableDataMgr::Get3NumDisplayString(1234, true), "1.23A");
    EXPECT_EQ(TenthsText(12.38f), "12.3");
    EXPECT_EQ(TenthsText(12.04f), "12");
    EXPECT_EQ(NumberText(0.1f * 3), "0.3");
}

TEST(TableDataMgr, ThePackagedTablesAnswerTheLookups) {
    TestEngine game;
    Tables().LoadTableData();
    // An assertion, because the lookups below index into the loaded rows.
    ASSERT_TRUE(Tables().LoadComplete);
    EXPECT_EQ(Tables().TD_Stage()[77].stage, 77);
    EXPECT_EQ(Tables().StageRow(99999).stage, 3600);

    LocalizedManager::Instance().ChangeGameLanguage(Language::English);
    // The first 200 stages have bare numbers; after them each name covers 200 stages and counts
    // from 1 again, so 400 is still Normal 200. 3601 lies past the last stage.
    const std::pair<int, const char*> names[] = {{200, "200"},    {201, "Normal 1"},        {400, "Normal 200"},
                                                 {401, "Hard 1"}, {3600, "Primordial 200"}, {3601, "Unknown 1"}};
    for (const auto& [stage, name] : names) EXPECT_EQ(Tables().GetStageName(stage), name);

    Player().List_Mob.emplace_back().id = "skeleton";
    // One copy short of the full count has to give one level below the top.
    Player().List_Mob[0].have_acc.Number(Common().list_soul_have_max[0] - 1);
    EXPECT_EQ(Tables().GetNowAbleLv_Soul(0), Common().max_lv_soul - 1);
}

TEST(TableDataMgr, ABrokenAssetIsNamed) {
    const TempDir assets, data;
    Engine engine({.assetDir = assets.Path(), .dataDir = data.Path(), .clock = [] { return DateTime(); }});
    const auto load = [] { Tables().LoadTableData(); };
    // The same asset is first missing, then unreadable, then readable with a bad row, so each
    // write lets the load get one step further before it throws.
    EXPECT_THAT(load, ThrowsMessage<TableError>(HasSubstr("Data/TD_Stage: the asset is missing")));

    WriteFileAtomically(assets / "Data/TD_Stage", "not a cipher text");
    EXPECT_THAT(load, ThrowsMessage<TableError>(HasSubstr("Data/TD_Stage: the asset does not decipher")));

    // Encrypted with the build's own key, so that deciphering succeeds and the fault is found in
    // row 1.
    WriteFileAtomically(assets / "Data/TD_Stage",
                        cipher::Encrypt(R"([{},{"hp":"much"}])", BuildSettings::Get().table_key));
    EXPECT_THAT(load, ThrowsMessage<TableError>(HasSubstr("Data/TD_Stage: row 1: hp")));
    EXPECT_FALSE(Tables().LoadComplete);
}
