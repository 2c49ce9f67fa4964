/*
 * Calls the helper and the local services, then checks what they wrote to their journal files,
 * since that text is the evidence that a call went through. The fixture builds an Android install
 * over temporary folders, while the vibration test builds one for each API level. Nothing is read
 * until the calls are done, so an expectation sees all the entries of its test at once.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/TestServices.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class JournalServicesTest : public testing::Test {
protected:
    // A journal that was never written reads as an empty string, not as an error.
    std::string Journal(const char* name) { return ReadFile(app.platform.context.JournalPath(name)).value_or(""); }

    // The folders come before the app because it is built from them, and so it is also destroyed
    // before they are.
    TempDir cloud, data;
    TestServices app{DeviceKind::Android, data, cloud};
};

TEST_F(JournalServicesTest, EventsReachBothServicesAndOnlyTheCloudLosesBlanks) {
    VL_AppHelper& helper = app.Start();
    app.platform.analytics.Start("key");
    helper.LogEvent("boss won", "boss name", "hydra");
    // Three values leave "b" as a name without a value, and the cloud journal gets nothing of this
    // event.
    helper.LogEvent("odd", {"a", std::int64_t{1}, "b"});
    helper.SendEventPurchase("4.5");
    helper.SendEventPurchase("free");

    const std::string inCloud = Journal("cloud_analytics");
    EXPECT_THAT(inCloud, AllOf(HasSubstr("boss_won"), HasSubstr(R"("boss_name":"hydra")"), Not(HasSubstr("odd"))));
    EXPECT_THAT(inCloud, HasSubstr(R"("reg_date":"2026-01-05 01:00:00","date_flag":"Offline")"));
    // The first USD is also the last one that closes an object, so one purchase was written: "4.5"
    // was, and "free", which is no number, was not.
    EXPECT_EQ(inCloud.find("USD"), inCloud.rfind(R"(USD"})"));
    EXPECT_THAT(inCloud, HasSubstr(R"("price":4.5)"));
    EXPECT_THAT(Journal("analytics"), AllOf(HasSubstr("boss won"), HasSubstr(R"("boss name":"hydra")")));
}

TEST_F(JournalServicesTest, JournalsStayBounded) {
    // The texts alone come to 200 times 10,000, or 2,000,000 bytes, more than three times the
    // limit below. All files of the folder are added up, so splitting a journal would not get
    // round it.
    for (int i = 0; i < 200; ++i) app.platform.context.Journal("big", Json::Of({{"text", std::string(10'000, 'x')}}));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(data / "services")) bytes += file.file_size();
    EXPECT_LT(bytes, 600'000u);
}

TEST_F(JournalServicesTest, AWebViewIsReusedUntilItsTransparencyChanges) {
    VL_AppHelper& helper = app.Start();
    for (bool transparent : {false, false, true}) {
        helper.OpenUrl_Webview("https://example.com", 0, 0, 0, 0, transparent);
        app.game.RunSeconds(0.2f);
    }
    const std::string journal = Journal("webview");
    // Equal first and last positions mean that the second opening, with the same flag, added no
    // entry.
    EXPECT_EQ(journal.find(R"("transparent":false)"), journal.rfind(R"("transparent":false)"));
    EXPECT_THAT(journal, HasSubstr(R"("transparent":true)"));
}

TEST(Vibration, UsesTheBestThatTheAndroidVersionHas) {
    const std::pair<int, const char*> cases[] = {
        {25, ""}, {27, R"({"one_shot":50,"strength":5)"}, {30, R"({"predefined":2)"}};
    for (const auto& [apiLevel, expected] : cases) {
        TempDir cloud, data;
        TestServices app(DeviceKind::Android, data, cloud);
        app.device.androidApiLevel = apiLevel;
        app.Start().Vibrate(VL_AppHelper::VibeEffect::Tick);
        const std::string journal = ReadFile(app.platform.context.JournalPath("vibration")).value_or("");
        // The entry is cut before its "at" member, which is why the expected texts have no closing
        // brace. On API 25 the journal is empty, find gives npos, and substr returns the empty
        // string.
        EXPECT_EQ(journal.substr(0, journal.find(R"(,"at")")), expected);
    }
}

}  // namespace
