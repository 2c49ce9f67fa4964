/*
 * Each showing puts up a random tip and starts one task, which makes the battle's calls in a fixed
 * order with real-time waits between them and then hides the screen; a press on the tip only steps
 * to the next one.
 */
#include "screens/system/Ctr_ResumeLoad.h"

#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/flow/Tips.h"
#include "shell/localization/Localize.h"

namespace {

constexpr float SettleSeconds = 0.1f;
constexpr float StopSeconds = 4;
constexpr float FadeInSeconds = 0.3f;

}  // namespace

void Ctr_ResumeLoad::OnFirstShown() {
    // The tips must be in the list before OnShown runs, since ShowTip reads it with a checked
    // index.
    for (const char* tip : ::Strs_Tip_Kor) Strs_Tip_Kor.push_back(Localize(tip));
    OnShown();
}

void Ctr_ResumeLoad::OnShown() {
    ShowTip(RandomInt(0, TipCount));
    ReloadGame();
}

void Ctr_ResumeLoad::ReloadGame() {
    StartTask("RT_Resume", RT_Resume());
}

Task Ctr_ResumeLoad::RT_Resume() {
    co_await RealSeconds(SettleSeconds);
    Battle().ResumeAllGameStop();
    co_await RealSeconds(StopSeconds);
    ReleaseUnusedMemory();
    Battle().InitGame(false);
    co_await RealSeconds(SettleSeconds);
    Frame().SetGameFade(1, 0, FadeInSeconds);
    AppData().RefreshRemoteConfig();
    SetActive(false);
}

void Ctr_ResumeLoad::BtnClick_Tip() {
    // After the last tip the first comes round again.
    ShowTip((NowTipIdx + 1) % TipCount);
}

void Ctr_ResumeLoad::ShowTip(int index) {
    NowTipIdx = index;
    lbl_Info->SetPlainText(Strs_Tip_Kor.at(index));
}
