/*
 * Runs the game scene's dialog and builds the odds texts it shows. The Show methods clear the
 * previous panel and callbacks through ResetPopup, then fill the labels, store their callback and
 * call Open. An answering button takes the callback out, closes the dialog and calls it last, so a
 * callback runs at most once. Account deletion takes two tasks: RT_DelAccount counts down while
 * the button is held and can be stopped, and RT_EraseAccount does the work, with erasing_ locking
 * the deletion and close buttons meanwhile.
 */
#include "shell/Ctr_Dialog.h"

#include <array>
#include <utility>

#include "battle/InGameUiMgr.h"
#include "engine/core/AwaitAnswer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "services/VL_AppHelper.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

namespace prefs = AppDefines::constPrefKeys;
namespace cloud = AppDefines::constCloudNode;

// The gauge's time. The countdown takes five seconds plus 0.3 at zero, 5.3 in all, so the gauge is
// empty just before the erasure starts.
constexpr float kDeleteHoldSeconds = 5.2f;
constexpr char kDeleteFailed[] = "계정 삭제에 실패했습니다.\n잠시 후 다시 시도해주세요.";

// A grade's name as the player reads it; `position` counts from 0.
std::string GradeName(const std::vector<std::string>& names, int position) {
    // A position outside the list gives an empty name, so a table row with an unnamed grade still
    // prints.
    if (position < 0 || position >= static_cast<int>(names.size())) return {};
    return Localize(names[position]);
}

// An effect's name with its range filled in: "{0}~{1}" when the ends differ, else the top.
std::string EffectLine(const std::vector<std::string>& gradeNames, int grade, const std::string& effName, float min,
                       float max) {
    // Ends of 5 and 10 read "5~10"; two ends of 5 read "5".
    const std::string range = min != max ? FillText("{0}~{1}", min, max) : NumberText(max);
    // The tables count grades from 1 and GradeName from 0, hence the subtraction.
    return "\n(" + GradeName(gradeNames, grade - 1) + ") " + Localize(effName, range);
}

std::string GachaRateText() {
    const CommonData& common = Common();
    std::string text =
        Localize("*소환은 등급만 확률에 따라 결정되며, 같은 등급의 스킬이나 정수는 동일한 확률로 소환됩니다.*") + "\n" +
        Localize("*최고레벨 이후 추가 보유한 수량은 5개씩 합성하여 다음 높은 순서로 변경이 가능합니다.") + "\n" +
        Localize("*합성 시마다 합성레벨이 증가하며 보유효과가 추가됩니다.") + "\n\n" +
        Localize("[스킬 소환, 정수 소환]") + "\n";
    // The outer index is the level and the inner one the grade, both from 0. The level is printed
    // one higher, so the first list makes the Lv1 lines.
    for (size_t level = 0; level < common.list_gacha_rate.size(); ++level) {
        const std::vector<float>& rates = common.list_gacha_rate[level];
        for (size_t grade = 0; grade < rates.size(); ++grade)
            text += "\n" + Localize("Lv{0} 소환  {1} 등급 :  {2}%", static_cast<int>(level + 1),
                                    GradeName(common.list_gacha_grade_name, static_cast<int>(grade)), rates[grade]);
    }
    return text;
}

// Splits each grade's rate evenly among the abilities of that grade. A rate of 10 over three rows
// is 3.3333..., times 1000 and cut gives 3333, and the line shows 3.333%. Since shares are cut and
// not rounded, the printed ones may add up to slightly less than the rate.
std::string AbilityRateText() {
    const CommonData& common = Common();
    std::string text;
    for (size_t position = 0; position < common.list_ability_rate.size(); ++position) {
        const int grade = static_cast<int>(position) + 1;
        std::vector<const TableData_Ability*> rows;
        // The rows are gathered before any is printed, because the share depends on how many there
        // are.
        for (const TableData_Ability& row : Tables().TD_Ability())
            if (row.grade == grade) rows.push_back(&row);
        // A grade without abilities prints nothing, and the division below never meets a zero
        // count.
        if (rows.empty()) continue;
        // A percentage cut to three decimals.
        const double share = std::floor(common.list_ability_rate[position] / rows.size() * 1000.0) / 1000.0;
        for (const TableData_Ability* row : rows) {
            const std::string range =
                row->min != row->max ? FillText("{0}~{1}", row->min, row->max) : NumberText(row->min);
            text += "\n" + GradeName(common.list_ability_grade_name, static_cast<int>(position)) + " " +
                    Localize(row->label, range) + FillText(" :  {0}%", static_cast<float>(share));
        }
    }
    return text + "\n";
}

std::string OrbRateText() {
    const CommonData& common = Common();
    std::string text =
        Localize("*마법구 속성부여 확률은 레벨에 따라 등급이 결정되며, 각 등급의 속성은 동일한 확률로 선택됩니다.*") +
        "\n";
    for (size_t level = 0; level < common.list_orb_rate.size(); ++level) {
        const std::vector<float>& rates = common.list_orb_rate[level];
        // Starts at 1, so the first rate of each level is left out. The index still matches the
        // name list: rates[1] goes with the second grade name.
        for (size_t grade = 1; grade < rates.size(); ++grade)
            text += "\n" + Localize("속성부여Lv{0} {1} 등급 : {2}%", static_cast<int>(level + 1),
                                    GradeName(common.list_gacha_grade_name, static_cast<int>(grade)), rates[grade]);
    }
    text += "\n\n" + Localize("[속성 등급표]");
    for (const TableData_Orb& row : Tables().TD_Orb())
        text += EffectLine(common.list_gacha_grade_name, row.grade, row.eff_name, row.eff_min, row.eff_max);
    return text + "\n";
}

std::string ArtifactTableText() {
    const CommonData& common = Common();
    // These counts are fixed text, not read from a table, so a change to the number of effects
    // must be made here too.
    constexpr std::array counts = {"희귀 아티팩트 효과 : 1개", "영웅 아티팩트 효과 : 2개", "전설 아티팩트 효과 : 3개",
                                   "신화 아티팩트 효과 : 4개", "초월신화 아티팩트 효과 : 4개"};
    std::string text;
    // The text is empty just for the first entry, which therefore gets no line break before it.
    for (const char* count : counts) text += (text.empty() ? "[" : "\n[") + Localize(count) + "]";
    text += "\n\n*" + Localize("아티팩트 변경 또는 승급 시 해당 등급의 효과는 동일한 확률로 선택됩니다.") + "*\n";
    for (const TableData_Artifact_Eff& row : Tables().TD_ArtifactEff())
        text += EffectLine(common.list_gacha_grade_name, row.grade, row.eff_name, row.eff_min, row.eff_max);
    return text + "\n";
}

std::string RobeRateText() {
    const CommonData& common = Common();
    std::string text =
        Localize("*[축복] 사용 시 성공 확률이 2배 증가합니다.*") + "\n" +
        Localize("*[보호] 사용 시 실패해도 초기화되지 않습니다*") + "\n" +
        Localize("*로브단련 4단계 이상부터 스테이지 몬스터 처치 시 특정 조건에서 낮은 확률로 보석을 획득합니다*") +
        "\n\n";
    // Shared by the success and the reset table; the rate at index 0 belongs to step +1.
    const auto levelLines = [](const std::vector<float>& rates) {
        std::string lines;
        for (size_t k = 0; k < rates.size(); ++k)
            lines += "\n" + Localize("로브단련 +{0} : {1}%", static_cast<int>(k + 1), rates[k]);
        return lines + "\n";
    };
    text += Localize("*로브단련 성공 확률*") + levelLines(common.list_robe_enchant_rate);
    text += "\n" + Localize("*단련 실패 초기화 확률*") + levelLines(common.robe_enchant_break_rate);
    text += "\n" + Localize("[로브단련 등급표]") + "\n";
    const std::vector<TableData_Robe>& robe = Tables().TD_Robe();
    // The number of steps comes from the reset rates, not from the success rates.
    for (size_t k = 1; k <= common.robe_enchant_break_rate.size(); ++k) {
        text += "\n";
        // Step k lists the first k effects, each with its value for that step. For k = 3 these are
        // rows 0, 1 and 2, read at list_eff[2]; a row without that entry shows 0.
        for (size_t j = 0; j < k && j < robe.size(); ++j) {
            const float value = k - 1 < robe[j].list_eff.size() ? robe[j].list_eff[k - 1] : 0.0f;
            text += Localize("로브단련 +{0} : {1}", static_cast<int>(k), Localize(robe[j].eff_name, value)) + "\n";
        }
    }
    return text;
}

}  // namespace

void Ctr_Dialog::ResetPopup() {
    // The countdown belongs to the deletion panel, so whatever closes the panel ends it. A deletion that has begun
    // is a task of its own and runs to its answer.
    StopTask("RT_DelAccount");
    // A panel may be null, and is then skipped.
    for (Object* panel : {Obj_PanEndGame, Obj_PanAlert, Obj_PanConfirm, Obj_PanDataSelect, Obj_PanDelAccount,
                          Obj_PanRateGacha, Obj_PanRate})
        if (panel) panel->SetActive(false);
    // The callbacks are dropped without a call. A method that means to answer must take its
    // callback out before it comes here.
    Callback_Confirm = nullptr;
    Callback_Alert = nullptr;
    Callback_DataSelect = nullptr;
}

// ResetPopup hides the panels but leaves the dialog object as it is, so both are switched on here.
void Ctr_Dialog::Open(Object& panel) {
    panel.SetActive(true);
    SetActive(true);
}

void Ctr_Dialog::ShowAlert(const std::string& msg, std::function<void()> callback) {
    // Comes before the callback is stored, since it clears all three; the other way round the new
    // callback would be lost.
    ResetPopup();
    lbl_alert->SetText(msg);
    Callback_Alert = std::move(callback);
    Open(*Obj_PanAlert);
}

void Ctr_Dialog::ShowConfirm(const std::string& msg, std::function<void(bool)> callback) {
    ResetPopup();
    lbl_confirm->SetText(msg);
    Callback_Confirm = std::move(callback);
    Open(*Obj_PanConfirm);
}

void Ctr_Dialog::ShowEndGame(std::function<void(bool)> callback) {
    ResetPopup();
    // Shares the slot of ShowConfirm, which lets BtnClick_EndGame pass its answer to
    // BtnClick_Confirm.
    Callback_Confirm = std::move(callback);
    Open(*Obj_PanEndGame);
}

void Ctr_Dialog::ShowDataSelect(const std::string& sv, const std::string& lc,
                                std::function<void(SelectDataType)> callback) {
    ResetPopup();
    lbl_dataServer->SetText(sv);
    lbl_dataLocal->SetText(lc);
    Callback_DataSelect = std::move(callback);
    Open(*Obj_PanDataSelect);
}

void Ctr_Dialog::ShowDelAccount(std::function<void(bool)> callback) {
    ResetPopup();
    Callback_Confirm = std::move(callback);
    ResetDelCountdown();
    // Must follow ResetDelCountdown, which leaves the gauge full. The panel thus opens with an
    // empty gauge, and a press fills it.
    img_gaugeDelAccount->fill = 0;
    Open(*Obj_PanDelAccount);
}

void Ctr_Dialog::ShowGachaRate() {
    ResetPopup();
    lbl_rateGacha->SetText(GachaRateText());
    Open(*Obj_PanRateGacha);
}

void Ctr_Dialog::ShowRateTable(const std::string& title, const std::string& text) {
    ResetPopup();
    lbl_rateTitle->SetText(title);
    lbl_rate->SetText(text);
    Open(*Obj_PanRate);
    // The tables share one scroll view, which would otherwise keep the position of the table read
    // before.
    scroll_rate->ScrollToTop();
}

void Ctr_Dialog::ShowAbilityRate() {
    ShowRateTable(Localize("*특성 변경 확률표*"), AbilityRateText());
}

void Ctr_Dialog::ShowOrbRate() {
    ShowRateTable(Localize("*속성 부여 확률표*"), OrbRateText());
}

void Ctr_Dialog::ShowArtifactTable() {
    ShowRateTable(Localize("*아티팩트 등급표*"), ArtifactTableText());
}

void Ctr_Dialog::ShowRobeRate() {
    ShowRateTable(Localize("*로브 단련 확률표*"), RobeRateText());
}

bool Ctr_Dialog::isPopup() const {
    if (!IsActive()) return false;
    for (const Object* panel : {Obj_PanEndGame, Obj_PanAlert, Obj_PanConfirm, Obj_PanRateGacha, Obj_PanRate})
        if (panel && panel->IsActive()) return true;
    return false;
}

// At most one of the three callbacks is set, since opening a panel clears the rest. An alert has
// no refusal, so cancelling it runs the same callback as its button.
void Ctr_Dialog::AllCanclePopup() {
    // Copies, since an answer may open the dialog again.
    const auto confirm = std::exchange(Callback_Confirm, nullptr);
    const auto alert = std::exchange(Callback_Alert, nullptr);
    const auto dataSelect = std::exchange(Callback_DataSelect, nullptr);
    ResetPopup();
    SetActive(false);
    if (confirm) confirm(false);
    if (alert) alert();
    if (dataSelect) dataSelect(SelectDataType::Cancel);
}

// Each button closes the dialog before it answers, so that the answer may open it again.
void Ctr_Dialog::BtnClick_Alert() {
    const auto alert = std::exchange(Callback_Alert, nullptr);
    ResetPopup();
    SetActive(false);
    if (alert) alert();
}

void Ctr_Dialog::BtnClick_Confirm(bool ok) {
    const auto confirm = std::exchange(Callback_Confirm, nullptr);
    ResetPopup();
    SetActive(false);
    if (confirm) confirm(ok);
}

void Ctr_Dialog::AnswerDataSelect(SelectDataType choice) {
    const auto dataSelect = std::exchange(Callback_DataSelect, nullptr);
    ResetPopup();
    SetActive(false);
    if (dataSelect) dataSelect(choice);
}

void Ctr_Dialog::BtnClick_Close() {
    // The dialog lies over the veil, but a deletion that has begun must run to its answer.
    if (DeletionHasBegun()) return;
    // Closes without an answer: the stored callback is dropped here, whereas AllCanclePopup calls
    // it.
    ResetPopup();
    SetActive(false);
}

void Ctr_Dialog::BtnClickOn_DelAccount() {
    if (DeletionHasBegun()) return;
    // ResetPopup and BtnClickOff_DelAccount stop the task by this name, so the three must agree.
    StartTask("RT_DelAccount", RT_DelAccount());
}

void Ctr_Dialog::BtnClickOff_DelAccount() {
    if (DeletionHasBegun()) return;
    // Stopped before the reset, so that the countdown cannot write its number over the restored 5.
    StopTask("RT_DelAccount");
    ResetDelCountdown();
}

// From the end of the countdown on, letting go, closing or pressing again changes nothing; after a success, for
// good.
bool Ctr_Dialog::DeletionHasBegun() const {
    // Set when RT_EraseAccount starts and cleared just on its failure path.
    return erasing_;
}

void Ctr_Dialog::ResetDelCountdown() {
    // A tween still running would go on changing the fill after it is set.
    tween::Kill(*img_gaugeDelAccount);
    img_gaugeDelAccount->fill = 1;
    lbl_delCount->SetText("5");
}

// The gauge and the waits both run on real time, so they stay in step whatever the game's speed.
// The label shows 5, 4, 3, 2 and 1 for a second each, then 0 for 0.3 seconds.
Task Ctr_Dialog::RT_DelAccount() {
    tween::Kill(*img_gaugeDelAccount);
    img_gaugeDelAccount->fill = 1;
    tween::Fill(*img_gaugeDelAccount, 0, kDeleteHoldSeconds).With(Ease::Linear).OnRealTime();
    for (int left = 5; left > 0; --left) {
        lbl_delCount->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    lbl_delCount->SetText("0");
    co_await RealSeconds(0.3f);
    StartAsync(RT_EraseAccount());
}

// The order protects the player's data: the save is copied to the DeletedPlayer node, the original
// is removed after that copy succeeds, and sign-out and the local wipe come last. A failure in
// either cloud step leaves the sign-in and the local save in place.
Task Ctr_Dialog::RT_EraseAccount() {
    // Set before the first wait, so the button handlers are locked out while the cloud calls are
    // pending.
    erasing_ = true;
    Frame().ShowLoading(true);
    // Ended on failure only; after a success it holds until the game quits.
    GameSpeed::Get().Begin(GameSpeed::Cause::AccountDeletion);

    Preferences().SetString(prefs::CheckSaveCloudDate, LocalNow().Text());
    AppData().SavePlayerData_NoLog();

    VL_AppHelper& helper = VL_AppHelper::Instance();
    // The request below captures this by reference. It stays valid over the wait because a
    // coroutine's locals live in its frame until the coroutine ends.
    const std::string playerJson = AppData().playerData.ToJson();
    const bool copied = co_await AwaitAnswer<bool>(
        [&helper, &playerJson](auto reply) { helper.SaveGameDataCloud(cloud::DeletedPlayer, playerJson, reply); });
    if (helper.DevMode) LogWarning("User Data rdata {}", copied);
    bool removed = false;
    // If the copy fails, `removed` stays false and both failures share the branch below.
    if (copied) {
        removed =
            co_await AwaitAnswer<bool>([&helper](auto reply) { helper.RemoveGameDataCloud(cloud::Player, reply); });
        if (helper.DevMode) LogWarning("User Data removeData {}", removed);
    }
    if (!removed) {
        // The lock, the loading veil and the speed change are undone before the message. ShowAlert
        // also closes the deletion panel, so another attempt starts with ShowDelAccount.
        erasing_ = false;
        Frame().ShowLoading(false);
        GameSpeed::Get().End(GameSpeed::Cause::AccountDeletion);
        ShowAlert(Localize(kDeleteFailed));
        co_return;
    }

    if (Device::Current().IsAndroid() || Device::Current().IsIos()) {
        helper.SignOutFromGoogle();
        co_await RealSeconds(0.3f);
    }
    helper.SignOut_CloudAuth();
    co_await RealSeconds(0.3f);

    // Clears all preferences, including the CheckSaveCloudDate written at the start of this task.
    Preferences().RemoveAll();
    // Nothing writes the save again in this run, not the one-second refresh and not the pause of quitting.
    AppData().DeletePlayerData();
    co_await RealSeconds(0.1f);
    // erasing_ is still set, so BtnClick_Close does nothing here. The alert's button and
    // AllCanclePopup both run this callback, and either way the game quits.
    ShowAlert(Localize("계정 삭제가 완료되었습니다.\n게임을 종료합니다."), [] { Engine::Current().Quit(); });
}
