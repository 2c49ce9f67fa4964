// The frame's own buttons, the menu tabs and the back key.
#include <ranges>

#include "battle/Boosts.h"
#include "battle/Ctr_Bless.h"
#include "battle/InGameUiMgr.h"
#include "battle/Tutorials.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_OfflineReward.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "shell/Ctr_Dialog.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

// Answers the frame's buttons, the tab presses and the back key. The lock covers, mostly set by
// the once-a-second check, serve as the state here: a handler looks at whether a cover shows
// instead of comparing stages itself. Fast play goes from its button through an awaited ad to
// GetRewardAD_FastForward, which stamps the time, saves and speeds the game up. The back key peels
// off one layer per press, from dialogs down to the question whether to quit.
std::string NamedUnlockText(const std::string& feature, int stage) {
    return Localize("{0} {1}", feature, UnlockText(stage));
}

void QuitIfConfirmed(bool confirmed) {
    if (!confirmed) return;
    // The event and the departure have to be recorded before Quit ends the run.
    AppData().SendGameEvent("end_Game");
    Battle().RecordDeparture();
    Engine::Current().Quit();
}

}  // namespace

void InGameUiMgr::OnClickMenuTab(int idx) {
    if (idx == ShopTab && Obj_LockMenuShop->IsActive()) {
        // The same list entry decides the lock in CheckLvUnlock, so the two must change together
        // or the toast names the wrong stage.
        return ShowToast(UnlockText(Common().list_unlock_skill_slot.at(1)));
    }
    if (idx == DungeonTab && Obj_LockMenuDungeon->IsActive())
        return ShowToast(UnlockText(Common().unlock_dungeon_gold));
    // Until the upgrade tutorial is done the other tabs stay shut without a word, even where no
    // cover shows.
    if (idx != StatusTab && !IsComplete(Tutorial::Upgrade)) return;

    SelectMenuTab(idx);
    for (Object* popup : TR_RootPopup->Children()) {
        // Found by object name, so renaming either in the scene would leave it open over the new
        // tab. Other popups are left as they are.
        if (popup->name == "Pan_PopSelectInfo" || popup->name == "Pan_SelectEquipSlot") popup->SetActive(false);
    }
}

void InGameUiMgr::SelectMenuTab(int idx) {
    for (int i = 0; i < std::ssize(MenuTabs); ++i) {
        MenuTabs[i]->SetOn(i == idx);
        // Tabs and panels pair up by index. A panel list shorter than the tab list throws here.
        Obj_PanMenus.at(i)->SetActive(i == idx);
    }
}

void InGameUiMgr::BtnClick_BossStart() {
    Battle().StageBossStart();
}

void InGameUiMgr::BtnClick_Mission() {
    if (Obj_LockMission->IsActive()) return ShowToast(UnlockText(Common().unlock_mission));
    MissionCtr->SetActive(true);
}

void InGameUiMgr::BtnClick_Bless() {
    if (Obj_LockBless->IsActive()) return ShowToast(NamedUnlockText(Localize("[축복 부여]"), Common().unlock_bless));
    BlessCtr->SetActive(true);
}

void InGameUiMgr::BtnClick_Rank() {
    if (Obj_LockRank->IsActive()) return ShowToast(NamedUnlockText(Localize("[랭킹]"), Common().unlock_rank));
    // The lock is asked first, then the connection, then the login, so the player hears of the
    // first obstacle alone.
    if (!Device::Current().online) return DialogCtr->ShowAlert(Localize("인터넷 연결 후 시도해 주세요."));
    if (Preferences().GetInt(AppDefines::constPrefKeys::Login) != 0) return Obj_PopRank->SetActive(true);
    DialogCtr->ShowConfirm(Localize("랭킹은 계정연동이 필요합니다.\n로그인하러 설정으로 이동할까요?"),
                           [this](bool yes) {
                               if (yes) Obj_PopSetting->SetActive(true);
                           });
}

void InGameUiMgr::BtnClick_Tower() {
    if (!Obj_BtnTowerLock->IsActive()) return TowerCtr->SetActive(true);
    lbl_unloclTowerGuide->SetText(UnlockText(Common().unlock_tower));
    Obj_PanPopTowerGuide->SetActive(true);
}

void InGameUiMgr::BtnClick_GotNoAds() {
    DialogCtr->ShowAlert(Localize("광고 제거 구매 완료.\n이제 모든 광고 보상을 광고 시청없이 획득 가능합니다."));
}

void InGameUiMgr::BtnClick_PlayFastAD() {
    if (Obj_LockFastPlay->IsActive()) return ShowToast(UnlockText(Common().unlock_fastforward));
    if (!IsFastPlay()) return StartAsync(RT_PlayFastAD());
    // On a phone a press during fast play does nothing. Elsewhere it ends the boost, so the button
    // works as a switch.
    if (!Device::Current().IsMobile()) EndFastPlay();
}

Task InGameUiMgr::RT_PlayFastAD() {
    const bool watched = co_await ShowRewardAd("ad_fastforward");
    // Without a reward the stamp stays as it was and nothing speeds up.
    if (!watched) co_return;
    AppData().SendGameEvent("Reward_Show", "reward", "fastforward");
    GetRewardAD_FastForward();
}

void InGameUiMgr::GetRewardAD_FastForward() {
    // Written before the save so that the save carries it. ExpireBoosts measures the remaining
    // time from this stamp, and RestoreBoosts reads it again at the next start.
    Player().LastViewAD_FastForward = UtcNow().Text();
    AppData().SavePlayerData_NoLog();
    GameSpeed::Get().Begin(GameSpeed::Cause::FastPlay);
    // The indicator is also the flag that IsFastPlay reads. Left hidden, ExpireBoosts would return
    // early and not end the speed-up.
    Obj_PanOnFastPlay->SetActive(true);
    // The full time stands here until the next check puts the remaining time in its place.
    lbl_fastforward->SetText(MinutesText(Common().bless_time));
}

void InGameUiMgr::OnBackKey() {
    if (DialogCtr->isPopup()) return DialogCtr->AllCanclePopup();
    // A running tutorial swallows the key, so the popup beneath it stays open.
    if (TutoCtr->IsActive()) return;

    // Searched from the last child back. With the first and third popups showing, one press closes
    // the third and the next closes the first.
    const auto topFirst = TR_RootPopup->Children() | std::views::reverse;
    const auto top = std::ranges::find_if(topFirst, &Object::IsActive);
    if (top == topFirst.end()) return DialogCtr->ShowEndGame(QuitIfConfirmed);

    // These two pay their reward as they close.
    Object& popup = **top;
    if (&popup == Pan_PopAttendance) return popup.Get<Ctr_Attendance>().BtnClick_Close();
    if (&popup == Pan_PopOfflineReward) return popup.Get<Ctr_OfflineReward>().BtnClick_Close();
    popup.SetActive(false);
}
