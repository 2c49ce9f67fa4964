/*
 * Checks the helpers for files and texts in the player data: encrypted and binary files kept by
 * name in the data folder, text files at a full path, and the shortening of amounts and texts.
 * Tests that go by name build a TestEngine before their first call.
 */
#include "playerdata/AppUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "playerdata/AppDefines.h"
#include "support/TestEngine.h"

using AppDefines::PostInfo;
using AppDefines::RankInfo;

TEST(AppUtil, EncryptedFilesComeAndGo) {
    TestEngine test;
    EXPECT_EQ(AppUtil::LoadEncryptFile("Data_RS"), "");
    AppUtil::SaveEncryptFile(RankInfo{"u", "마법사", 7}, "Data_RS");
    EXPECT_EQ(AppUtil::LoadEncryptFile("Data_RS"), R"({"uid":"u","nick":"마법사","val":7})");
    AppUtil::DeleteEncryptFile("Data_RS");
    EXPECT_FALSE(AppUtil::ExistEncryptFile("Data_RS"));
}

TEST(AppUtil, ANameCannotLeaveTheDataFolder) {
    TestEngine test;
    for (const char* name : {"../x", "a/b", "/etc/x", "a\\b", "..", ""}) {
        EXPECT_THROW(AppUtil::SaveEncryptFile("text", name), std::invalid_argument) << name;
        EXPECT_THROW(AppUtil::DeletePersistentDataPathFile(name), std::invalid_argument) << name;
    }
}

TEST(AppUtil, ABinaryFileIsReadOnlyAsTheTypeThatWroteIt) {
    TestEngine test;
    EXPECT_FALSE(AppUtil::LoadBinaryData<RankInfo>("Entry"));
    AppUtil::SaveBinaryFile(RankInfo{"u", "n", 7}, "Entry");
    EXPECT_EQ(AppUtil::LoadBinaryData<RankInfo>("Entry").value().val, 7);
    // The file still holds a RankInfo, so asking for another type gives an empty result rather
    // than misread fields.
    EXPECT_FALSE(AppUtil::LoadBinaryData<PostInfo>("Entry"));
}

TEST(AppUtil, TextFilesAreUtf16AndGiveTheirFirstLine) {
    using namespace std::string_literals;
    TempDir folder;
    AppUtil::SaveTextFile_Path("a가", folder / "note");
    // FF FE marks little-endian UTF-16: 61 00 is "a", 00 AC is U+AC00, and a line end follows
    // although the text had none.
    EXPECT_EQ(ReadFile(folder / "note"), "\xFF\xFE\x61\0\0\xAC\n\0"s);
    AppUtil::SaveTextFile_Path("가😀\nsecond", folder / "note");
    EXPECT_EQ(AppUtil::LoadTextFile_Path(folder / "note"), "가😀");
}

TEST(AppUtil, ShortensAmountsAndTexts) {
    // Digits are cut, not rounded: 123'999 gives 123K, and 12'090 loses its .09.
    const std::pair<int64_t, const char*> amounts[] = {
        {999, "999"},   {-999, "-999"},  {1000, "1K"},      {1234, "1.23K"},           {1050, "1.05K"},
        {1200, "1.2K"}, {12'090, "12K"}, {123'999, "123K"}, {12'300'000'000, "12.3B"}, {INT64_MIN, "-9.22K"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(AppUtil::GetDisplayGold(amount, true), text);
    EXPECT_EQ(AppUtil::GetDisplayGold(-5'400'000, false), "-5M");

    // The dots count towards max: at 6, four characters and two dots.
    for (const auto& [max, text] : {std::pair{7, "가나다라마바"}, {6, "가나다라.."}, {5, "가나다.."}, {2, "가나"}}) {
        EXPECT_EQ(AppUtil::GetEllipsisText("가나다라마바", max), text);
    }
}
