// The attendance and offline-reward popups and the power-save screen in the game scene's frame, whose shop summons
// what attendance pays. Set TOVRIN_GALLERY to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Slider.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_OfflineReward.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/system/Ctr_PowerSaveMode.h"
#include "shell/AudioMgr.h"
#include "shell/GameSpeed.h"
#include "shell/localization/LocalizedData.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;

// Holds one running frame with the three screens looked up in it. Tests open a screen through the
// frame's checks or directly with SetActive, tap controls by name and move the game clock by hand.
// Each instance builds a new frame, so tests that need independent cases construct another one.
class ComebackScreens {
public:
    explicit ComebackScreens(Language language = Language::Korean) : frame(language) {
        // Attendance opens at this best stage; a lower one would leave nothing to check.
        Player().Max_Stage.Number(Common().unlock_attendance);
        game.RunFrames(2);
    }

    // The first live control of that name on these screens: the shop's result screens lie beside them.
    void Tap(std::string_view control) {
        // The first screen offering the control wins, so a name shared by several, such as
        // BtnClick_Close, goes to attendance before the offline reward and the power-save screen.
        for (const Object* screen : {&attendance->Owner(), &offline->Owner(), &power->Owner()}) {
            if (frame.Offers(control, screen)) return frame.Tap(control, screen);
        }
        FAIL() << control;
    }
    // A summons day shows what it drew above everything, until the player closes it.
    void CloseSummons() {
        // Does nothing on a day without a summons, since results that are not live are skipped. It
        // can therefore follow any claim.
        const Ctr_ShopMenu& shop = *Frame().MenuShopCtr;
        for (const Ctr_GachaResult* results :
             std::initializer_list<const Ctr_GachaResult*>{shop.GachaSoulCtr, shop.GachaSkillCtr}) {
            if (!results->IsLive()) continue;
            const Object* screen = &results->Owner();
            // The close button is not offered at once, so frames run until it is, for at most 5
            // seconds. A failure here returns from this helper but does not stop the calling test.
            ASSERT_TRUE(frame.RunUntil([&] { return frame.Offers("BtnClick_Close", screen); }, 5));
            frame.Tap("BtnClick_Close", screen);
        }
    }
    bool Shows(const Object* object) const { return object->IsLive(); }
    // One entry per day of the cycle, in the order of the marks, so it compares directly with
    // OnlyDay.
    std::vector<bool> Claimable() const {
        std::vector<bool> marks;
        for (const Object* mark : attendance->Objs_NotiGetAble) marks.push_back(mark->IsActive());
        return marks;
    }
    // The text must parse, as the result is dereferenced unchecked.
    void AtUtc(const char* time) { game.now = *DateTime::Parse(time); }
    // Stamps the pause before moving the clock; the other order would make every absence zero.
    // Negative seconds turn the clock back behind the stamp.
    void AwayFor(double seconds) {
        Player().LastPause = game.now.Text();
        game.now = game.now.PlusSeconds(seconds);
    }

    // Must stay the first member: the reference and the pointers below are taken from what it
    // builds.
    TestFrame frame;
    TestEngine& game = frame.game;
    Ctr_Attendance* attendance = &Frame().Pan_PopAttendance->Get<Ctr_Attendance>();
    Ctr_OfflineReward* offline = &Frame().Pan_PopOfflineReward->Get<Ctr_OfflineReward>();
    Ctr_PowerSaveMode* power = &Frame().Obj_PauseUi->Get<Ctr_PowerSaveMode>();
};

// A negative day gives a list with no mark set, for a day already claimed. A day past the cycle
// throws through at().
std::vector<bool> OnlyDay(int day) {
    std::vector<bool> marks(Ctr_Attendance::CycleDays, false);
    if (day >= 0) marks.at(day) = true;
    return marks;
}

TEST(Attendance, EightDaysWrapTheCycleAndEachDayOpensAtUtcMidnightWhateverTheZone) {
    ComebackScreens screens;
    // Two hours before UTC midnight in Tokyo the local date has moved on already; in New York it moves later.
    for (const int zoneHours : {0, 9, -5}) {
        SCOPED_TRACE(zoneHours);
        // Changes the device's zone alone. The clock stays in UTC, so all three zones must give
        // the same eight days.
        screens.game.engine.utcOffsetSeconds = zoneHours * 3600;
        // The zones share one player. Without this reset the second zone would start with the
        // count and the date of the first, whose last claim lies a week after the time set below.
        Player().Acc_Attendance.Number(0);
        Player().LastAttendance.clear();
        screens.AtUtc("2026-01-05 09:00:00");
        // Day 7 is the wrap: 7 % 7 = 0 marks the first box again and the saved count goes back to
        // 1.
        for (int day = 0; day < 8; ++day) {
            SCOPED_TRACE(day);
            Frame().CheckAttendance();
            ASSERT_TRUE(screens.Shows(screens.attendance->Obj_BtnClose));
            screens.game.RunFrames(2);
            EXPECT_EQ(screens.Claimable(), OnlyDay(day % 7));
            // The close button claims the pending day rather than closing.
            screens.Tap("BtnClick_Close");
            EXPECT_FALSE(screens.Shows(screens.attendance->Obj_BtnClose)) << "hidden until the popup closes";
            // The popup closes itself about a second after the claim.
            screens.game.RunSeconds(1.1f);
            EXPECT_FALSE(screens.attendance->IsLive());
            EXPECT_EQ(TestPlayer::Saved().Acc_Attendance.Number(), day % 7 + 1);

            // From any time of the day this lands on 23:59:59, where the day's claim still holds.
            // The two seconds added below reach 00:00:01 of the next day, when the next pass
            // expects the popup again.
            screens.game.now = screens.game.now.Date().PlusSeconds(24 * 3600 - 1);
            Frame().CheckAttendance();
            EXPECT_FALSE(screens.attendance->IsLive()) << "one second before UTC midnight";
            screens.game.now = screens.game.now.PlusSeconds(2);
            // The third and seventh days pay a summons, whose results would still lie over the
            // popup on the next pass.
            screens.CloseSummons();
        }
    }
}

TEST(Attendance, PaysEachKindAndClosesEvenWhileTheGameIsStopped) {
    ComebackScreens screens;
    const std::vector<std::string>& kinds = Common().list_attendance_type;
    ASSERT_EQ(kinds, (std::vector<std::string>{"jewel", "key", "skill_4", "jewel", "key", "jewel", "soul_5"}));
    const int64_t gems = Player().Gem.Number();
    const int keys = Player().Key.Number();
    const int64_t skillSummons = Player().Acc_GachaSkill.Number();

    // Game time stands still from here to the end of the test, so a popup that waited on it would
    // never close.
    GameSpeed::Get().Begin(GameSpeed::Cause::Tutorial);  // as a tutorial stops it
    for (int day = 0; day < 3; ++day) {
        // Moves the last claim to yesterday instead of moving the clock, so three claims happen on
        // one date and the saved date below is still 2026-01-05.
        Player().LastAttendance = screens.game.now.PlusSeconds(-24 * 3600).DateText();
        Frame().CheckAttendance();
        screens.game.RunFrames(2);
        // Asks for the day after the pending one. It must pay nothing: the exact totals after the
        // loop would show an extra key, summons or jewel payment.
        screens.attendance->BtnClick_GetReward(day + 1);
        EXPECT_TRUE(screens.attendance->Objs_NotiGetAble.at(day)->IsActive()) << "a later day is not claimable";
        screens.Tap(FillText("BtnClick_GetReward({0})", day));
        screens.game.RunSeconds(1.1f);
        EXPECT_FALSE(screens.attendance->IsLive()) << "closed on real time";
    }
    // The three days pay one kind each, so every counter grows by its own day's amount and no
    // more.
    EXPECT_EQ(Player().Gem.Number(), gems + Common().list_attendance_cnt[0]);
    EXPECT_EQ(Player().Key.Number(), keys + Common().list_attendance_cnt[1]);
    EXPECT_EQ(Player().Acc_GachaSkill.Number(), skillSummons + Common().list_attendance_cnt[2])
        << "summoned at grade 4";
    EXPECT_EQ(TestPlayer::Saved().LastAttendance, "2026-01-05");
    screens.CloseSummons();

    Frame().CheckAttendance();
    EXPECT_FALSE(screens.attendance->IsLive()) << "claimed today";
    // Opened directly, past the check that refuses a claimed day. With nothing pending the close
    // button simply closes, with no claim and no second of waiting.
    screens.attendance->SetActive(true);
    screens.game.RunFrames(2);
    EXPECT_EQ(screens.Claimable(), OnlyDay(-1));
    screens.Tap("BtnClick_Close");
    EXPECT_FALSE(screens.attendance->IsLive());
}

// One absence and what it must pay. The best stage sets the cap on the minutes and the kill
// factor; minutesPaid is the time after the cap, and shownTime is that same time on the label.
struct OfflineCase {
    int maxStage;
    bool adFree;
    double awaySeconds;
    const char* shownTime;  // hours and minutes
    bool hint;
    int64_t minutesPaid;
    int huntFactor;
};

TEST(OfflineReward, PaysTheCappedMinutesTimesTheKillsOfTheBestStage) {
    ComebackScreens screens;
    const int hunt = Common().offline_reward_1min_hunt;
    // The rows sit on both sides of the steps: the factor rises between 199 and 200 and between
    // 999 and 1000. The caps seen are 180 minutes at stage 49, 300 at 120 and 480 at 550, and the
    // hint goes with the lower caps. The last row is a clock turned back, which pays zero minutes.
    const OfflineCase cases[] = {
        {49, false, 5 * 3600 + 7 * 60, "03:00", true, 180, 1},
        {120, false, 6 * 60 + 30, "00:06", true, 6, 1},
        {120, false, 7 * 3600, "05:00", true, 300, 1},
        {199, false, 600, "00:10", true, 10, 1},
        {200, false, 600, "00:10", true, 10, 2},
        {550, false, 9 * 3600, "08:00", false, 480, 2},
        {999, true, 600, "00:10", false, 10, 2},
        {1000, false, 2 * 3600, "02:00", false, 120, 3},
        {3000, false, 4 * 60, "00:04", false, 4, 10},
        {120, false, -3600, "00:00", true, 0, 1},
    };
    for (const OfflineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxStage << " away " << c.awaySeconds);
        Player().Max_Stage.Number(c.maxStage);
        // The gold per kill follows the current stage and the rest the best stage. Both are equal
        // here; the next test sets them apart.
        Player().Now_Stage.Number(c.maxStage);
        Player().NoAds.Number(c.adFree ? 101 : 0);
        screens.AwayFor(c.awaySeconds);
        screens.offline->SetActive(true);
        screens.game.RunFrames(2);

        const std::string time = screens.offline->lbl_rewardTime->Text();
        // Splits "03:00" into "03" and "00" and looks for them with the Korean words for hours and
        // minutes between and after.
        EXPECT_NE(time.find(std::string(c.shownTime).substr(0, 2) + "시간" + std::string(c.shownTime).substr(3) + "분"),
                  std::string::npos)
            << time;
        EXPECT_EQ(time.find('\n') != std::string::npos, c.hint);
        int64_t kills = c.minutesPaid * c.huntFactor * hunt;
        // Without ads the kills are half as many again, multiplied before dividing so that the
        // division cuts as late as possible. At stage 999, 10 minutes × 2 × hunt gives 20 × hunt,
        // then 30 × hunt.
        if (c.adFree) kills = kills * 3 / 2;
        const int64_t gold = kills * Tables().StageRow(c.maxStage).Gold.Number();
        EXPECT_EQ(screens.offline->GetNowRewardGold(), gold);

        const int64_t before = Player().Gold.Number();
        screens.game.RunSeconds(1.1f);
        screens.Tap("BtnClick_Close");
        // A second close while the popup is still on its way out, which must not pay again.
        screens.offline->BtnClick_Close();
        EXPECT_EQ(Player().Gold.Number(), before + gold) << "paid once";
        // The stamp is cleared in the save too, so a restart cannot pay the same absence twice.
        EXPECT_TRUE(TestPlayer::Saved().LastPause.empty());
        EXPECT_TRUE(screens.frame.RunUntil([&] { return !screens.offline->IsLive(); }, 2))
            << "closes itself after the gold has flown";
        screens.attendance->SetActive(false);
        screens.game.now = screens.game.now.PlusSeconds(60);
    }
}

TEST(OfflineReward, AnUnreadableStampCountsAsLongAgoAndTheAdDoublesTheGoldOnce) {
    ComebackScreens screens;
    Player().Max_Stage.Number(10);
    Player().Now_Stage.Number(12);
    Player().LastPause = "yesterday-ish";
    Frame().CheckOfflineReward();
    ASSERT_TRUE(screens.offline->IsLive());
    screens.game.RunFrames(2);
    // An unreadable stamp gets the full cap of its best stage, 180 minutes at factor 1, while the
    // gold per kill comes from current stage 12.
    const int64_t single = 180 * Common().offline_reward_1min_hunt * Tables().StageRow(12).Gold.Number();
    EXPECT_EQ(screens.offline->GetNowRewardGold(), single);

    screens.game.RunSeconds(1.1f);
    const int64_t before = Player().Gold.Number();
    screens.Tap("BtnClick_Get2X");
    screens.game.RunSeconds(2);
    // The ad pays twice the single amount in total, not twice on top of it.
    EXPECT_EQ(Player().Gold.Number(), before + 2 * single);
    screens.offline->BtnClick_Close();
    EXPECT_EQ(Player().Gold.Number(), before + 2 * single) << "closing after the double reward pays nothing";
}

TEST(OfflineReward, ATurnedBackClockOpensNothing) {
    ComebackScreens screens;
    Player().Max_Stage.Number(10);
    screens.AwayFor(-2 * 3600);
    // The check does not open the popup at all. The case with negative time in the table above
    // reaches it only through SetActive.
    Frame().CheckOfflineReward();
    EXPECT_FALSE(screens.offline->IsLive());
}

TEST(PowerSave, SlowsMutesAndCountsUntilSlidOpen) {
    ComebackScreens screens;
    Engine& engine = screens.game.engine;
    // A default time is long past, so no fast play is running and the plain half speed shows.
    Player().LastViewAD_FastForward = DateTime().Text();
    screens.power->SetActive(true);
    screens.game.RunFrames(2);
    EXPECT_EQ(engine.frameRate, GameSpeed::PowerSaveFrameRate);
    EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
    EXPECT_TRUE(AudioMgr::Instance().mute());
    EXPECT_EQ(screens.power->lbl_gold->Text(), "0");
    EXPECT_EQ(screens.power->lbl_battery->Text(), "100%") << "a desktop";
    EXPECT_FLOAT_EQ(screens.power->img_battery->fill, 1);
    // The charge is the battery's own: it drew a fixed charge of its own beside a gauge that said the level.
    const Rect charge = screens.power->img_battery->Owner().GlobalRect();
    const Rect battery = screens.power->img_battery->Owner().Parent()->FindChild("Icon")->GlobalRect();
    // An intersection equal to the charge means that no part of it sticks out.
    EXPECT_EQ(charge.Intersection(battery), charge) << "the charge is drawn inside the battery";

    Player().Gold.Add(1500);
    Player().Acc_KillMob.Add(7);
    screens.game.RunSeconds(1.1f);
    EXPECT_EQ(screens.power->lbl_gold->Text(), TableDataMgr::Get3NumDisplayString(1500));
    EXPECT_EQ(screens.power->lbl_hunt->Text(), "7");

    Slider& slider = *screens.power->slider_unlock;
    // Holding the slider brings back normal speed and a frame rate of its own for the drag.
    screens.power->OnPointDown_Slider();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(engine.frameRate, GameSpeed::SlidingFrameRate);
    // Just short of the end does not unlock. Letting go returns the slider to 0 and the screen to
    // its slow state.
    slider.SetValue(0.9f);
    screens.power->OnPointUp_Slider();
    EXPECT_EQ(slider.Value(), 0) << "snaps back";
    EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
    EXPECT_EQ(engine.frameRate, GameSpeed::PowerSaveFrameRate);

    // Reaching 1 unlocks without a release; the wait covers the closing.
    slider.SetValue(1);
    screens.game.RunSeconds(1.3f);
    EXPECT_FALSE(screens.power->IsLive());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(AudioMgr::Instance().mute());
    EXPECT_EQ(engine.frameRate, 50);
}

TEST(PowerSave, KeepsFastPlayUntilItEndsAndAStoppedGameStopped) {
    // The three speeds are read after opening, 5 seconds later and after unlocking. With 3 seconds
    // of fast play left they run 1.5, 0.5, 1; with 600 left, 1.5 throughout. A stopped game stays
    // at 0 whatever else runs.
    struct Case {
        double fastPlayLeft;  // seconds; negative for none
        bool stopped;         // by a tutorial
        int sfx;
        float whileOpen, afterRunningOut, atUnlock;
        bool mutedAfter;
    };
    const Case cases[] = {
        {3, false, 1, 1.5f, 0.5f, 1, false}, {600, false, 1, 1.5f, 1.5f, 1.5f, false},
        {-1, false, 0, 0.5f, 0.5f, 1, true}, {-1, true, 1, 0, 0, 0, false},
        {600, true, 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fastPlayLeft << (c.stopped ? " stopped" : ""));
        ComebackScreens screens;
        Preferences().SetInt(AppDefines::constPrefKeys::SFX, c.sfx);
        AudioMgr::Instance().SetMute(false);
        if (c.fastPlayLeft >= 0) {
            Frame().GetRewardAD_FastForward();
            // Fast play ends bless_time after the stamp, so this stamp puts the end fastPlayLeft
            // seconds from now. It must follow the reward call, so that the backdated time is the
            // one that stands.
            Player().LastViewAD_FastForward = screens.game.now.PlusSeconds(c.fastPlayLeft - Common().bless_time).Text();
        }
        if (c.stopped) GameSpeed::Get().Begin(GameSpeed::Cause::Tutorial);
        screens.power->SetActive(true);
        screens.game.RunFrames(2);
        EXPECT_FLOAT_EQ(TimeScale(), c.whileOpen);
        // Longer than the 3 seconds of the first case and far shorter than the 600 of the others.
        screens.game.RunSeconds(5);
        EXPECT_FLOAT_EQ(TimeScale(), c.afterRunningOut);
        screens.power->OnPointDown_Slider();
        // Holding gives normal speed even while fast play has time left, but does not start a
        // stopped game.
        EXPECT_FLOAT_EQ(TimeScale(), c.stopped ? 0 : 1) << "while the slider is held";
        screens.power->slider_unlock->SetValue(1);
        screens.game.RunSeconds(1.3f);
        EXPECT_FALSE(screens.power->IsLive());
        EXPECT_FLOAT_EQ(TimeScale(), c.atUnlock);
        // Leaving the screen goes back to the player's sound setting: with SFX at 0 the game stays
        // muted.
        EXPECT_EQ(AudioMgr::Instance().mute(), c.mutedAfter);
    }
}

TEST(ComebackScreens, FitTheirTextsInEveryLanguage) {
    for (const auto& [language, code] : EveryLanguage) {
        ComebackScreens screens(language);
        screens.game.engine.screen.pixels = {720, 1280};
        const auto expectFits = [&](const std::string& name) {
            screens.game.RunSeconds(1.5f);
            screens.frame.Picture("comeback_" + name + "_" + code);
            TestFrame::ExpectReadable(code + (" " + name));
        };
        // Three days claimed and an old date leave the fourth day pending, so claimed, claimable
        // and later days are all in the picture.
        Player().Acc_Attendance.Number(3);
        Player().LastAttendance = "2026-01-01";
        screens.attendance->SetActive(true);
        expectFits("attendance");
        screens.attendance->SetActive(false);
        Player().Max_Stage.Number(80);
        // 137 minutes, under even the 180-minute cap, so the label has both hours and minutes to
        // fit.
        screens.AwayFor(2 * 3600 + 17 * 60);
        screens.offline->SetActive(true);
        expectFits("offline");
        screens.offline->SetActive(false);
        screens.power->SetActive(true);
        expectFits("powersave");
    }
}

}  // namespace
