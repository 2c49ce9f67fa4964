/*
 * Shows the attendance days, claims one and grants its reward. The player's count of claims and
 * the date of the last one decide the view: InitView turns them into check marks and a claim
 * badge, and that badge is then the gate a claim must pass. A claim updates the player data,
 * grants by kind and starts a timer that closes the popup.
 */
#include "screens/progression/Ctr_Attendance.h"

#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/DailyStamp.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "services/VL_AppHelper.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/FlyIns.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr float CloseAfterClaimSeconds = 1;

bool IsNewDay() {
    return IsNewUtcDay(Player().LastAttendance);
}

// The list of kinds sets the number of days. The amounts and the widget vectors are read with at()
// up to it, so each needs at least as many entries.
int DayCount() {
    return static_cast<int>(Common().list_attendance_type.size());
}

}  // namespace

void Ctr_Attendance::OnShown() {
    Ctr_Tuto::RaiseOverTutorial(Owner());
    InitView();
}

void Ctr_Attendance::OnFirstShown() {
    const CommonData& common = Common();
    for (int day = 0; day < DayCount(); ++day) {
        lbl_Days.at(day)->SetText(Localize("{0}일", day + 1));
        lbl_Rewards.at(day)->SetText(FillText("x{0}", common.list_attendance_cnt.at(day)));
        ShowOnlyChild(*TRs_IconRoot.at(day), common.list_attendance_type.at(day));
    }
    OnShown();
}

void Ctr_Attendance::InitView() {
    // The count of claims is also the index of the next day. With 3 claimed, indexes 0 to 2 get
    // the check mark, and index 3 gets the badge if a new UTC day has begun; once the count
    // reaches DayCount(), no day gets it.
    const int claimed = Player().Acc_Attendance.Number();
    for (int day = 0; day < DayCount(); ++day) {
        Objs_Completed.at(day)->SetActive(day < claimed);
        Objs_NotiGetAble.at(day)->SetActive(day == claimed && IsNewDay());
    }
    Obj_BtnClose->SetActive(true);
    AppData().SendGameEvent("Show_Popup_Attendance", {std::string("day"), int64_t{claimed + 1}, std::string("uid"),
                                                      VL_AppHelper::Instance().VL_UserID});
}

void Ctr_Attendance::BtnClick_GetReward(int idx) {
    if (idx < 0 || idx >= DayCount() || !Objs_NotiGetAble.at(idx)->IsActive()) return;
    // Put out before the grant, so a second tap on the same day stops at the check above.
    Objs_NotiGetAble.at(idx)->SetActive(false);
    Obj_BtnClose->SetActive(false);

    PlayerData& player = Player();
    // Count and date are set before Grant, whose last branch saves the player data.
    player.Acc_Attendance.Number(player.Acc_Attendance.Number() + 1);
    player.LastAttendance = UtcNow().DateText();
    Grant(idx);

    Objs_Completed.at(idx)->SetActive(true);
    // On real time: a tutorial that stops the game while the popup is up must not leave it open without its button.
    StartTask("RT_CloseAfterClaim", RT_CloseAfterClaim());
}

void Ctr_Attendance::Grant(int idx) {
    const std::string& kind = Common().list_attendance_type.at(idx);
    const int count = Common().list_attendance_cnt.at(idx);
    const std::string where = FillText("attendance_day{0}", idx + 1);
    const Vec2 from(TRs_IconRoot.at(idx)->Position());
    InGameUiMgr& frame = Frame();
    // Their result screens rise over a running tutorial too.
    if (kind == "skill_4") {
        frame.MenuShopCtr->Gacha_Skill(count, false, where, 4);
        return Ctr_Tuto::RaiseOverTutorial(frame.MenuShopCtr->GachaSkillCtr->Owner());
    }
    if (kind == "soul_5") {
        frame.MenuShopCtr->Gacha_Soul(count, false, where, 5);
        return Ctr_Tuto::RaiseOverTutorial(frame.MenuShopCtr->GachaSoulCtr->Owner());
    }
    if (kind == "jewel") {
        AppData().ChangePlayerGetGem(count, where);
        return frame.ShowGetRewardGemAct(from);
    }
    if (kind == "key") {
        AppData().ChangePlayerGetKey(count, where);
        // On the frame, which outlives the popup's closing.
        return frame.StartTask(RT_GetRewardKeyAct(from));
    }
    // Nothing to grant, but the claimed day must last.
    AppData().SavePlayerData_NoLog();
}

Task Ctr_Attendance::RT_CloseAfterClaim() {
    co_await RealSeconds(CloseAfterClaimSeconds);
    DisableObject();
}

// Touches no member of the popup and takes the position by value, which the coroutine keeps, so it
// can go on after the popup is closed. The key display is refreshed once ReleaseFlyIns has
// finished.
Task Ctr_Attendance::RT_GetRewardKeyAct(Vec2 startPos) {
    co_await ReleaseFlyIns(
        Frame().TR_MoveGetKey, RandomInt(3, 5) + 1,
        [startPos](Object& icon) { icon.SetPosition(Vec3(startPos + Vec2(RandomFloat(0, 50)), 0)); },
        [] { return RealSeconds(RandomFloat(0.02f, 0.1f)); });
    Frame().RefreshKey();
}

int Ctr_Attendance::FirstClaimableDay() const {
    for (int day = 0; day < static_cast<int>(Objs_NotiGetAble.size()); ++day) {
        if (Objs_NotiGetAble[day]->IsActive()) return day;
    }
    return -1;
}

void Ctr_Attendance::BtnClick_Close() {
    // Day 0 is a valid index and -1 means none, hence the test for >= 0. After a claim the timer
    // does the closing.
    if (const int day = FirstClaimableDay(); day >= 0) return BtnClick_GetReward(day);
    DisableObject();
}

void Ctr_Attendance::DisableObject() {
    SetActive(false);
    AppData().RefreshRemoteConfig();
}
