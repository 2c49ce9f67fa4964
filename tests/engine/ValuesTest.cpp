/*
 * Covers the engine's basic values and storage: number conversions, dates, JSON, atomic file
 * writes, the folder lock and the preferences. The storage tests each work in a temporary
 * directory of their own and check what is really on the disk, by reading the files back or by
 * opening the same path again.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Prefs.h"
#include "support/TestEngine.h"

namespace {

TEST(Conversions, RoundAsNamedAndSaturate) {
    // A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Nearest(2.5), 2);
    EXPECT_EQ(Nearest(3.5), 4);
    EXPECT_EQ(Cut(-2.9), -2);
    EXPECT_EQ(Cut(1e30f), INT64_MAX);
    EXPECT_EQ(Cut<int>(-1e10), INT32_MIN);
    EXPECT_EQ(Cut(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(INT64_MAX - 1, 5), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(DateTime, ReadsOnlyTheFixedFormsAndCountsCalendarDays) {
    const DateTime evening = *DateTime::Parse("2028-02-28T23:59:59Z");
    EXPECT_EQ(evening.PlusSeconds(1).Text(), "2028-02-29 00:00:00");
    // One second apart, yet a day apart: the dates are compared, not the hours between them.
    EXPECT_EQ(evening.PlusSeconds(1).CalendarDaysSince(evening), 1);
    EXPECT_EQ(evening.CalendarDaysSince(*DateTime::Parse("2028-03-01")), -2);
    // In turn: empty, a day that February lacks, hour 24, another notation, and a time without
    // seconds.
    for (const char* text : {"", "2026-02-30", "2026-01-05 24:00:00", "1/5/2026", "2026-01-05 09:00"}) {
        EXPECT_EQ(DateTime::ParseOrLongAgo(text).Text(), "0001-01-01 00:00:00") << text;
    }
}

TEST(Json, RoundTripsAndRefusesWhatItCannotHold) {
    // The integer is the largest int64, which a double cannot hold exactly. "z" before "a" shows
    // that keys keep their order.
    const char* text = R"({"z":9223372036854775807,"a":[1.5,null,true,"마\n"]})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    // A missing key can be indexed further, and the fallback comes out at the end of the chain.
    EXPECT_EQ((*Json::Parse(text))["missing"][3].Int(4), 4);
    EXPECT_FALSE(Json::Parse("{} trailing"));
    // The brackets match, so it is the depth alone that is refused.
    EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "new/save", "old"));
    // /dev/full can be opened, but every write to it fails as on a full disk. The link sits at the
    // temporary name that the write goes through.
    std::filesystem::create_symlink("/dev/full", dir / "new/save.tmp");
    EXPECT_FALSE(WriteFileAtomically(dir / "new/save", "lost"));
    EXPECT_EQ(ReadFile(dir / "new/save"), "old");
    EXPECT_TRUE(WriteFileAtomically(dir / "new/save", "new"));
}

// The second name follows the flushed writes alone, and each file carries the time it was given.
TEST(Files, TheFlushedCopyIsTheLastFlushedWrite) {
    const TempDir dir;
    // The half second checks that file times keep fractions of a second.
    const DateTime first = *DateTime::Parse("2026-01-05 09:00:00"), later = first.PlusSeconds(90.5);
    const FileKeeping keepingAt{dir / "save.flushed", first};
    ASSERT_TRUE(WriteFileAtomically(dir / "save", "flushed", Flush::ToDisk, keepingAt));
    ASSERT_TRUE(WriteFileAtomically(dir / "save", "unflushed", Flush::Later, {dir / "save.flushed", later}));
    EXPECT_EQ(ReadFile(dir / "save"), "unflushed");
    EXPECT_EQ(ReadFile(dir / "save.flushed"), "flushed");
    EXPECT_EQ(ModifiedTime(dir / "save.flushed"), first);
    EXPECT_EQ(ModifiedTime(dir / "save"), later);
    EXPECT_FALSE(ModifiedTime(dir / "missing"));

    // A power cut between the second name's two steps leaves its temporary name behind.
    ASSERT_TRUE(WriteFileAtomically(dir / "save.flushed.tmp", "left by a power cut"));
    ASSERT_TRUE(WriteFileAtomically(dir / "save", "flushed again", Flush::ToDisk, keepingAt));
    EXPECT_EQ(ReadFile(dir / "save.flushed"), "flushed again");
    // Both names lead to one and the same file, not to two files with equal contents.
    EXPECT_TRUE(std::filesystem::equivalent(dir / "save", dir / "save.flushed"));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.flushed.tmp"));
}

TEST(FolderLock, OneHolderAtATimeAndFreeOnceLetGo) {
    const TempDir dir;
    {
        const FolderLock first(dir.Path());
        // The lock also holds against a second attempt within the same process.
        EXPECT_THROW(FolderLock second(dir.Path()), std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock again(dir.Path()));
    EXPECT_THROW(FolderLock missing(dir.Path() / "no" / "such" / "folder"), std::runtime_error);
}

TEST(Prefs, LastAcrossRunsAndSurviveADamagedFile) {
    const TempDir dir;
    WriteFileAtomically(dir / "prefs", "[not");
    // The temporary is gone at the end of the line, so the next Prefs has to read the value from
    // the file.
    Prefs(dir / "prefs").SetInt("SFX", 0);
    // The fallback is 1, so a 0 can only be the stored value.
    EXPECT_EQ(Prefs(dir / "prefs").GetInt("SFX", 1), 0);
    EXPECT_EQ(Prefs(dir / "prefs").GetString("SFX", "other type"), "other type");
}

}  // namespace
