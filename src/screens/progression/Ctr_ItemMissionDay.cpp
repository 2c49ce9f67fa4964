/*
 * Shows one daily mission from the mission table with today's progress, and pays its reward on a
 * tap. RefreshUi joins the table row with the player's record and decides whether the claim marker
 * shows. BtnClick_GetReward relies on that drawn state: the marker allows the claim, and the
 * visible icon decides between gems and keys.
 */
#include "screens/progression/Ctr_ItemMissionDay.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "screens/progression/Ctr_Mission.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr std::string_view ClearDayMission = "clear_day_mission";

std::string DayMissionText(const TableData_Mission& row, int progress) {
    // {1} is tested first, because such a name takes both progress and goal. A name with only {0}
    // gets the goal: 10, not 3, for 3 of 10.
    if (row.name.find("{1}") != std::string::npos) return Localize(row.name, progress, row.goal);
    if (row.name.find("{0}") != std::string::npos) return Localize(row.name, row.goal);
    return Localize(row.name);
}

}  // namespace

const TableData_Mission* Ctr_ItemMissionDay::NowMissionData() const {
    return NowIdx < 0 ? nullptr : &Tables().TD_Mission().at(NowIdx);
}

void Ctr_ItemMissionDay::SetInfo(int idx) {
    NowIdx = idx;
    if (IsLive()) RefreshUi();
}

void Ctr_ItemMissionDay::RefreshUi() {
    lbl_get->SetText(Localize("진행중"));
    const TableData_Mission* row = NowMissionData();
    if (!row) {
        for (Object* shown : {Obj_IconGem, Obj_IconKey, Obj_PanGetReward, Obj_PanCompleted}) shown->SetActive(false);
        lbl_mission->SetText({});
        lbl_gauge->SetText({});
        return;
    }

    if (row->reward_type == "jewel" || row->reward_type == "key") {
        Obj_IconGem->SetActive(row->reward_type == "jewel");
        Obj_IconKey->SetActive(row->reward_type == "key");
    }
    lbl_reward->SetText(std::to_string(row->reward_cnt));

    const QuestInfo* record = FindById(Player().Mission_Day, row->_id);
    // Held to the goal, so 13 counted towards 10 reads 10/10 with a full gauge. No record counts
    // as 0.
    const int progress = std::min(record ? record->progress.Number() : 0, row->goal);
    img_gauge->fill = row->goal > 0 ? static_cast<float>(progress) / static_cast<float>(row->goal) : 0;
    lbl_gauge->SetText(FillText("{0}/{1}", progress, row->goal));
    lbl_mission->SetText(DayMissionText(*row, progress));

    const bool reached = record && progress >= row->goal;  // a goal of 0 waits for a first count
    const bool taken = reached && record && record->getReward;
    if (taken) lbl_get->SetText(Localize("획득완료"));
    Obj_PanCompleted->SetActive(taken);
    Obj_PanGetReward->SetActive(reached && !taken);
}

void Ctr_ItemMissionDay::BtnClick_GetReward() {
    if (!Obj_PanGetReward->IsActive()) return;
    Obj_PanGetReward->SetActive(false);
    const TableData_Mission& row = *NowMissionData();
    // The marker shows only for a row with a record, so both lookups find something here.
    FindById(Player().Mission_Day, row._id)->getReward = true;
    // Claiming another mission counts towards this one; its own claim is left out, or it would
    // count itself.
    if (row.type != ClearDayMission) MissionCtr->AddCntMissionDay(ClearDayMission);

    const std::string where = "mission_day_" + row._id;
    const Vec2 from(lbl_reward->Owner().Position());
    if (Obj_IconGem->IsActive()) {
        AppData().ChangePlayerGetGem(row.reward_cnt, where);
        Frame().ShowGetRewardGemAct(from);
    } else if (Obj_IconKey->IsActive()) {
        AppData().ChangePlayerGetKey(row.reward_cnt, where);
        MissionCtr->ShowGetRewardKeyAct(from);
    }
    MissionCtr->RefreshUI();
}
