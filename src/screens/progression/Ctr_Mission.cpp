/*
 * Runs the mission window and the notice dots that lead to it. AddCntMissionDay raises the
 * progress in Player().Mission_Day, CheckMissionProgress compares the records and the player's
 * totals with the mission table to set the dots, and a click picks a tab, builds its rows once and
 * refreshes them. The active flags of the lock, dot and panel objects double as the window's
 * state, which IsLocked, PopupOpenSelectTab and RefreshUI read back. So CheckUnlockTab has to run
 * before a tab is chosen, and a tab's rows have to be refreshed before its list looks for a claim.
 */
#include "screens/progression/Ctr_Mission.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "battle/InGameUiMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "playerdata/DailyStamp.h"
#include "screens/progression/Ctr_ItemMissionDay.h"
#include "screens/progression/Ctr_ItemMissionPass.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/ClaimGlide.h"
#include "shell/widgets/FlyIns.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr Ctr_Mission::TabIndex AllTabs[] = {Ctr_Mission::Day, Ctr_Mission::Stage, Ctr_Mission::Battle,
                                             Ctr_Mission::Stage2, Ctr_Mission::Battle2};

// The best stage has to be past the limit, not just at it: with a limit of 50 the pass opens at
// 51.
bool IsPassBattleUnlocked() {
    return Player().Max_Stage.Number() > Common().unlock_mission_pass_battle;
}

// The tab that a row of the mission table is listed in, or none for kinds that are not shown.
std::optional<Ctr_Mission::TabIndex> TabOf(const TableData_Mission& row) {
    if (row.kind == "day") return Ctr_Mission::Day;
    // The tier goals themselves still belong to the first tier: a goal of 1000 lands in Stage and
    // 1001 in Stage2, and likewise 100000 in Battle and 100001 in Battle2.
    if (row.kind == "pass_stage")
        return row.goal > Ctr_Mission::StageTierGoal ? Ctr_Mission::Stage2 : Ctr_Mission::Stage;
    if (row.kind == "pass_battle") {
        return row.goal > Ctr_Mission::BattleTierGoal ? Ctr_Mission::Battle2 : Ctr_Mission::Battle;
    }
    return std::nullopt;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

// A pass row without a record counts as unclaimed, so a goal reached for the first time can light
// its dot.
bool HasUnclaimedFreeReward(const std::string& id) {
    const auto* record = FindById(Player().Mission_Pass, id);
    return !record || !record->getReward;
}

}  // namespace

void Ctr_Mission::AddCntMissionDay(std::string_view type) {
    // While the mission button is locked, reports are dropped and not made up for later.
    if (Obj_LockMissionBtn->IsActive()) return;
    const auto& missions = Tables().TD_Mission();
    const auto row = std::ranges::find(missions, type, &TableData_Mission::type);
    if (row == missions.end() || row->_id.empty()) return LogError("AddCntMissionDay {} TableData is Null!!", type);

    auto& records = Player().Mission_Day;
    auto* record = FindById(records, row->_id);
    // ResetDay empties the list, so a mission's record is made by its first report of the day.
    if (!record) record = &records.emplace_back(QuestInfo{row->_id});
    record->progress.Add(1);
    AppData().SavePlayerData_NoLog();
    if (IsLive() && Obj_PanDay->IsActive()) RefreshUI();
}

// Gathers the parallel members of one tab. A further tab needs a case here, an entry in AllTabs
// and a larger TabCount; the throw catches a value outside the enum.
Ctr_Mission::Tab Ctr_Mission::TabAt(TabIndex index) const {
    switch (index) {
        case Day: return {Tab_Day, Obj_PanDay, scrollView_Day, Obj_notiTabDay, nullptr};
        case Stage: return {Tab_Stage, Obj_PanStage, scrollView_Stage, Obj_notiTabStage, nullptr};
        case Battle: return {Tab_Battle, Obj_PanBattle, scrollView_Battle, Obj_notiTabBattle, Obj_LockBattle};
        case Stage2: return {Tab_Stage2, Obj_PanStage2, scrollView_Stage2, Obj_notiTabStage2, Obj_LockStage2};
        case Battle2: return {Tab_Battle2, Obj_PanBattle2, scrollView_Battle2, Obj_notiTabBattle2, Obj_LockBattle2};
    }
    throw std::out_of_range("no such mission tab");
}

void Ctr_Mission::OnFirstShown() {
    // The locks come first because OnClickTab asks them whether the chosen tab may open.
    CheckUnlockTab();
    PopupOpenSelectTab();
}

void Ctr_Mission::OnDisabled() {
    ReleaseUnusedMemory();
}

// A tab's rows are made the first time it shows: a veteran's passes have well over a hundred, most never looked at.
void Ctr_Mission::BuildRows(TabIndex index) {
    Object& content = *TabAt(index).scrollView->content;
    if (content.ChildCount() > 0) return;
    const auto& missions = Tables().TD_Mission();
    int rowsMade = 0;
    for (int idx = 0; idx < std::ssize(missions); ++idx) {
        if (TabOf(missions[idx]) != index) continue;
        // k is the place in this list, idx the place in the whole table. If the first matching row
        // is the table's third, it becomes child 0 with NowIdx 2.
        const int k = rowsMade++;
        // The refresh that follows fills them.
        if (index == Day) {
            auto& day = RowAt<Ctr_ItemMissionDay>(content, k, templateDayItem);
            day.MissionCtr = this;
            day.NowIdx = idx;
        } else {
            const bool battle = index == Battle || index == Battle2;
            auto& pass = RowAt<Ctr_ItemMissionPass>(content, k, battle ? templateBattleItem : templateStageItem);
            pass.MissionCtr = this;
            pass.NowIdx = idx;
        }
    }
}

// Opens the first tab in AllTabs order that has a dot, so daily missions come before the passes.
// Without a dot the tab already showing stays and is just refreshed.
void Ctr_Mission::PopupOpenSelectTab() {
    for (TabIndex tab : AllTabs) {
        if (TabAt(tab).noti->IsActive()) return OnClickTab(tab);
    }
    RefreshUI();
}

void Ctr_Mission::OnClickTab(TabIndex index) {
    if (IsLocked(index)) return ShowLockedToast(index);
    for (TabIndex other : AllTabs) TabAt(other).button->SetOn(other == index);
    // A press on the tab already showing leaves the panels alone, but still refreshes the rows and
    // seeks a claim.
    if (!TabAt(index).panel->IsActive()) {
        for (TabIndex other : AllTabs) TabAt(other).panel->SetActive(other == index);
    }
    // This makes and fills the rows of the panel just switched on. ScrollToFirstClaim reads the
    // marks on those rows, so it has to come after.
    RefreshUI();
    if (TabAt(index).noti->IsActive()) ScrollToFirstClaim(index);
}

bool Ctr_Mission::IsLocked(TabIndex index) const {
    const Object* lock = TabAt(index).lock;
    return lock && lock->IsActive();
}

void Ctr_Mission::ShowLockedToast(TabIndex index) const {
    switch (index) {
        case Battle: return Frame().ShowToast(Localize(Common().unlock_text, Common().unlock_mission_pass_battle));
        case Stage2: return Frame().ShowToast(UnlockText(StageTierGoal));
        // The number is part of the text, so a change of BattleTierGoal has to be made here too.
        case Battle2: return Frame().ShowToast(Localize("몬스터 100,000 처치 시 잠금해제"));
        default: return;
    }
}

// The Day list only ever glides to its end: its rows are few.
void Ctr_Mission::ScrollToFirstClaim(TabIndex index) {
    GlideToRow(*TabAt(index).scrollView, FirstClaimableRow(index), index == Day ? std::numeric_limits<int>::max() : 4);
}

// Relies on the marks the rows show instead of judging the goals again; daily and pass rows carry
// different marks. Gives 0, the top, when no row is marked or the list is empty.
int Ctr_Mission::FirstClaimableRow(TabIndex index) const {
    const Object& content = *TabAt(index).scrollView->content;
    for (int i = 0; i < content.ChildCount(); ++i) {
        const Object& row = content.Child(i);
        if (const auto* day = row.Find<Ctr_ItemMissionDay>(); day && day->Obj_PanGetReward->IsActive()) return i;
        if (const auto* pass = row.Find<Ctr_ItemMissionPass>(); pass && pass->Obj_Noti->IsActive()) return i;
    }
    return 0;
}

// Each lock opens one past its limit: Stage2 at best stage 1001, Battle2 at 100001 kills.
void Ctr_Mission::CheckUnlockTab() {
    const PlayerData& player = Player();
    Obj_LockBattle->SetActive(!IsPassBattleUnlocked());
    Obj_LockStage2->SetActive(player.Max_Stage.Number() <= StageTierGoal);
    Obj_LockBattle2->SetActive(player.Acc_KillMob.Number() <= int64_t{BattleTierGoal});
}

void Ctr_Mission::RefreshUI() {
    CheckUnlockTab();
    // Hidden tabs are skipped, which also puts off making their rows; OnClickTab refreshes again
    // once it has switched the panel.
    for (TabIndex tab : AllTabs) {
        if (TabAt(tab).panel->IsActive()) RefreshRows(tab);
    }
    const auto taken = [](const auto& records) { return std::ranges::any_of(records, &QuestInfo::getReward); };
    if (taken(Player().Mission_Pass) || taken(Player().Mission_Day)) Obj_FingerNoti->SetActive(false);
}

void Ctr_Mission::RefreshRows(TabIndex index) {
    BuildRows(index);
    const Object& content = *TabAt(index).scrollView->content;
    if (index == Day) {
        for (auto* row : RowsOf<Ctr_ItemMissionDay>(content)) row->RefreshUi();
    } else {
        for (auto* row : RowsOf<Ctr_ItemMissionPass>(content)) row->RefreshUi();
    }
}

// Works from the saved data and the table alone, so the dots are right even before a list has
// rows.
void Ctr_Mission::CheckMissionProgress() {
    const PlayerData& player = Player();
    const int maxStage = player.Max_Stage.Number();
    // Leaves ahead of the date check, so the daily reset waits until missions are open.
    if (maxStage <= Common().unlock_mission) return Obj_LockMissionBtn->SetActive(true);
    Obj_LockMissionBtn->SetActive(false);

    bool dayNotice = false;
    if (IsNewUtcDay(player.NowDayMissionSetDate)) {
        ResetDay();
    } else {
        dayNotice = HasDayNotice();
    }
    Obj_notiTabDay->SetActive(dayNotice);
    Obj_LockGetAllDay->SetActive(!dayNotice);

    // The first reached row of each pass decides its dot; a reached first-tier row hides that of the second tier.
    std::array<bool, TabCount> reached{};
    const int64_t kills = player.Acc_KillMob.Number();
    for (const TableData_Mission& row : Tables().TD_Mission()) {
        if (row.kind == "day" || Contains(player.List_ClearMissionPass, row._id)) continue;
        // A stage counts as cleared once the best stage is beyond it: goal 30 needs 31. After
        // Stage is set no further stage row is tested. With best stage 1200 and an unclaimed goal
        // of 100 listed before 1100, Stage lights and Stage2 does not.
        if (!reached[Stage] && row.type == "clear_stage" && row.goal < maxStage) {
            if (HasUnclaimedFreeReward(row._id)) reached[row.goal > StageTierGoal ? Stage2 : Stage] = true;
        } else if (!reached[Battle] && row.type == "kill_mob" && kills >= row.goal) {
            if (HasUnclaimedFreeReward(row._id)) reached[row.goal > BattleTierGoal ? Battle2 : Battle] = true;
        }
    }

    Obj_notiTabStage->SetActive(reached[Stage]);
    if (IsPassBattleUnlocked()) {
        for (TabIndex index : {Battle, Stage2, Battle2}) TabAt(index).noti->SetActive(reached[index]);
        Obj_notiMissionBtn->SetActive(dayNotice || Contains(reached, true));
    } else {
        Obj_notiTabBattle->SetActive(false);
        // Battle rows reached while that pass is locked don't light the mission button.
        Obj_notiMissionBtn->SetActive(dayNotice || reached[Stage]);
    }
}

void Ctr_Mission::ResetDay() {
    Player().Mission_Day.clear();
    // Stored together with the emptied list: with the old date left in place, the next check would
    // find a new day again and wipe fresh progress.
    Player().NowDayMissionSetDate = UtcNow().DateText();
    AppData().SavePlayerData_NoLog();
}

// Goes through the records, not the table, since a mission without a record has had no report
// today. A record whose id the table lacks is passed over, and progress equal to the goal is
// enough.
bool Ctr_Mission::HasDayNotice() const {
    return std::ranges::any_of(Player().Mission_Day, [](const QuestInfo& record) {
        const TableData_Mission* row = Tables().FindMission(record.id);
        return !record.getReward && row && record.progress.Number() >= row->goal;
    });
}

void Ctr_Mission::BtnClick_GetAllDay() {
    if (Obj_LockGetAllDay->IsActive()) return;
    const AppDataMgr::OneSave oneSave;
    for (auto* row : RowsOf<Ctr_ItemMissionDay>(*scrollView_Day->content)) row->BtnClick_GetReward();
    // Locked at once; the next CheckMissionProgress works the state out again from the records.
    Obj_LockGetAllDay->SetActive(true);
}

void Ctr_Mission::ShowGetRewardKeyAct(Vec2 startPos, std::optional<int> icons) {
    StartAsync(RT_GetRewardKeyAct(startPos, icons ? *icons : RandomInt(4, 6)));
}

Task Ctr_Mission::RT_GetRewardKeyAct(Vec2 startPos, int icons) {
    co_await ReleaseFlyIns(
        Frame().TR_MoveGetKey, icons,
        [startPos](Object& icon) { icon.SetPosition(Vec3(startPos + Vec2(RandomFloat(0, 50)), 0)); },
        [] { return Seconds(RandomFloat(0.02f, 0.1f)); });
    // The key counter is redrawn after the fly-in has finished, not when it starts.
    Frame().RefreshKey();
}
