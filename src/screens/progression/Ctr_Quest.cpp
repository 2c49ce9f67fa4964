/*
 * Shows the current main quest, tracks its progress, pays its gems and moves on to the next. The
 * saved MainQuest record names the quest by id, and RefreshUI turns that into NowDataIdx, which
 * the other methods rely on; until then NowQuest may give null and reports are ignored. Progress
 * comes from the player's totals for most types and from the record itself for the counted ones.
 * Changes reach the display through AddProgressQuest and GachaRefreshCheck, or through a poll that
 * RefreshUI renews each second.
 */
#include "screens/progression/Ctr_Quest.h"

#include <algorithm>
#include <array>
#include <map>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// Progress of these types is kept in the quest record and grows through AddProgressQuest, so what
// happened before the quest began doesn't count.
constexpr std::array CountedTypes{std::string_view("kill_mob"), std::string_view("dun_artifact_start"),
                                  std::string_view("dun_devilking_start")};

bool IsCounted(std::string_view type) {
    return std::ranges::find(CountedTypes, type) != CountedTypes.end();
}

// These show their progress beside the goal and are redrawn when they change; the others poll.
bool ShowsProgress(std::string_view type) {
    return type.starts_with("gacha") || type.starts_with("kill") || IsCounted(type);
}

// The stat upgrade whose level the quest type asks for, or null.
const char* UpgradeOf(std::string_view type) {
    static const std::map<std::string_view, const char*> upgrades{
        {"up_atk", "atk"},         {"up_hp", "hp"},           {"up_mana", "mp"},  {"up_hp_cure", "hp_cure"},
        {"up_mp_cure", "mp_cure"}, {"up_atk_speed", "speed"}, {"up_luck", "luck"}};
    const auto found = upgrades.find(type);
    return found == upgrades.end() ? nullptr : found->second;
}

// An upgrade without a record counts as level 0.
int UpgradeLevel(std::string_view id) {
    const UpStatInfo* upgrade = FindById(Player().List_Upgrade, id);
    return upgrade ? upgrade->lv.Number() : 0;
}

}  // namespace

const TableData_Quest* Ctr_Quest::NowQuest() const {
    return NowDataIdx < 0 ? nullptr : &Tables().TD_Quest().at(NowDataIdx);
}

void Ctr_Quest::RefreshUI() {
    // Dropped first and started again below if the type needs it, so a quest that shows its
    // progress is left without a poll.
    StopTask("TR_CheckRefresh");
    lbl_Quest->SetText({});
    lbl_QuestC->SetText({});
    lbl_Reward->SetText({});
    Obj_PanComplete->SetActive(false);

    const auto& quests = Tables().TD_Quest();
    QuestInfo& record = Player().MainQuest;
    const auto found = std::ranges::find(quests, record.id, &TableData_Quest::_id);
    NowDataIdx = found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
    if (NowDataIdx < 0) return SetActive(false);
    // The reward was taken but the record not yet moved on. Passing false avoids a nested refresh,
    // since the code below draws the new quest itself.
    if (record.getReward) {
        if (NowDataIdx + 1 >= std::ssize(quests)) return SetActive(false);
        SetNextQuest(false);
    }

    // Fetched after the possible step above, which changes NowDataIdx.
    const TableData_Quest& quest = *NowQuest();
    const int progress = Progress(quest);
    const bool complete = progress >= quest.goal;
    Obj_PanComplete->SetActive(complete);
    Obj_Finger->SetActive(complete);

    std::string text;
    if (ShowsProgress(quest.type)) {
        text = Localize(quest.name, progress, quest.goal);
    } else {
        text = quest.type == "stage_clear" ? Localize(quest.name, Tables().GetStageName(quest.goal))
                                           : Localize(quest.name, quest.goal);
        StartTask("TR_CheckRefresh", TR_CheckRefresh());
    }
    lbl_Quest->SetText(text);
    lbl_QuestC->SetText(text);
    lbl_Reward->SetText(FillText("x{0}", quest.reward_cnt));
}

int Ctr_Quest::Progress(const TableData_Quest& quest) const {
    const PlayerData& player = Player();
    if (quest.type == "gacha_skill") return player.Acc_GachaSkill.Number();
    if (quest.type == "gacha_soul") return player.Acc_GachaSoul.Number();
    if (const char* upgrade = UpgradeOf(quest.type)) return UpgradeLevel(upgrade);
    // The best stage is the one reached, not yet cleared, hence one less: at best stage 31 a goal
    // of 30 is met. The two dungeon cases below count in the same way.
    if (quest.type == "stage_clear") return player.Max_Stage.Number() - 1;
    if (quest.type == "dun_boss_clear") return player.Max_DunBoss.Number() - 1;
    if (quest.type == "dun_gold_clear") return player.Max_DunGold.Number() - 1;
    return player.MainQuest.progress.Number();
}

Task Ctr_Quest::TR_CheckRefresh() {
    co_await RealSeconds(1);
    RefreshUI();
}

void Ctr_Quest::SetNextQuest(bool refreshUI) {
    const auto& quests = Tables().TD_Quest();
    // After the last quest the record stays as it is, marked as rewarded, and RefreshUI keeps the
    // panel hidden because of it.
    if (NowDataIdx + 1 >= std::ssize(quests)) return SetActive(false);
    ++NowDataIdx;
    // A fresh record replaces the old one, so neither progress nor the reward mark carries over.
    Player().MainQuest = QuestInfo{quests[NowDataIdx]._id};
    if (refreshUI) RefreshUI();
}

void Ctr_Quest::BtnClick_GetReward() {
    Obj_Finger->SetActive(false);
    // The complete panel decides what a press means: claim when it shows, otherwise go to the
    // place where the quest is done.
    if (!Obj_PanComplete->IsActive()) return GotoQuestDo();

    // Hidden before paying, so the same completion can't be claimed by another press.
    Obj_PanComplete->SetActive(false);
    const TableData_Quest& quest = *NowQuest();
    // Marked ahead of the payment: a record that carries the mark makes RefreshUI step on to the
    // next quest instead of offering this reward again.
    Player().MainQuest.getReward = true;
    AppData().ChangePlayerGetGem(quest.reward_cnt, "quest_" + quest._id);
    SetNextQuest(true);
    Frame().ShowGetRewardGemAct(Vec2(lbl_Reward->Owner().Position()));
}

// Picks the menu by the type's prefix. Types with no menu of their own, such as stage_clear and
// kill_mob, do nothing.
void Ctr_Quest::GotoQuestDo() {
    const TableData_Quest* quest = NowQuest();
    if (!quest) return;
    InGameUiMgr& frame = Frame();
    if (quest->type == "gacha_skill" || quest->type == "gacha_soul") {
        frame.OnClickMenuTab(InGameUiMgr::ShopTab);
        frame.MenuShopCtr->OnClickTab_Gacha();
    } else if (quest->type.starts_with("dun_")) {
        frame.OnClickMenuTab(InGameUiMgr::DungeonTab);
    } else if (quest->type.starts_with("up_")) {
        frame.OnClickMenuTab(InGameUiMgr::StatusTab);
        frame.MenuUpgradeCtr->OnClickTab_Status();
    }
}

void Ctr_Quest::AddProgressQuest(int add, std::string_view type) {
    const TableData_Quest* quest = NowQuest();
    // Reports may come for any type at any time; those that don't match the current quest are
    // dropped. The last test keeps out types whose progress is read from totals.
    if (!quest || quest->type != type || !IsCounted(type)) return;
    Player().MainQuest.progress.Add(add);
    RefreshUI();
}

// Gacha quests show their progress and so have no poll; a draw has to be announced here to appear.
void Ctr_Quest::GachaRefreshCheck() {
    const TableData_Quest* quest = NowQuest();
    if (quest && quest->type.starts_with("gacha")) RefreshUI();
}
