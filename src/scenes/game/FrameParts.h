// The pieces that the in-game frame is built from, each wiring its share of the frame's fields. The frame's builder
// calls them in drawing order: what is built later draws above.
#pragma once

class InGameMgr;
class InGameUiMgr;
class Object;

// The canvas height of the bands at the bottom of the safe area, from the bottom up.
namespace FrameBands {
inline constexpr float MenuTabs = 160;
inline constexpr float MenuPanel = 615;
inline constexpr float SkillBar = 165;
// Where the battle's own space begins: the mage's bars and the quest bar stand on it.
inline constexpr float BattleFloor = MenuTabs + MenuPanel + SkillBar;
}  // namespace FrameBands

// Enemy bars, which hang over their fighters, and the damage and evasion numbers, which keep inside `room`.
void BuildBattlePools(Object& canvas, InGameUiMgr& ui, const Object& room);
// Currencies, the stage panel with its gauges and boss button, and the buttons down both sides.
void BuildTopBar(Object& safeArea, InGameUiMgr& ui);
// The side buttons whose notices belong to windows that are built later.
struct SideButtonParts {
    Object *mission = nullptr, *book = nullptr, *tower = nullptr;
};
SideButtonParts BuildSideButtons(Object& safeArea, InGameUiMgr& ui);
// Once the windows stand, they take over the notices and locks of their buttons.
void MarkSideButtons(const SideButtonParts& buttons, InGameUiMgr& ui);
// The mage's bars, the quest bar, the speech bubble and the battle-power notice.
void BuildBattleHud(Object& safeArea, InGameUiMgr& ui);
void BuildSkillBar(Object& safeArea, InGameUiMgr& ui);
// The five menu panels and the tabs under them, and later, once the popup root stands, the screens in the panels.
void BuildMenus(Object& safeArea, InGameUiMgr& ui);
void BuildMenuScreens(InGameUiMgr& ui);
// The game mode's banner, the boss warning and the result banners, which hide themselves.
void BuildNotices(Object& safeArea, InGameUiMgr& ui);
// The toast, which hides itself too. Built over the popups, since many a toast answers a tap in one.
void BuildToasts(Object& safeArea, InGameUiMgr& ui);
// The battle's drops, which fly from the field to their counters under the popups.
void BuildDropPools(Object& canvas, InGameUiMgr& ui);
// The icons that a claimed reward sends to its counter. Built over the popups, since most rewards are claimed in one.
void BuildFlyInPools(Object& canvas, InGameUiMgr& ui);
// The popup root with every popup of the frame, and the screens that cover it all.
void BuildPopups(Object& safeArea, InGameUiMgr& ui);
void BuildCovers(Object& canvas, InGameUiMgr& ui, InGameMgr& battle);
