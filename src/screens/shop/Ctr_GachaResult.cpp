/*
 * Plays the reveal of a summon's ids and, when the player asks for it, goes on buying 30 more.
 * SetInfo stores the ids and leads to ShowGacha, which resets the panels and starts the reveal
 * under one task name, so a new list replaces a reveal still running. A single id is finished by
 * RT_RevealOne itself; a longer list passes through RT_RevealMany to RT_EndReveal, which either
 * pays for the next 30 or gives the close button back. The cells grant nothing: each turns its id
 * into a table row and draws the grade and icon from that.
 */
#include "screens/shop/Ctr_GachaResult.h"

#include <algorithm>
#include <cmath>

#include "battle/Ctr_ChangePower.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_Book.h"
#include "shell/AudioMgr.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

// The shop's ad summon draws 15, so it still goes on this panel; a summon of 30 takes the larger
// one.
constexpr int kMostOnTenPanel = 15;

bool IsConversion(const std::string& id) {
    return id == "ap" || id == "gem";
}

template <class Row>
int IndexOf(const std::vector<Row>& table, const std::string& id) {
    const auto row = std::ranges::find(table, id, &Row::_id);
    return row == table.end() ? -1 : static_cast<int>(row - table.begin());
}

}  // namespace

// Cells

void Ctr_GachaItem::SetItem(const std::string& id, int cnt) {
    setID = id;
    if (IsConversion(id)) {
        NowIdx = -1;
        // With a count of 0 the label keeps its former text.
        if (id == "gem" && cnt > 0) lbl_gem->SetText(std::to_string(cnt));
    } else {
        NowIdx = kind_ == SummonKind::Soul ? IndexOf(Tables().TD_Mob(), id) : IndexOf(Tables().TD_Skill(), id);
    }
    // A cell that is off needs no drawing here, because OnEnabled draws it when it is switched on.
    if (IsActive()) RefreshUi();
}

// Needs NowIdx to be a real row; RefreshUi returns before this call when it is negative.
int Ctr_GachaItem::GradeOfRow() const {
    return kind_ == SummonKind::Soul ? Tables().TD_Mob().at(NowIdx).grade : Tables().TD_Skill().at(NowIdx).grade;
}

void Ctr_GachaItem::HideAll() {
    for (Object* effect : {Obj_grade4Ptc, Obj_grade5Ptc, Obj_grade6Ptc, Obj_grade7Ptc, Obj_ChangeAP, Obj_ChangeGem}) {
        effect->SetActive(false);
    }
    TR_GradeRoot->Show("");
    TR_IconRoot->Show("");
}

// Cells are reused from one summon to the next, so everything is hidden before the new item's
// parts are switched on. An id found in no table, unless it is a conversion, leaves the cell
// empty.
void Ctr_GachaItem::RefreshUi() {
    HideAll();
    if (NowIdx < 0) {
        if (setID == "ap") Obj_ChangeAP->SetActive(true);
        if (setID == "gem") Obj_ChangeGem->SetActive(true);
        return;
    }
    const int grade = GradeOfRow();
    TintByGrade(grade);
    TR_GradeRoot->Show(grade);
    TR_IconRoot->Show(setID);
    if (grade == 4) Obj_grade4Ptc->SetActive(true);
    if (grade < 5) return;
    ShakeForGrade();
    Object* particles[] = {Obj_grade5Ptc, Obj_grade6Ptc, Obj_grade7Ptc};
    // Grade 5 maps to element 0 and grade 7 to element 2; a higher grade would shake without
    // particles.
    if (grade <= 7) particles[grade - 5]->SetActive(true);
}

// A short tremble of the whole cell, on game time.
void Ctr_GachaItem::ShakeForGrade() {
    constexpr float kDegrees = 0.3f, kSeconds = 0.5f, kSwings = 10;
    Object& cell = Owner();
    // The swing starts at 0.3 degrees and shrinks with 1 - t, so after ten swings the cell rests
    // at exactly 0.
    tween::Progress(cell, kSeconds,
                    [&cell](float t) { cell.rotation = std::sin(t * kSwings * 2 * Pi) * kDegrees * (1 - t); })
        .After(0.1f)
        .With(Ease::Linear);
}

const TableData_Skill* Ctr_GachaItemSkill::NowSkillData() const {
    return NowIdx < 0 ? nullptr : &Tables().TD_Skill().at(NowIdx);
}

const TableData_Mob* Ctr_GachaItemSoul::NowMobData() const {
    return NowIdx < 0 ? nullptr : &Tables().TD_Mob().at(NowIdx);
}

void Ctr_GachaItemSoul::TintByGrade(int grade) {
    // A grade past the end of the list keeps the colour the image had.
    if (grade < std::ssize(colors_grade)) img_soul->color = colors_grade[grade];
}

// The screen

void Ctr_GachaResult::SetInfo(std::vector<std::string> list) {
    List_NowGacha = std::move(list);
    Frame().BookCtr->CheckBookProgress();
    if (IsLive()) {
        // Activating a live screen would not bring OnShown again, so the reveal is started
        // directly.
        ShowGacha();
    } else {
        SetActive(true);
    }
}

void Ctr_GachaResult::ShowGacha() {
    for (CanvasGroup* panel : {CVG_PanGachaOne, CVG_PanGacha10, CVG_PanGacha30}) panel->alpha = 0;
    Btn_Close->interactable = false;
    Obj_BtnAllin->SetActive(false);
    Obj_lblComplete->SetActive(false);
    // Stopped before the list is looked at, so that an empty list also ends the old reveal.
    StopTask("RT_Reveal");
    if (List_NowGacha.size() == 1) {
        StartTask("RT_Reveal", RT_RevealOne());
    } else if (List_NowGacha.size() > 1) {
        StartTask("RT_Reveal", RT_RevealMany());
    } else {
        // With nothing to reveal no task would ever enable the button, and the player could not
        // close the screen with it.
        Btn_Close->interactable = true;
    }
}

Task Ctr_GachaResult::RT_RevealOne() {
    // The skill screen lets its last two waits follow the game's speed.
    const auto settle = [this](float seconds) {
        return kind_ == SummonKind::Skill ? Seconds(seconds) : RealSeconds(seconds);
    };
    Object& cell = GachaOne_Item->Owner();
    CVG_PanGachaOne->alpha = 0;
    cell.SetActive(true);
    co_await RealSeconds(0.4f);

    cell.SetActive(false);
    CVG_PanGachaOne->alpha = 1;
    PlaySFX(snd_gacha);
    // The item is set while the cell is off, so it appears only when the cell is switched on 0.1
    // seconds later.
    GachaOne_Item->SetItem(List_NowGacha.front(), 0);
    co_await RealSeconds(0.1f);

    cell.SetActive(true);
    co_await settle(0.1f);
    Obj_lblComplete->SetActive(true);
    co_await settle(0.2f);
    Btn_Close->interactable = true;
}

Task Ctr_GachaResult::RT_RevealMany() {
    const int count = static_cast<int>(List_NowGacha.size());
    CanvasGroup& panel = *(count > kMostOnTenPanel ? CVG_PanGacha30 : CVG_PanGacha10);
    Object& cells = panel.Owner();
    const bool firstIsGem = List_NowGacha.front() == "gem";

    for (Object* cell : cells.Children()) cell->SetActive(false);
    PlaySFX(snd_gacha);
    co_await RealSeconds(0.4f);

    panel.alpha = 1;
    const float shakeSeconds = 0.03f * count;
    // The count cancels out of the last argument: 2 / 0.03 is about 66.7 for any summon, cut to
    // 66. Only the duration grows, from 0.3 seconds for 10 cells to 0.9 for 30.
    tween::Shake(cells, 50, shakeSeconds, Cut<int>(2 * count / shakeSeconds)).OnRealTime().With(Ease::Linear);
    tone_ = 0;
    toneStep_ = 1;
    for (int i = 0; i < count; ++i) {
        // NextTone returns an index even for an empty list, hence the check.
        if (!list_sndDoremi.empty()) PlaySFX(list_sndDoremi[NextTone()], 0.5f);
        const std::string& id = List_NowGacha[i];
        auto& cell = cells.Child(i).Get<Ctr_GachaItem>();
        // The same arguments as when Ctr_ShopMenu::Gacha granted the draw, so the cell shows the
        // amount that was paid. The panel must have at least as many children as there are ids.
        cell.SetItem(id, id == "gem" ? static_cast<int>(GemsForDraw(count, i, firstIsGem)) : 0);
        cell.SetActive(true);
        co_await NextFrame();
    }
    co_await RealSeconds(0.1f);
    co_await RT_EndReveal();
}

// Walks up the tones and back down, playing the top and the bottom one twice.
int Ctr_GachaResult::NextTone() {
    const int tone = tone_;
    const int next = tone_ + toneStep_;
    if (next < 0 || next >= std::ssize(list_sndDoremi)) {
        toneStep_ = -toneStep_;
    } else {
        tone_ = next;
    }
    return tone;
}

Task Ctr_GachaResult::RT_EndReveal() {
    if (std::ranges::find(List_NowGacha, "ap") != List_NowGacha.end()) Frame().RefreshAP();
    // A batch of nothing but conversions ends the repeat, even if there are gems left.
    const bool repeatable = HasRealEntry() && CanRepeat();
    if (repeatable && isAllIn) {
        co_await RealSeconds(0.4f);
        // This leads back through the shop to SetInfo, which starts the next reveal in place of
        // this task. The close button therefore stays disabled between the rounds.
        PayAndSummon30();
        Frame().NoTouchTime = 0;
        co_return;
    }
    if (repeatable) Obj_BtnAllin->SetActive(true);
    Obj_BtnAllinHide->SetActive(false);
    isAllIn = false;
    Obj_lblComplete->SetActive(true);
    co_await RealSeconds(0.2f);
    Btn_Close->interactable = true;
}

bool Ctr_GachaResult::HasRealEntry() const {
    return std::ranges::any_of(List_NowGacha, [](const std::string& id) { return !IsConversion(id); });
}

bool Ctr_GachaResult::CanRepeat() const {
    return Player().Gem.Number() > SummonPrice(30);
}

// Does not check the balance itself; call it only after CanRepeat. The save guard opens before the
// payment so that the gems spent and the draws they buy are written together.
void Ctr_GachaResult::PayAndSummon30() {
    const bool souls = kind_ == SummonKind::Soul;
    const AppDataMgr::OneSave oneSave;
    AppData().ChangePlayerUseGem(SummonPrice(30), souls ? "shop_gacha_soul_30" : "shop_gacha_skill_30");
    Frame().RefreshGoldGem(false);
    if (souls) {
        Frame().MenuShopCtr->Gacha_Soul(30, false, "", -1);
    } else {
        Frame().MenuShopCtr->Gacha_Skill(30, false, "", -1);
    }
}

void Ctr_GachaResult::BtnClick_Allin(bool act) {
    if (act && CanRepeat()) PayAndSummon30();
    // Set after the summon has started, yet in time: the reveal reads it only at its end, after
    // its waits.
    isAllIn = act;
    Obj_BtnAllinHide->SetActive(act);
    Obj_BtnAllin->SetActive(false);
}

void Ctr_GachaResult::BtnClick_Close() {
    Frame().ChangePowerCtr->CheckShowPowerChange();
    SetActive(false);
}

// However it was hidden (its close, the back key, a tutorial), the repeat ends with the screen: the next summon,
// whoever makes it, costs only its own price.
void Ctr_GachaResult::OnDisabled() {
    isAllIn = false;
    Obj_BtnAllinHide->SetActive(false);
    ReleaseUnusedMemory();
}
