/*
 * Shows one pass goal with its free and ad rewards and lets each be claimed once. RefreshUi
 * creates a record when the goal is reached and turns its two flags into notices. Both buttons act
 * only while their notice shows, then meet in ClaimTrack, the ad one after a watched ad. Once both
 * flags are set, the record is dropped and the row's id moves to List_ClearMissionPass, which
 * marks it finished from then on.
 */
#include "screens/progression/Ctr_ItemMissionPass.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// The share of the way from `start` to `goal`, held between 0 and 1.
float ShareOfWay(int64_t value, int64_t start, int64_t goal) {
    // A goal not above its start leaves no distance to divide by, so the share is simply empty or
    // full.
    if (goal <= start) return value >= goal ? 1.f : 0.f;
    return std::clamp(static_cast<float>(value - start) / static_cast<float>(goal - start), 0.f, 1.f);
}

}  // namespace

const TableData_Mission* Ctr_ItemMissionPass::NowMissionData() const {
    return NowIdx < 0 ? nullptr : &Tables().TD_Mission().at(NowIdx);
}

// A stage row is reached one stage after its gauge is full: the goal has to be cleared.
bool Ctr_ItemMissionPass::IsReached() const {
    const TableData_Mission& row = *NowMissionData();
    // Kills count on reaching the goal, stages only on passing it: a goal of 50 is met at 50
    // kills, but at Max_Stage 51.
    if (isBattlePass) return Player().Acc_KillMob.Number() >= row.goal;
    return row.goal < Player().Max_Stage.Number();
}

void Ctr_ItemMissionPass::SetInfo(int idx) {
    NowIdx = idx;
    if (IsLive()) RefreshUi();
}

void Ctr_ItemMissionPass::RefreshUi() {
    for (Object* hidden : {Obj_Noti, Obj_NotiPre, Obj_PanCompleted, Obj_PanCompletedPre}) hidden->SetActive(false);
    const TableData_Mission* row = NowMissionData();
    if (!row) return;

    lbl_mission->SetText(MissionText(*row));
    img_Gauage->fill = GaugeFill(*row);
    ShowTrack(FreeTrack(), row->reward_type, row->reward_cnt);
    ShowTrack(AdTrack(), row->ad_reward_type, row->ad_reward_cnt);

    PlayerData& player = Player();
    // Has to come before the record lookup. A finished row has no record any more, so without this
    // return a fresh one would be made and both rewards could be claimed again.
    if (std::ranges::find(player.List_ClearMissionPass, row->_id) != player.List_ClearMissionPass.end()) {
        Obj_PanCompleted->SetActive(true);
        Obj_PanCompletedPre->SetActive(true);
        return;
    }
    const bool reached = IsReached();
    const QuestInfo* record = FindById(player.Mission_Pass, row->_id);
    // Not saved here: a record with neither track taken means no more than no record, and a veteran's first look at
    // the passes makes scores of them at once. A claim saves it.
    if (!record) {
        if (!reached) return;
        record = &player.Mission_Pass.emplace_back(QuestInfo{row->_id});
    }
    ShowTrackState(FreeTrack(), record->getReward, reached);
    ShowTrackState(AdTrack(), record->getRewardPre, reached);
}

std::string Ctr_ItemMissionPass::MissionText(const TableData_Mission& row) const {
    const CommonData& common = Common();
    if (row.kind != "pass_stage" || row.goal <= common.Cnt_Loop_Stage) return Localize(row.name, row.goal);
    // Subtracting 1 keeps the last stage of a loop in that loop. With 100 stages per loop, goal
    // 200 gives loop index 1 and stage 100, and goal 250 gives index 2 and stage 50. A loop beyond
    // the listed names gets the fallback name.
    const size_t loop = (row.goal - 1) / common.Cnt_Loop_Stage;
    const auto& names = common.list_stage_diff_name;
    return Localize("{0}\n{1}돌파", Localize(loop < names.size() ? names[loop] : "미지"),
                    (row.goal - 1) % common.Cnt_Loop_Stage + 1);
}

float Ctr_ItemMissionPass::GaugeFill(const TableData_Mission& row) const {
    if (row.kind == "pass_stage") {
        const int stage = Player().Max_Stage.Number();
        return stage < row.start_goal ? 0 : ShareOfWay(stage, row.start_goal, row.goal);
    }
    return ShareOfWay(Player().Acc_KillMob.Number(), row.start_goal, row.goal);
}

void Ctr_ItemMissionPass::ShowTrack(const Track& track, const std::string& rewardType, int rewardCnt) {
    track.reward->SetText(std::to_string(rewardCnt));
    // A reward type that matches no child's name leaves every icon hidden.
    for (Object* icon : track.iconRoot->Children()) icon->SetActive(icon->name == rewardType);
}

void Ctr_ItemMissionPass::ShowTrackState(const Track& track, bool taken, bool reached) {
    track.completed->SetActive(taken);
    track.noti->SetActive(!taken && reached);
}

void Ctr_ItemMissionPass::BtnClick_GetReward() {
    if (!Obj_Noti->IsActive()) return;
    Obj_Noti->SetActive(false);
    ClaimTrack(false);
}

void Ctr_ItemMissionPass::BtnClick_GetRewardAd() {
    if (!Obj_NotiPre->IsActive()) return;
    Obj_NotiPre->SetActive(false);
    // The id is joined into a string that the task takes by value, so it lives on while the ad
    // runs.
    StartAsync(RT_GetRewardAd("ad_pass_" + NowMissionData()->_id));
}

// A refused ad leaves the ad notice hidden until the next refresh.
Task Ctr_ItemMissionPass::RT_GetRewardAd(std::string where) {
    const bool watched = co_await Frame().ShowRewardAd(where);
    if (watched) GetRewardAD();
}

void Ctr_ItemMissionPass::GetRewardAD() {
    ClaimTrack(true);
}

// The record is read afresh: after an ad, the free track may have been taken meanwhile.
void Ctr_ItemMissionPass::ClaimTrack(bool ad) {
    const TableData_Mission& row = *NowMissionData();
    PlayerData& player = Player();
    QuestInfo* record = FindById(player.Mission_Pass, row._id);
    if (!record) return;
    (ad ? record->getRewardPre : record->getReward) = true;
    // The first claim only sets its flag; the second finishes the row. The erase destroys what
    // `record` points to, so it must not be used below this block, while `row` belongs to the
    // table and stays valid.
    if (record->getReward && record->getRewardPre) {
        player.List_ClearMissionPass.push_back(row._id);
        std::erase_if(player.Mission_Pass, [&row](const QuestInfo& done) { return done.id == row._id; });
    }

    const std::string& type = ad ? row.ad_reward_type : row.reward_type;
    // Gives mission_stage_ or mission_battle_, then pre_ for the ad track, then the row's id.
    const std::string where =
        std::string(isBattlePass ? "mission_battle_" : "mission_stage_") + (ad ? "pre_" : "") + row._id;
    // Comes after the flags and the list are updated, so that the state saved with the grant
    // already holds the claim.
    Grant(type, ad ? row.ad_reward_cnt : row.reward_cnt, where);

    const Vec2 from((ad ? TR_IconRootPre : TR_IconRoot)->Position());
    // Only gems and keys have a fly-in here; a gacha reward starts none.
    if (type == "jewel") Frame().ShowGetRewardGemAct(from);
    if (type == "key") MissionCtr->ShowGetRewardKeyAct(from);
    MissionCtr->RefreshUI();
}

void Ctr_ItemMissionPass::Grant(const std::string& type, int cnt, const std::string& where) const {
    if (type == "jewel") return AppData().ChangePlayerGetGem(cnt, where);
    if (type == "key") return AppData().ChangePlayerGetKey(cnt, where);
    if (type == "gacha_soul") return Frame().MenuShopCtr->Gacha_Soul(cnt, false, where, -1);
    if (type == "gacha_skill") return Frame().MenuShopCtr->Gacha_Skill(cnt, false, where, -1);
    // Nothing to grant, but the taken flag must last.
    AppData().SavePlayerData_NoLog();
}
