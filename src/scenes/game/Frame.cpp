#include "scenes/game/Frame.h"

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "scenes/game/Dialogs.h"
#include "scenes/game/FrameParts.h"
#include "scenes/game/ProgressScreens.h"
#include "scenes/game/Settings.h"
#include "scenes/kit/Kit.h"
#include "shell/camera/SafetyAreaRoot.h"

namespace {

void ChooseSounds(InGameUiMgr& ui) {
    ui.snd_click_default = "click";
    ui.snd_skill = "skill_cast";
    ui.snd_comment = "shout";
    ui.snd_clear = "stage_clear";
    ui.snd_die = "mage_down";
    ui.snd_timeout = "time_over";
}

// Everything but the fade and the pools keeps to the part of the screen that no notch or gesture bar covers.
Object& SafeArea(Object& canvas) {
    Object& area = kit::Group(canvas, "SafeArea");
    area.Add<SafetyAreaRoot>();
    return area;
}

// The open sky of the battle, clear of the stage panel above and the buttons down both sides: what follows a fighter
// there stays readable when the fighter stands at the screen's edge or towers over the frame.
const Object& BattleRoom(Object& canvas) {
    constexpr float Sides = 150, UnderStagePanel = 270;
    return kit::Group(SafeArea(canvas), "BattleRoom", Fill(Sides, UnderStagePanel, Sides, FrameBands::BattleFloor));
}

}  // namespace

void BuildFrame(Object& root, InGameMgr& battle) {
    Object& canvas = Canvas::Create(root, "Canvas_InGame");
    auto& ui = canvas.Add<InGameUiMgr>();
    battle.GameUiMgr = &ui;
    ChooseSounds(ui);

    BuildBattlePools(canvas, ui, BattleRoom(canvas));
    Object& hud = SafeArea(canvas);
    BuildBattleHud(hud, ui);
    BuildTopBar(hud, ui);
    const SideButtonParts sideButtons = BuildSideButtons(hud, ui);
    BuildSkillBar(hud, ui);
    BuildMenus(hud, ui);
    BuildNotices(hud, ui);
    BuildDropPools(canvas, ui);

    Object& popups = SafeArea(canvas);
    BuildPopups(popups, ui);
    ui.BlessCtr = &BuildBlessPopup(*ui.TR_RootPopup);
    BuildMenuScreens(ui);
    // Its scripts frame controls of the menus and their popups.
    ui.TutoCtr = &BuildTutorials(*ui.TR_RootPopup, ui);
    MarkSideButtons(sideButtons, ui);
    BuildToasts(popups, ui);
    // Its log reads over the popups; its version plate, which opens it, keeps under them.
    BuildOperatorPanel(popups, ui, BottomLeft(200, 36).At(392, FrameBands::BattleFloor + 16), &hud);
    BuildFlyInPools(canvas, ui);
    BuildCovers(canvas, ui, battle);
    ui.DialogCtr = &BuildGameDialog(canvas);
}
