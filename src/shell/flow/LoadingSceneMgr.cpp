/*
 * Shows the version and a tip, then runs the checks as one task, with the game scene loaded last.
 * The tip button works alongside and shares only the tip index with it.
 */
#include "shell/flow/LoadingSceneMgr.h"

#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/flow/Tips.h"
#include "shell/flow/VersionText.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

void LoadingSceneMgr::OnFirstRun() {
    // Started here directly, as a developer may: the start-up has yet to run.
    if (!Device::Current().IsMobile() && !Tables().LoadComplete) {
        Engine::Current().LoadScene(AppDefines::constSceneName::Logo);
    }
    lbl_ver->SetText(VersionText());
    StartTask("CheckLoadGame", CheckLoadGame());
}

// The game's speed starts from 1 with the scene (`GameSpeed`).
Task LoadingSceneMgr::CheckLoadGame() {
    ShowTip(RandomInt(0, TipCount));
    co_await Seconds(1);
    ReleaseUnusedMemory();
    co_await NextFrame();
    AppData().RefreshRemoteConfig();
    // The refresh is not awaited, so this fixed wait is the time it gets before the checks go on.
    co_await Seconds(3);
    co_await AppData().RT_ConfirmDevice();
    // A required update holds the player here for as long as the flag is set.
    co_await While([] { return AppData().mustUpdate; });
    Engine::Current().LoadScene(AppDefines::constSceneName::Game);
}

void LoadingSceneMgr::BtnClick_Tip() {
    // Wraps around: with eight tips, index 7 is followed by 0.
    ShowTip((NowTipIdx + 1) % TipCount);
}

void LoadingSceneMgr::ShowTip(int index) {
    NowTipIdx = index;
    lbl_Info->SetPlainText(Localize(Strs_Tip_Kor[index]));
}
