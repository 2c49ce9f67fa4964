/*
 * Draws one stat of the upgrade table and sells its levels for gold while the button is held.
 * RefreshUi settles the lock and the level first, then draws the value and the price from that
 * level. The price's colour and the maximum marker are more than display: BtnClick reads them to
 * decide whether a hold may begin. A hold then calls OnClickUpgrade step by step, each step buying
 * a batch of levels in one payment, until a step returns false or the button is released.
 * BtnClickEnd tidies up after both endings.
 */
#include "screens/upgrade/Ctr_ItemStatus.h"

#include <fmt/format.h>

#include "battle/ChrController.h"
#include "battle/Ctr_ChangePower.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_Mission.h"
#include "shell/AudioMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/HoldRepeat.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int kLargestBatch = 10;
// Counted in steps that buy. The twentieth step already buys two levels, and the batch reaches ten
// at step 180.
constexpr int kStepsPerGrowth = 20;
constexpr Color kUnaffordable = Color::Red;

// A stat without a record counts as level 0.
int LevelOf(std::string_view id) {
    const UpStatInfo* record = FindById(Player().List_Upgrade, id);
    return record ? record->lv.Number() : 0;
}

int64_t PriceOf(const TableData_Upgrade& row, int level) {
    return Ctr_ItemStatus::UpgradeNeedGold(row.gold_rate, static_cast<float>(row.gold), level);
}

// The mage's figure for the stat, with what the other upgrades, items and buffs add; 0 for stats that have none.
double TotalOf(std::string_view id) {
    AppDataMgr& data = AppData();
    if (id == "hp_cure") return data.GetNowPlayerHP_Cure(true);
    if (id == "mp_cure") return data.GetNowPlayerMP_Cure(true);
    if (id == "luck") return data.GetNowPlayerCritical();
    if (id == "mp_drain") return data.GetNowPlayerMP_Drain();
    if (id == "double_cast") return data.GetNowPlayerDoubleCasting();
    if (id == "dex") return data.GetNowPlayerAvoid();
    if (id == "lab_stone") return data.GetNowPlayerNormalMobGetStone();
    if (id == "atk") return static_cast<double>(data.GetNowPlayerBaseATK(true));
    if (id == "hp") return static_cast<double>(data.GetNowPlayerHP());
    if (id == "mp") return data.GetNowPlayerMP();
    if (id == "mp_shield") return data.GetNowPlayerShield();
    return 0;
}

std::string TotalLine(const std::string& total) {
    return "\n" + Localize("<color=#00FF81>증가 종합({0})</color>", total);
}

}  // namespace

const TableData_Upgrade* Ctr_ItemStatus::NowData() const {
    const auto& rows = Tables().TD_Upgrade();
    return NowIdx >= 0 && NowIdx < static_cast<int>(rows.size()) ? &rows[NowIdx] : nullptr;
}

void Ctr_ItemStatus::SetItem(int idx) {
    NowIdx = idx;
    RefreshUi();
}

void Ctr_ItemStatus::OnFirstShown() {
    RefreshUi();
    CheckSetSibling();
}

void Ctr_ItemStatus::RefreshUi() {
    if (Obj_NotiUp) Obj_NotiUp->SetActive(false);
    // ShowPrice only ever turns the price red, so the normal colour has to be restored here.
    // Without this a price that was once too high would stay red and keep BtnClick refusing.
    lbl_price->color = Color_Ori;
    const TableData_Upgrade* row = NowData();
    if (!row) {
        lbl_lv->SetText("Lv.1");
        lbl_detail->SetText("Data Null Err!");
        lbl_name->SetText("???");
        lbl_price->SetText("0");
        return;
    }
    img_icon->Show(row->_id);
    lbl_name->SetText(Localize(row->name));
    const int level = ShowLockOrUnlock(*row);
    ShowValue(*row, level);
    ShowPrice(*row, level);
}

int Ctr_ItemStatus::ShowLockOrUnlock(const TableData_Upgrade& row) {
    UpStatInfo* record = FindById(Player().List_Upgrade, row._id);
    int level = record ? record->lv.Number() : 0;
    // The row waits while the stat named by unlock_type is below unlock_lv. A needed stat that has
    // no record counts as level 0 and so keeps the lock on.
    const bool locked = !row.unlock_type.empty() && LevelOf(row.unlock_type) < row.unlock_lv;
    Obj_Locked->SetActive(locked);
    if (locked) {
        const TableData_Upgrade* needed = Tables().FindUpgrade(row.unlock_type);
        lbl_lock->SetText(
            Localize("{0} Lv.{1} 도달시 잠금 해제", Localize(needed ? needed->name : row.unlock_type), row.unlock_lv));
        lbl_lv->SetText(FillText("Lv.{0}", 0));
        // The label reads level 0 under the lock, while the value and price are drawn as for level
        // 1.
        return 1;
    }
    if (record && level < 1) {
        // An open stat whose record is still below level 1 is lifted to 1 and saved, so merely
        // drawing the row can change the player's data. The assignment inside the call also
        // updates the local level. A stat with no record is left at 0.
        record->lv.Number(level = 1);
        AppData().SavePlayerData_NoLog();
    }
    lbl_lv->SetText(FillText("Lv.{0}", level));
    return level;
}

void Ctr_ItemStatus::ShowValue(const TableData_Upgrade& row, int level) {
    // With std 10 and up_add 2, level 5 shows 10 + 2 * 5 = 20.
    const float value = row.std + row.up_add * static_cast<float>(level);
    const double total = TotalOf(row._id);
    // Stats that grow by less than 1 a level show two decimals, since whole numbers would hide a
    // single upgrade. The others are cut to whole numbers below.
    if (row.up_add < 1) {
        std::string text = Localize(row.label, fmt::format("{:.2f}", value));
        // The total is added only when it exceeds the row's own value. A stat that TotalOf does
        // not handle gives 0, so a positive value gets no such line.
        if (value < total) {
            const bool percent = row.label.find('%') != std::string::npos;
            text += TotalLine(fmt::format("{:.2f}{}", total, percent ? "%" : ""));
        }
        return lbl_detail->SetText(text);
    }
    const int64_t whole = Cut(value);
    std::string text = Localize(row.label, AmountText(whole));
    if (static_cast<double>(whole) < total) text += TotalLine(AmountText(Cut(total)));
    lbl_detail->SetText(text);
}

void Ctr_ItemStatus::ShowPrice(const TableData_Upgrade& row, int level) {
    const bool atTop = level >= row.max_lv;
    Obj_btnMax->SetActive(atTop);
    if (atTop) return;
    // The price is that of the next level: a row at level 4 shows the cost of level 5.
    const int64_t price = PriceOf(row, level + 1);
    lbl_price->SetText(AmountText(price));
    if (Player().Gold.Number() < price) lbl_price->color = kUnaffordable;
}

// Levels 1 to 5 each cost `goldrate` more than the one before, levels 6 to 10 twice that more, and so on: the sum
// of ceil(n / 5) for n up to the level. Exact in a double for any price that the tables can reach.
int64_t Ctr_ItemStatus::UpgradeNeedGold(int goldrate, float startgold, int targetlevel) {
    // Level 7 has one full block and a rest of 2, so steps = 5 * 1 * 2 / 2 + 2 * 2 = 9. With
    // startgold 100 and goldrate 10 the price is 100 + 90 = 190.
    const int64_t blocks = targetlevel / 5, rest = targetlevel % 5;
    const int64_t steps = 5 * blocks * (blocks + 1) / 2 + rest * (blocks + 1);
    return Cut(static_cast<double>(startgold) + static_cast<double>(steps * goldrate));
}

void Ctr_ItemStatus::CheckSetSibling() {
    // Reads the marker that ShowPrice last set, so the row must have been drawn at its current
    // level beforehand.
    if (Obj_btnMax->IsActive()) Owner().MoveToFront();
}

bool Ctr_ItemStatus::isClickOn() const {
    const auto* hold = Owner().Find<HoldRepeat>();
    return hold && hold->IsHeld();
}

void Ctr_ItemStatus::BtnClick() {
    // A price in any colour but Color_Ori means that the gold did not suffice at the last redraw.
    // A running hold is refused too, as a second start would reset the batch and its countdown.
    if (lbl_price->color != Color_Ori || Obj_btnMax->IsActive() || isClickOn() || !NowData()) return;
    img_up->SetActive(true);
    batch_ = 1;
    countdown_ = kStepsPerGrowth;
    growing_ = true;
    HoldRepeat::Of(*this).Begin(
        {.step = [this] { return OnClickUpgrade(); }, .release = [this] { BtnClickEnd(); }, .realTime = true});
}

// One step of a hold: buys up to a batch of levels, as many as the gold covers. False when not even one is affordable.
bool Ctr_ItemStatus::OnClickUpgrade() {
    const TableData_Upgrade& row = *NowData();
    const int level = LevelOf(row._id);
    const int64_t gold = Player().Gold.Number();
    // Past this test the next level exists and is affordable, so the loop below buys at least one
    // level and batch_ never falls to 0.
    if (level >= row.max_lv || gold < PriceOf(row, level + 1)) return false;
    if (growing_ && --countdown_ <= 0) {
        if (batch_ < kLargestBatch) ++batch_;
        countdown_ = kStepsPerGrowth;
    }

    int bought = 0;
    int64_t total = 0;
    while (bought < batch_ && level + bought < row.max_lv) {
        const int64_t price = PriceOf(row, level + bought + 1);
        // With 250 gold and prices of 100, 110 and 120, the third level would bring the sum to
        // 330. The step buys two for 210, and the batch stays at two for the rest of the hold.
        if (total + price > gold) {
            batch_ = bought;
            growing_ = false;
            break;
        }
        total += price;
        ++bought;
    }

    // The whole batch goes through as one change, with the new level itself and the summed price.
    // The mission call below is likewise made once a step, however many levels were bought.
    AppData().ChangePlayerUpgrade(level + bought, total, row._id, "menu_up");
    Frame().MissionCtr->AddCntMissionDay("upgrade");
    if (!snd_up.empty()) PlaySFX(snd_up, 0.5f);
    Frame().RefreshGoldGem(true);
    PunchLevel();
    if (!Mage().IsDead()) Mage().SetPlayerUp_ShowUpEff();
    return true;
}

void Ctr_ItemStatus::PunchLevel() {
    tween::Bump(lbl_lv->Owner(), 1.3f, 0.1f).OnRealTime();
    tween::Bump(*Obj_btnUp, 1.3f, 0.2f).OnRealTime();
}

void Ctr_ItemStatus::BtnClickEnd() {
    if (auto* hold = Owner().Find<HoldRepeat>()) hold->End();
    // A bump stopped midway would leave its object enlarged, so the scale is put back to 1 after
    // the kill.
    for (Object* punched : {&lbl_lv->Owner(), Obj_btnUp}) {
        tween::Kill(*punched);
        punched->scale = Vec2(1);
    }
    img_up->SetActive(false);
    Frame().ChangePowerCtr->CheckShowPowerChange();
    // Only now may the row move, so one that reaches its top level during a hold keeps its place
    // until the hold ends.
    CheckSetSibling();
}
