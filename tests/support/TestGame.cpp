/*
 * Gives the driver a temporary data folder, pays on the store's sheet by taps, and checks for
 * exceptions and logged errors when the test ends.
 */
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include "engine/ui/Pointer.h"

namespace {

AppOptions InFolder(AppOptions options, const TempDir& folder) {
    if (options.dataDir.empty()) options.dataDir = folder.Path();
    return options;
}

// In UTF-8, the Hangul syllables are all but alone in starting with these bytes.
bool HasKorean(std::string_view text) {
    // 가 starts with 0xEA and 힣 with 0xED, while continuation bytes stay below 0xC0 and cannot
    // match. A signed char would be negative here, hence the unsigned parameter.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xea && byte <= 0xed; });
}

}  // namespace

// `dataDir` sits in the first base, so it exists before Driver is built and is removed after
// Driver is gone.
TestGame::TestGame(AppOptions options, DateTime startTime)
    : Driver(InFolder(options, dataDir), startTime), language_(options.language) {}

TestGame::~TestGame() {
    // Closing first lets the checks below cover what shutting down raises.
    Close();
    EXPECT_EQ(ExceptionCount(), 0);
    if (expectsErrors) return;
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

void TestGame::EnterAt(int stage, const std::function<void(PlayerData&)>& prepare) {
    Enter([&](PlayerData& player) {
        MakeVeteran(player, stage);
        if (prepare) prepare(player);
    });
}

bool TestGame::PayOnTheSheet() {
    if (!WaitFor("Store_Buy", 3)) return false;
    Tap("Store_Buy");
    if (!WaitFor("BtnClick_Alert", 3)) return false;
    Tap("BtnClick_Alert");
    return true;
}

bool TestGame::PayAndCloseBeforeTheAnswer() {
    if (!WaitFor("Store_Buy", 3)) return false;
    Press("Store_Buy");
    // Finishes the tap by hand, so that only one frame runs before the app closes.
    Pointer::Get().QueueRelease(Pointer::Get().Position());
    RunFrames(1);
    Close();
    return true;
}

void TestGame::ExpectReadable(std::string_view where) {
    for (const ShownText& shown : Texts()) {
        EXPECT_TRUE(shown.fits) << where << ": " << shown.name << " cannot hold \"" << shown.text << '"';
        EXPECT_TRUE(language_ == SystemLanguage::Korean || !HasKorean(shown.text))
            << where << ": " << shown.name << ": " << shown.text;
    }
}
