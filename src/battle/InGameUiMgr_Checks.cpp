// What the frame keeps an eye on: each second the unlocks, boosts and dailies, each frame the touches and the back key.
#include <algorithm>

#include "battle/Boosts.h"
#include "battle/InGameUiMgr.h"
#include "battle/Tutorials.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/DailyStamp.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_Book.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/GameSpeed.h"
#include "shell/widgets/Children.h"
#include "tables/TableDataMgr.h"

namespace {

// Keeps time-based state current through three drivers: a task that beats once a second, a slower
// device check and a hook on every frame. A boost is a saved stamp plus a flag, which for fast
// play is its indicator. RestoreBoosts raises the blessings' flags at the start, and from then on
// ExpireBoosts lowers those whose stamps have run out. At the start the offline reward is looked
// at first, and attendance follows there if none is due.
constexpr float DeviceCheckSeconds = 180;
constexpr float IdleSeconds = 180;
constexpr int AdFreeAPPerBlessing = 4;
constexpr int AttendanceDays = 7;

bool IsLocked(int unlockStage) {
    // The player has to get past the unlock stage: with 10, a highest stage of 10 is still locked
    // and 11 is open.
    return unlockStage >= Player().Max_Stage.Number();
}

}  // namespace

Task InGameUiMgr::RT_CheckRefreshOneSec() {
    BookCtr->CheckBookProgress();
    RefreshNotices();
    // Has to come before the loop, because ExpireBoosts can lower a blessing's flag but not raise
    // it.
    RestoreBoosts();
    if (Player().LastDungeonKey.empty()) Player().LastDungeonKey = DateTime().DateText();
    // Real seconds, so neither a stopped nor a sped-up game changes the beat.
    co_await RealSeconds(1);

    // Stands outside the loop, since it answers for the time before this start.
    CheckOfflineReward();
    while (true) {
        TowerCtr->CheckNotiShow();
        RefreshNotices();
        CheckTimeRefreshInfo();
        co_await RealSeconds(1);
    }
}

void InGameUiMgr::RefreshNotices() {
    Obj_PanOnGotNoAds->SetActive(Player().IsAdFree());
    MissionCtr->CheckMissionProgress();
    MenuUpgradeCtr->CheckStatusNoti();
    MenuSkillCtr->CheckNotiShow();
    MenuMobCtr->CheckNotiShow();
    CheckLvUnlock();
}

void InGameUiMgr::CheckLvUnlock() {
    const CommonData& common = Common();
    Obj_LockMenuSkill->SetActive(!IsComplete(Tutorial::Upgrade));
    Obj_LockMenuMob->SetActive(!IsComplete(Tutorial::Upgrade));
    Obj_LockMenuShop->SetActive(IsLocked(common.list_unlock_skill_slot.at(1)));
    Obj_LockMenuDungeon->SetActive(IsLocked(common.unlock_dungeon_gold));
    Obj_LockFastPlay->SetActive(IsLocked(common.unlock_fastforward));
    Obj_LockBless->SetActive(IsLocked(common.unlock_bless));
    Obj_LockRank->SetActive(IsLocked(common.unlock_rank));
    Obj_BtnTowerLock->SetActive(IsLocked(common.unlock_tower));

    if (MenuDunCtr->IsActive()) {
        // The two locks inside the dungeon screen are just lifted here, and just while it is open.
        // Nothing in this method puts them back.
        if (!IsLocked(common.unlock_dungeon_boss)) MenuDunCtr->Obj_LockBoss->SetActive(false);
        if (!IsLocked(common.list_unlock_artifact_slot.at(0))) MenuDunCtr->Obj_LockBtnArtifact->SetActive(false);
    }
    if (MenuShopCtr->IsActive()) MenuShopCtr->CheckUnlock();
}

void InGameUiMgr::CheckTimeRefreshInfo() {
    // The stamps are put right before anything below compares them with the clock.
    BringStampsBackToNow();
    // Renewing comes before expiring. The other way round, a boost that had just run out would be
    // ended and then started again.
    if (HasLastingBoosts()) RenewAdFreeBoosts();
    ExpireBoosts();
    TopUpDailyKeys();
    // Only a later date counts, so a clock set back causes no second check.
    if (const DateTime today = UtcNow().Date(); today > CheckAttendanceDate) {
        CheckAttendance();
        CheckAttendanceDate = today;
    }
    CheckUpdateRemoteConfig();
}

// Takes every boost to be on, and lets the usual check end those whose time is up.
void InGameUiMgr::RestoreBoosts() {
    BringStampsBackToNow();
    if (HasLastingBoosts()) RenewAdFreeBoosts();
    for (Blessing blessing : AllBlessings) {
        if (StampOf(blessing).empty()) StampOf(blessing) = DateTime().Text();
        // Raised without asking, because ExpireBoosts combines this flag with the stamp: true with
        // a spent stamp becomes false, true with a running one stays true.
        FlagOf(blessing) = true;
    }
    std::string& fastPlayStamp = Player().LastViewAD_FastForward;
    if (fastPlayStamp.empty()) fastPlayStamp = DateTime().Text();
    // Fast play is judged at once instead of taken to be on. ExpireBoosts leaves a spent indicator
    // up while the game is stopped, so a wrong one could linger.
    Obj_PanOnFastPlay->SetActive(IsBoostRunning(fastPlayStamp));
    ExpireBoosts();
}

// The recovery blessing alone is left to run out, as the clock for the AP that its ads would have paid.
void InGameUiMgr::RenewAdFreeBoosts() {
    const std::string now = UtcNow().Text();
    // With fresh stamps on every pass, these boosts don't age while the game runs.
    Player().LastViewAD_FastForward = StampOf(Blessing::Gold) = StampOf(Blessing::Attack) = now;
    if (!IsBoostRunning(StampOf(Blessing::Cure))) {
        // The new stamp keeps the pass a second later from paying again.
        StampOf(Blessing::Cure) = now;
        AppData().ChangePlayerAP(AdFreeAPPerBlessing, false, "auto_buff");
        RefreshAP();
    }
    // This holds for the recovery blessing too, as it was either still running or has just been
    // stamped anew.
    for (Blessing blessing : AllBlessings) FlagOf(blessing) = true;
    Obj_PanOnFastPlay->SetActive(true);
}

void InGameUiMgr::ExpireBoosts() {
    for (Blessing blessing : AllBlessings) FlagOf(blessing) = FlagOf(blessing) && IsBoostRunning(StampOf(blessing));
    Obj_OnBless->SetActive(std::ranges::any_of(AllBlessings, FlagOf));
    // When the indicator is off, whether run out or ended by hand, there is no speed-up left to
    // look after.
    if (!IsFastPlay()) return;

    if (IsBoostRunning(Player().LastViewAD_FastForward)) {
        // Repeated on every pass while the boost lasts. It is also what brings the speed back
        // after a restart, since RestoreBoosts just shows the indicator.
        GameSpeed::Get().Begin(GameSpeed::Cause::FastPlay);
        lbl_fastforward->SetText(BoostTimeText(Player().LastViewAD_FastForward));
    } else if (!GameSpeed::Get().IsStopped()) {
        // While the game stands still, the indicator waits for it to run again.
        EndFastPlay();
    }
}

void InGameUiMgr::EndFastPlay() {
    GameSpeed::Get().End(GameSpeed::Cause::FastPlay);
    Obj_PanOnFastPlay->SetActive(false);
}

void InGameUiMgr::TopUpDailyKeys() {
    if (!IsNewUtcDay(Player().LastDungeonKey)) return;
    // Stamped even when no key is missing, so the day is settled once and keys spent later aren't
    // refilled before tomorrow.
    Player().LastDungeonKey = UtcNow().DateText();
    // Fills up to the daily count instead of adding to it. With a count of 3, a player holding 1
    // gets 2, while one holding 5 gets -2, which pays nothing and takes nothing.
    const int missing = Common().get_key_day - Player().Key.Number();
    if (missing > 0) AppData().ChangePlayerGetKey(missing, "new_day");
    RefreshKey();
}

void InGameUiMgr::CheckUpdateRemoteConfig() {
    const double period = Device::Current().IsMobile() ? 12 * 3600 : 60;
    if (UtcNow().SecondsSince(CheckRemoteConfigDate) <= period) return;
    // Set before the request, so a refresh that fails or drags on is tried again after a full
    // period and not every second.
    CheckRemoteConfigDate = UtcNow();
    AppData().RefreshRemoteConfig();
}

void InGameUiMgr::CheckAttendance() {
    // A retry may still be waiting when another caller comes in, and the two would then run side
    // by side.
    CancelCall("CheckAttendance");
    const bool unlocked = Player().Max_Stage.Number() >= Common().unlock_attendance;
    // Two cases try again in a second: attendance isn't unlocked yet, or the popup is still open
    // from the day before. The open one is closed through its own method, which pays, before the
    // new day is looked at.
    if (!unlocked || Pan_PopAttendance->IsActive()) {
        if (unlocked) Pan_PopAttendance->Get<Ctr_Attendance>().BtnClick_Close();
        return CallLater("CheckAttendance", 1, [this] { CheckAttendance(); });
    }
    // Already attended today. No retry is set, so the next check comes with a new day or another
    // caller.
    if (!IsNewUtcDay(Player().LastAttendance)) return;
    // After the seventh day the count starts over: 7 becomes 0 before the popup opens, while 6
    // stays.
    if (Player().Acc_Attendance.Number() >= AttendanceDays) Player().Acc_Attendance.Number(0);
    Pan_PopAttendance->SetActive(true);
}

void InGameUiMgr::CheckOfflineReward() {
    // A stamp that doesn't parse was long ago; the popup itself keeps a turned-back clock from paying.
    const std::string& left = Player().LastPause;
    const bool earned = !left.empty() && Player().Max_Stage.Number() >= Common().unlock_offline_reward &&
                        UtcNow().SecondsSince(DateTime::ParseOrLongAgo(left)) >= Common().offline_reward_able_sec;
    // Attendance waits when the offline reward is about to open, so the two popups don't come up
    // together.
    if (!earned) return CheckAttendance();
    // A tutorial left running would keep the popup from a tap. Hidden unfinished, its trigger offers it again.
    TutoCtr->SetActive(false);
    Pan_PopOfflineReward->SetActive(true);
}

void InGameUiMgr::SetPauseResumeRewardHidePopup() {
    // Switched off directly and not through their close methods, which would pay.
    Pan_PopOfflineReward->SetActive(false);
    Pan_PopAttendance->SetActive(false);
}

Task InGameUiMgr::RT_CheckDevice() {
    while (true) {
        // The wait comes first, so the first check is three minutes after the start.
        co_await RealSeconds(DeviceCheckSeconds);
        AppData().CheckDeviceChange([](bool stillOurs) {
            if (stillOurs) return;
            GameSpeed::Get().Begin(GameSpeed::Cause::OtherDevice);
            AppData().ShowDeviceConflict();
        });
    }
}

void InGameUiMgr::OnFrame() {
    const bool veiled = Pan_Loading->IsActive();
    // A single frame adds at most one second. Coming back after 200 seconds away thus counts as 1
    // and doesn't bring up the power-save screen at once.
    if (!veiled) NoTouchTime += std::min(RealDeltaTime(), 1.f);
    if (Pointer::Get().WentDownThisFrame()) {
        ShowTouchEffect();
        NoTouchTime = 0;
    }
    TickCooltimes();
    if (Obj_comment->IsActive()) PlaceComment();
    // While the veil is up the key is ignored, so nothing can be closed under a running ad.
    if (Pointer::Get().BackPressedThisFrame() && !veiled) {
        OnBackKey();
        NoTouchTime = 0;
    }
    WatchIdleTime();
}

void InGameUiMgr::ShowTouchEffect() {
    Object* effect = FirstFreeChild(*TR_TouchEff);
    // With all effects in use this touch goes without one.
    if (!effect) return;
    effect->SetPosition(Pointer::Get().Position());
    effect->SetActive(true);
}

void InGameUiMgr::ShowPowerSaveMode() {
    if (!TutoCtr->IsActive()) Obj_PauseUi->SetActive(true);
}

void InGameUiMgr::WatchIdleTime() {
    // The idle time of a tutorial doesn't count: its end is no moment to take the screen away.
    if (Obj_PauseUi->IsActive() || TutoCtr->IsActive()) NoTouchTime = 0;
    if (NoTouchTime <= IdleSeconds) return;
    // Cleared before the setting is read. With power saving off, the next look comes after another
    // three idle minutes and not on the next frame.
    NoTouchTime = 0;
    // A player who has not touched the setting gets the default of 1, which is on.
    const bool wanted = Preferences().GetInt(AppDefines::constPrefKeys::POWERSAVE, 1) == 1;
    if (wanted && !IsLocked(Common().unlock_offline_reward)) ShowPowerSaveMode();
}
