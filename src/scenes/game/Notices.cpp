// What the battle announces: toasts, the boss's warning and the banners at the end of a fight. Each hides itself
// after a while, and starts afresh when shown again.
#include "battle/BossAlertCtr.h"
#include "battle/InGameUiMgr.h"
#include "scenes/game/FrameParts.h"
#include "scenes/kit/Kit.h"

namespace {

// In the upper half of the battle, clear of the stage panel and the side buttons.
constexpr float BannerFromTop = 520;

Object& Banner(Object& area, std::string name, Color band, float seconds) {
    Object& banner = kit::Picture(area, std::move(name), TopBand(150).At(0, -BannerFromTop), "ui/band", band)->Owner();
    return *kit::Hidden(kit::HideAfter(kit::PopIn(banner, 1.3f, 0.3f), seconds));
}

::Label* BannerText(Object& banner, std::string name, std::string_view text, Color color) {
    return kit::Label(banner, std::move(name), Fill(60, 10), theme::Banner.Sized(76).Colored(color).OneLine(), text);
}

// The banner of the game mode that a fight begins in.
void BuildModeBanner(Object& area, InGameUiMgr& ui) {
    Object& mode = kit::Picture(area, "Pan_ToastGameMode", TopBand(120).At(0, -BannerFromTop - 150), "ui/band",
                                theme::Selection.WithAlpha(0.85f))
                       ->Owner();
    ui.lbl_toastGameMode = kit::Label(mode, "lbl_toastGameMode", Fill(60, 8), theme::Title.Sized(56).OneLine());
    ui.Pan_ToastGameMode = kit::Hidden(kit::HideAfter(kit::SlideIn(mode, {-300, 0}, 0.3f), 2));
}

void BuildBossAlert(Object& area, InGameUiMgr& ui) {
    Object& alert = Banner(area, "Pan_BossAlert", theme::Notice.WithAlpha(0.85f), 2);
    kit::Blink(alert, 0.55f, 0.5f);
    kit::Icon(alert, "icons/ui/warning", Left(100, 100).At(50, 0));
    kit::Icon(alert, "icons/ui/warning", Right(100, 100).At(-50, 0));
    kit::Text(alert, "BOSS", Fill(170, 6, 170, 56), theme::Banner.Sized(72).OneLine());
    auto& boss = alert.Add<BossAlertCtr>();
    boss.lbl_Stage = kit::Label(alert, "lbl_Stage", BottomBand(46, 170).At(0, 8), theme::Caption.Sized(32).OneLine());
    ui.Pan_BossAlert = &alert;
}

void BuildResults(Object& area, InGameUiMgr& ui) {
    ui.Pan_TimeOver = &Banner(area, "Pan_TimeOver", theme::Ink.WithAlpha(0.85f), 2);
    BannerText(*ui.Pan_TimeOver, "Text", "시간 초과", theme::Loss);
    ui.Pan_DiePlayer = &Banner(area, "Pan_DiePlayer", theme::Ink.WithAlpha(0.85f), 2);
    BannerText(*ui.Pan_DiePlayer, "Text", "패배", theme::Loss);
    ui.Pan_ClearStage = &Banner(area, "Pan_ClearStage", theme::Ink.WithAlpha(0.85f), 2);
    kit::Shine(*ui.Pan_ClearStage, Center(420, 420));
    ui.lbl_stageClear = BannerText(*ui.Pan_ClearStage, "lbl_stageClear", {}, theme::Gold);
}

}  // namespace

void BuildToasts(Object& area, InGameUiMgr& ui) {
    Object& toast = kit::Plate(area, "Pan_Toast", Bottom(900, 100).At(0, FrameBands::BattleFloor + 170));
    ui.lbl_toast = kit::Label(toast, "lbl_toast", Fill(28, 8), theme::Body.Sized(34));
    ui.Pan_Toast = kit::Hidden(kit::HideAfter(kit::PopIn(toast, 0.9f), 1.8f));
}

void BuildNotices(Object& area, InGameUiMgr& ui) {
    BuildModeBanner(area, ui);
    BuildBossAlert(area, ui);
    BuildResults(area, ui);
}
