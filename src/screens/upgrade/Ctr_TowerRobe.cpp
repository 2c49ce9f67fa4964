/*
 * Draws the robe's level, effects and prices, and runs one enchanting try at a time.
 * BtnClick_Enchant checks level, connection and funds, asks for consent where an unguarded failure
 * could reset the robe, and then starts RT_DoEnchant. That coroutine draws the outcome, pays and
 * records it, waits, and only then shows the result and redraws. The bless and guard tabs are the
 * live choice that checks and payment read, while the preferences carry it from one showing to the
 * next.
 */
#include "screens/upgrade/Ctr_TowerRobe.h"

#include <vector>

#include "battle/ChrController.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "shell/AudioMgr.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/CostLabel.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

namespace prefs = AppDefines::constPrefKeys;

// The rate lists hold an entry for each level below the top; a missing one reads 0.
template <class T>
T AtLevel(const std::vector<T>& list, int level) {
    // The index is the level the try starts from: at +3 entry 3 holds the price or rate of going
    // to +4.
    return level >= 0 && level < std::ssize(list) ? list[level] : T{};
}

int RobeLevel() {
    return Player().RobeEnchant.Number();
}

// One table row stands for one level, so ten rows make +10 the top.
int TopLevel() {
    return static_cast<int>(Tables().TD_Robe().size());
}

bool IsOn(const char* key) {
    return Preferences().GetInt(key) == 1;
}

std::string EffectLines(int level) {
    if (level <= 0) return Localize("*효과 없음*");
    std::string lines;
    const auto& rows = Tables().TD_Robe();
    // The level sets both how many effects are listed and which value each takes: at +3 the first
    // three rows show, each with its entry 2.
    for (int i = 0; i < level && i < std::ssize(rows); ++i) {
        if (!lines.empty()) lines += '\n';
        lines += Localize(rows[i].eff_name, AtLevel(rows[i].list_eff, level - 1));
    }
    return lines;
}

void ShowPrice(Label& label, int price, int64_t owned) {
    label.SetText(FillText("{0}", price));
    ColorCost(label, price, owned);
}

}  // namespace

void Ctr_TowerRobe::OnFirstShown() {
    Obj_Enchanting->SetActive(false);
    Obj_Success->SetActive(false);
    Obj_Failed->SetActive(false);
    RefreshUI();
}

void Ctr_TowerRobe::RefreshUI() {
    const int level = RobeLevel();
    lbl_robe->SetText(Localize("로브단련 +{0}", level));
    ShowLevelLook(level);
    lbl_eff->SetText(EffectLines(level));
    const bool atTop = level >= TopLevel();
    Obj_txtMax->SetActive(atTop);
    for (Object* control : {Obj_BtnEnchant, &Tab_Bless->Owner(), &Tab_Guard->Owner()}) control->SetActive(!atTop);
    // The price lists have no entry for the top level, and the controls they belong to are hidden
    // by now.
    if (atTop) return;
    ShowPrices(level);
    Tab_Bless->SetOn(IsOn(prefs::RobeBless));
    Tab_Guard->SetOn(IsOn(prefs::RobeGuard));
}

// Each look belongs to exactly one level, so a reset from 6 to 0 turns its objects off at the next
// redraw.
void Ctr_TowerRobe::ShowLevelLook(int level) {
    Obj_ptc4->SetActive(level == 5);
    Obj_up_ptc4->SetActive(level == 5);
    Obj_ptc5->SetActive(level == 6);
    Obj_up_ptc5->SetActive(level == 6);
    Obj_ptc6->SetActive(level == 7);
    Obj_up_ptc6->SetActive(level == 7);
}

void Ctr_TowerRobe::ShowPrices(int level) {
    // The stone price is shown shortened but coloured by the full numbers.
    lbl_payStone->SetText(TableDataMgr::Get3NumDisplayString(Common().robe_enchant_pay));
    ColorCost(*lbl_payStone, Common().robe_enchant_pay, Player().Stone.Number());
    ShowPrice(*lbl_payAP, AtLevel(Common().list_robe_enchant_pay_guard, level), Player().AP.Number());
    ShowPrice(*lbl_payGem, AtLevel(Common().list_robe_enchant_pay_bless, level), Player().Gem.Number());
}

void Ctr_TowerRobe::BtnClick_Bless() {
    Tab_Bless->SetOn(!Tab_Bless->isOn());
    // Stored at once, because RefreshUI sets the tab from the preference and would otherwise undo
    // the click.
    Preferences().SetInt(prefs::RobeBless, Tab_Bless->isOn() ? 1 : 0);
}

void Ctr_TowerRobe::BtnClick_Guard() {
    Tab_Guard->SetOn(!Tab_Guard->isOn());
    Preferences().SetInt(prefs::RobeGuard, Tab_Guard->isOn() ? 1 : 0);
}

void Ctr_TowerRobe::BtnClick_RateInfo() {
    Frame().DialogCtr->ShowRobeRate();
}

void Ctr_TowerRobe::BtnClick_Enchant() {
    // Keeps a second try from starting while the first still waits to show its result.
    if (tryPending_ || RobeLevel() >= TopLevel()) return;
    if (!Device::Current().online) return Frame().DialogCtr->ShowAlert(Localize("인터넷 연결 후 시도해 주세요."));
    const int level = RobeLevel();
    if (Player().Stone.Number() < Common().robe_enchant_pay) return;
    // Guard and bless are charged only when their tab is on, so a lack of AP or gems blocks only a
    // try that uses them.
    if (Tab_Guard->isOn() && Player().AP.Number() < AtLevel(Common().list_robe_enchant_pay_guard, level)) {
        return Frame().ShowToast(Localize("AP가 부족합니다."));
    }
    if (Tab_Bless->isOn() && Player().Gem.Number() < AtLevel(Common().list_robe_enchant_pay_bless, level)) {
        return Frame().ShowToast(Localize("보석이 부족합니다."));
    }
    const auto start = [this] {
        // Raised when the try starts and not when the question is asked, so answering no leaves
        // the button usable.
        tryPending_ = true;
        StartAsync(RT_DoEnchant());
    };
    // Without a chance of a reset, or with the guard on, there is nothing to warn about.
    if (AtLevel(Common().robe_enchant_break_rate, level) <= 0 || Tab_Guard->isOn()) return start();
    Frame().DialogCtr->ShowConfirm(Localize("단련 실패 시 0으로 초기화 될 수 있습니다.\n보호 없이 단련할까요?"),
                                   [start](bool yes) {
                                       if (yes) start();
                                   });
}

// Everything is paid and saved before the wait; the wait only keeps the suspense.
Task Ctr_TowerRobe::RT_DoEnchant() {
    const CommonData& common = Common();
    Frame().ShowLoading(true);
    Obj_Enchanting->SetActive(true);
    if (!snd_enchant.empty()) PlaySFX(snd_enchant, 1);

    const int level = RobeLevel();
    const float successDraw = RandomFloat(0, 100);
    float successRate = AtLevel(common.list_robe_enchant_rate, level);
    if (Tab_Bless->isOn()) {
        AppData().ChangePlayerUseGem(AtLevel(common.list_robe_enchant_pay_bless, level), "robe_enchant");
        Frame().RefreshGoldGem(true);
        // Bless doubles the rate itself: 30 becomes 60, so a draw of 45 fails without it and
        // succeeds with it.
        successRate *= 2;
    }
    const bool success = successDraw <= successRate;
    const float resetDraw = RandomFloat(0, 100);
    bool reset = false;
    if (Tab_Guard->isOn()) {
        AppData().ChangePlayerAP(AtLevel(common.list_robe_enchant_pay_guard, level), true, "robe_enchant");
        Frame().RefreshAP();
    } else {
        // The comparison is strict, so a rate of 0 can't reset the robe even on a draw of 0. The
        // outcome counts only if the try failed, as success is tested first below.
        reset = resetDraw < AtLevel(common.robe_enchant_break_rate, level);
    }
    AppData().ChangePlayerUseStone(common.robe_enchant_pay, "robe_enchant");
    if (success) {
        AppData().ChangeRobeEnchantSuccess();
    } else if (reset) {
        AppData().ChangeRobeEnchantBreak();
    } else {
        AppData().AddRobeEnchantCount();
    }
    Frame().RefreshStone();

    co_await RealSeconds(RandomFloat(2, 3));
    Frame().ShowLoading(false);
    Obj_Enchanting->SetActive(false);
    ShowResult(success);
    // Lowered only after the wait, which reopens BtnClick_Enchant for the next try.
    tryPending_ = false;
    RefreshUI();
    Mage().SetPlayerRobe();
}

void Ctr_TowerRobe::ShowResult(bool success) {
    (success ? Obj_Success : Obj_Failed)->SetActive(true);
    const Sound& sound = success ? snd_success : snd_failed;
    if (!sound.empty()) PlaySFX(sound, 1);
}
