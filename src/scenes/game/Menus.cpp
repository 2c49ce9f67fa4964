// The bottom menu: five tabs, and over them the panel of the chosen one. Each panel carries its screen's behaviour;
// the screens' own rows and pages are built into these panels.
#include <array>

#include "battle/InGameUiMgr.h"
#include "scenes/game/FrameParts.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/DungeonMenu.h"
#include "scenes/menus/ShopMenu.h"
#include "scenes/menus/StatusMenu.h"
#include "scenes/menus/UpgradeMenus.h"
#include "screens/upgrade/Ctr_StatusMenu.h"

namespace {

struct MenuLook {
    const char *name, *sprite, *title;
};

// By tab index.
constexpr std::array<MenuLook, 5> Menus{{
    {"Pan_MenuStatus", "icons/menu/mage", "마법사"},
    {"Pan_MenuSkill", "icons/menu/skill", "스킬"},
    {"Pan_MenuMob", "icons/menu/monster", "몬스터"},
    {"Pan_MenuDungeon", "icons/menu/dungeon", "던전"},
    {"Pan_MenuShop", "icons/menu/shop", "상점"},
}};

Object& MenuPanel(Object& area, const MenuLook& look) {
    return kit::Sheet(area, look.name, BottomBand(FrameBands::MenuPanel).At(0, FrameBands::MenuTabs));
}

void BuildTabs(Object& area, InGameUiMgr& ui) {
    Object& bar = kit::Sheet(area, "MenuTabs", BottomBand(FrameBands::MenuTabs), theme::Night);
    // On down past the safe area, so that the battle never shows under a gesture bar.
    constexpr float UnderSafeArea = 400;
    kit::Sheet(bar, "Footing", BottomBand(UnderSafeArea).At(0, -UnderSafeArea), theme::Night);
    Object& row = kit::EvenRow(bar, "Tabs", Fill(), 0);
    for (int i = 0; i < std::ssize(Menus); ++i) {
        TabButton* tab = kit::MenuTab(row, "Tab", Tall(), Menus[i].sprite, Menus[i].title);
        kit::OnClick(tab, "OnClickMenuTab(" + std::to_string(i) + ")", [&ui, i] { ui.OnClickMenuTab(i); });
        ui.MenuTabs.push_back(tab);
    }
    const auto lock = [&ui](InGameUiMgr::MenuTab tab, std::string name) {
        return kit::MenuTabLock(ui.MenuTabs[tab], std::move(name), Menus[tab].title).object;
    };
    ui.Obj_LockMenuSkill = lock(InGameUiMgr::SkillTab, "Obj_LockMenuSkill");
    ui.Obj_LockMenuMob = lock(InGameUiMgr::SoulTab, "Obj_LockMenuMob");
    ui.Obj_LockMenuDungeon = lock(InGameUiMgr::DungeonTab, "Obj_LockMenuDungeon");
    ui.Obj_LockMenuShop = lock(InGameUiMgr::ShopTab, "Obj_LockMenuShop");
}

}  // namespace

void BuildMenus(Object& area, InGameUiMgr& ui) {
    for (const MenuLook& look : Menus) ui.Obj_PanMenus.push_back(&MenuPanel(area, look));
    BuildTabs(area, ui);
    // Filled with the dungeon menu: while a dungeon runs, its overlay covers the menus and the tabs.
    kit::Group(area, "DungeonGame", BottomBand(FrameBands::MenuTabs + FrameBands::MenuPanel));
}

void BuildMenuScreens(InGameUiMgr& ui) {
    Object& popups = *ui.TR_RootPopup;
    const auto panel = [&ui](InGameUiMgr::MenuTab tab) -> Object& { return *ui.Obj_PanMenus[tab]; };
    const auto tab = [&ui](InGameUiMgr::MenuTab tab) -> Object& { return ui.MenuTabs[tab]->Owner(); };
    ui.MenuUpgradeCtr = &BuildStatusMenu(panel(InGameUiMgr::StatusTab), popups);
    ui.MenuUpgradeCtr->Obj_NotiMenuStat = kit::Dot(tab(InGameUiMgr::StatusTab), "Obj_NotiMenuStat");
    ui.MenuSkillCtr = &BuildSkillMenu(panel(InGameUiMgr::SkillTab), popups, tab(InGameUiMgr::SkillTab));
    ui.MenuMobCtr = &BuildSoulMenu(panel(InGameUiMgr::SoulTab), popups, tab(InGameUiMgr::SoulTab));
    ui.MenuDunCtr = &BuildDungeonMenu(panel(InGameUiMgr::DungeonTab), popups);
    BuildDungeonOverlay(*ui.MenuDunCtr, *panel(InGameUiMgr::DungeonTab).Parent()->FindChild("DungeonGame"));
    ui.MenuShopCtr = &BuildShopMenu(panel(InGameUiMgr::ShopTab), popups);
}
