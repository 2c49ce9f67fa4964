// The popup root with the windows that the frame opens, and the screens that cover the whole game: the power-save
// screen, the resume screen, the loading veil and the touch marks.
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "scenes/game/ComebackScreens.h"
#include "scenes/game/FrameParts.h"
#include "scenes/game/ProgressScreens.h"
#include "scenes/game/RankPopups.h"
#include "scenes/game/Settings.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/TowerPopup.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_OfflineReward.h"
#include "screens/progression/Ctr_PopRank.h"
#include "screens/system/Ctr_PowerSaveMode.h"
#include "screens/system/Ctr_ResumeLoad.h"
#include "screens/system/Ctr_Setting.h"

namespace {

// How many touch marks BuildCovers makes in advance.
constexpr int TouchMarks = 6;

// The label is built without text; whoever opens the popup reaches it through the pointer kept in
// ui.
void BuildTowerGuide(Object& root, InGameUiMgr& ui) {
    const auto popup = kit::Popup(root, "Obj_PanPopTowerGuide", {860, 560}, "타워");
    popup.OnClose("BtnClick_Close");
    kit::Icon(popup.body, "icons/menu/tower", Top(150, 150).At(0, -10));
    ui.lbl_unloclTowerGuide = kit::Label(popup.body, "lbl_unloclTowerGuide", BottomBand(150, 20), theme::Heading);
    ui.Obj_PanPopTowerGuide = popup.object;
}

Object& Spinner(Object& parent, const Placement& place) {
    return kit::Spin(kit::Picture(parent, "Spinner", place, "ui/spinner"), -240);
}

// The veil is created without a name, so it is set by hand afterwards.
void BuildLoading(Object& canvas, InGameUiMgr& ui) {
    Object& veil = *kit::Hidden(kit::Veil(canvas));
    veil.name = "Pan_Loading";
    Spinner(veil, Center(140, 140));
    ui.Pan_Loading = &veil;
}

// The ring grows and fades at once. Halfway, at 0.175 seconds, share is 0.5, which gives a scale
// of 0.8 and an opacity of 0.5; at the end they are 1.2 and 0.
Object& MakeTouchMark(Object& parent) {
    Object& mark = kit::Group(parent, "TouchEff", Center(120, 120));
    kit::Picture(mark, "Ring", Fill(), "fx/ring", theme::Soft);
    kit::Animate(mark, [](float t) {
        // Capped at 1, or a late frame would push the opacity below zero.
        const float share = std::min(t / 0.35f, 1.f);
        return kit::Pose{.scale = Vec2(0.4f + 0.8f * share), .opacity = 1 - share};
    });
    // The time matches the animation's length: shorter would cut the fade off, longer would keep
    // an invisible mark active. It runs on the real clock, not the game's.
    return kit::HideAfter(mark, 0.35f, kit::Clock::Real);
}

}  // namespace

// Has to run before BuildMenuScreens, which dereferences TR_RootPopup to place its own popups.
void BuildPopups(Object& area, InGameUiMgr& ui) {
    Object& root = kit::Group(area, "TR_RootPopup");
    ui.TR_RootPopup = &root;
    ui.MissionCtr = &BuildMissionWindow(root);
    ui.BookCtr = &BuildBook(root);
    ui.TowerCtr = &BuildTowerPopup(root);
    // These builders return the behaviour, while ui keeps the object that carries it, hence
    // Owner().
    ui.Obj_PopRank = &BuildRankPopup(root).Owner();
    ui.Obj_PopSetting = &BuildSettingsPopup(root).Owner();
    ui.Pan_PopAttendance = &BuildAttendance(root).Owner();
    ui.Pan_PopOfflineReward = &BuildOfflineReward(root).Owner();
    BuildTowerGuide(root, ui);
    BuildGuide(root, ui);
}

// The power-save and resume screens stay children of the canvas itself, so that nothing under them is drawn.
void BuildCovers(Object& canvas, InGameUiMgr& ui, InGameMgr& battle) {
    ui.Obj_PauseUi = &BuildPowerSaveScreen(canvas).Owner();
    // The resume screen is handed to the battle, not to ui like the other covers.
    battle.Obj_PanResumeLoad = &BuildResumeLoad(canvas).Owner();
    ui.TR_TouchEff = &kit::Group(canvas, "TR_TouchEff");
    FillPool(*ui.TR_TouchEff, TouchMarks, MakeTouchMark);
    BuildLoading(canvas, ui);
}
