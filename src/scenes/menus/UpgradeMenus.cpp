/*
 * Builds the object trees of the skill menu and the soul menu and wires them to their controllers.
 * Each of the two builders makes the screen first, then the detail popup, then a template for list
 * cells that holds a reference to that popup, and last the popup for choosing a slot. Controllers
 * reach their widgets through the pointers set here. Clicks go the other way, through lambdas that
 * hold references to the controllers, so a controller must live as long as the widgets that call
 * it.
 */
#include "scenes/menus/UpgradeMenus.h"

#include <functional>

#include "battle/Ctr_BtnSkill.h"
#include "playerdata/PlayerSetup.h"
#include "scenes/kit/Kit.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopSelectSkill.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Hue;

// The card in CellTemplate and the grid in BuildScreen both take this size, so a change here keeps
// the cells and their places in the grid alike.
constexpr Vec2 CellSize{190, 226};

std::vector<Color> GradeColors() {
    return {theme::Grades.begin(), theme::Grades.end()};
}

// A burst of light that plays each time it is shown, and hides itself.
Object* LevelUpEffect(kit::Node parent) {
    Object& shine = kit::Shine(parent, Fill(-30), theme::Gold);
    kit::PopIn(shine, 0.4f, 0.25f);
    // The 0.7 seconds run on the real clock, so a stop of game time does not leave the burst on
    // the screen.
    kit::HideAfter(shine, 0.7f, kit::Clock::Real);
    return kit::Hidden(shine);
}

// One cell of the list: the item in its grade's frame, its level, and its copies toward the next level.
template <class Row>
Template CellTemplate(std::string prefix, Ctr_PopSelectCopies& popup) {
    // The lambda is stored in the menu and outlives this call, so it captures the prefix by value.
    // The popup is captured by reference and must outlive the template.
    return [prefix, &popup](Object& parent) -> Object& {
        Object& card = kit::Card(parent, "Item", Center(CellSize.x, CellSize.y));
        auto& row = card.Add<Row>();
        const auto cell = kit::ItemCell(card, "Cell", Top(150, 150).At(0, -12), prefix, "lbl_lv");
        row.TR_GradeRoot = cell.frame;
        row.TR_IconRoot = cell.icon;
        row.lbl_lv = cell.label;
        row.Obj_Equiped = kit::Hidden(kit::Icon(cell, "icons/ui/check", TopLeft(48, 48).At(2, -2)));
        // The test is made at compile time, so Ctr_ItemSkill needs no Obj_NotiUp field for its own
        // version of the template to build.
        if constexpr (std::is_same_v<Row, Ctr_ItemSoul>) {
            row.Obj_NotiUp = kit::Hidden(kit::Icon(cell, "icons/ui/arrow_up", TopRight(48, 48).At(-2, -34)));
        }
        row.Obj_LevelUp = LevelUpEffect(cell);
        row.Obj_Locked = kit::LockCover(cell, "Obj_Locked").object;
        const auto gauge = kit::Gauge(card, "Gauge", Bottom(170, 40).At(0, 14), kit::BarHue::Green, "lbl_gauge");
        row.img_gauge = gauge.bar;
        row.lbl_gauge = gauge.label;
        row.Obj_NotiLvUp = kit::Dot(card, "Obj_NotiLvUp");
        row.PopSelectCtr = &popup;
        kit::OnClick(card, "BtnClick", [&row] { row.BtnClick(); });
        return card;
    };
}

// The menu's own object under the panel, with the bar above the list: what sets the two menus apart goes on its
// left, the shop and upgrade-all on its right.
template <class Menu>
Menu& BuildScreen(Object& panel, std::string name, float barHeight) {
    Object& screen = kit::Group(panel, std::move(name));
    auto& menu = screen.Add<Menu>();
    Object& bar = kit::Group(screen, "Bar", TopBand(barHeight, 26).At(0, -14));
    // A bar over 120 high puts its two buttons one above the other. The soul menu passes 148, so
    // each button is (148 - 8) / 2 = 70 high with a gap of 8. The skill menu passes 90 and gets
    // two buttons of 90 side by side, 270 + 16 + 270 = 556 wide in a row of 560.
    const bool stacked = barHeight > 120;
    const float buttonHeight = stacked ? (barHeight - 8) / 2 : barHeight;
    Object& buttons = stacked ? kit::Column(bar, "Buttons", Right(270, barHeight), 8, Align::Center)
                              : kit::Row(bar, "Buttons", Right(560, barHeight), 16, Align::End);
    kit::Button(buttons, "Btn_Shop", Center(270, buttonHeight), Hue::Violet, "소환하러 가기")
        .OnClick("BtnClick_GotoShop", [&menu] { menu.BtnClick_GotoShop(); });
    const auto all = kit::Button(buttons, "Btn_UpgradeAll", Center(270, buttonHeight), Hue::Gold, "모두 강화")
                         .OnClick("BtnClick_UpgradeAll", [&menu] { menu.BtnClick_UpgradeAll(); });
    menu.Obj_NotiAllUp = kit::Dot(all, "Obj_NotiAllUp");
    // The bar starts 14 below the top, so a list that begins at the bar's height plus 28 leaves 14
    // between them: a bar of 90 ends at 104 and its list begins at 118.
    menu.scrollView = kit::ScrollGrid(screen, "List", Fill(26, barHeight + 28, 26, 0), CellSize, 12, 5);
    return menu;
}

// Finds the bar by the name that BuildScreen gives it, so the two strings must stay the same; the
// result is dereferenced at once.
Object& BarOf(const Ctr_CopiesMenu& menu) {
    return *menu.Owner().FindChild("Bar");
}

// The detail popup: what skills and souls share. Each adds its own stat lines to `stats` and its grade's looks.
template <class Popup>
struct Detail {
    // These point into the popup's own object tree. The struct just hands them from BuildDetail to
    // the skill or soul builder and can be dropped after that.
    Popup* popup = nullptr;
    Object* head = nullptr;
    Object* names = nullptr;
    Object* stats = nullptr;
    kit::CellParts cell;
};

// Fills the fields that both popup classes share, so a class used as Popup must have each field
// named here. The rest is left to the caller: skills take the cell's frame as their grade root,
// while souls add a glow, grade names and a type line.
template <class Popup>
Detail<Popup> BuildDetail(Object& popups, std::string_view title, const std::string& prefix, Ctr_CopiesMenu& menu) {
    const auto frame = kit::Popup(popups, "Pan_PopSelectInfo", {900, 1060}, title);
    auto& detail = frame.object->Add<Popup>();
    frame.OnClose("ClosePopup", [&detail] { detail.ClosePopup(); });
    detail.menu = &menu;
    Object& column = kit::Column(frame.body, "Column", Fill(), 18);

    Detail<Popup> parts{&detail, &kit::Group(column, "Head", Wide(230))};
    // The same cell goes into a local name and into the returned parts. It is 230 wide and the
    // names begin at 256, which leaves 26 between them.
    const auto cell = parts.cell = kit::ItemCell(*parts.head, "Cell", Left(230, 230), prefix);
    detail.TR_IconRoot = cell.icon;
    detail.Obj_LevelUp = LevelUpEffect(cell);
    detail.Obj_Locked = kit::LockCover(cell, "Obj_Locked").object;
    // Level with the middle of the picture, however many lines a kind adds.
    parts.names = &kit::Column(*parts.head, "Names", Fill(256, 6, 0, 6), 8, Align::Center);
    detail.lbl_lv = kit::Label(*parts.names, "lbl_lv", Wide(64), theme::Heading.Left());
    detail.lbl_lvGradeup = kit::Label(*parts.names, "lbl_lvGradeup", Wide(44), theme::Level.Left());

    const auto gauge = kit::Gauge(column, "Gauge", Wide(52), kit::BarHue::Green, "lbl_gauge");
    detail.img_gauge = gauge.bar;
    detail.lbl_gauge = gauge.label;
    // The pointer handed back is the column inside the well, not the well itself, so lines added
    // by the caller are stacked with a gap of 14.
    parts.stats = &kit::Column(kit::Well(column, "Stats", Wide(300)), "Lines", Fill(28, 24), 14);

    kit::SectionTitle(column, "보유효과", Wide(50));
    detail.lbl_got = kit::Label(column, "lbl_got", Wide(56), theme::Body.Colored(theme::Gain));

    Object& buttons = kit::EvenRow(column, "Buttons", Wide(110), 24);
    const auto levelUp =
        kit::Button(buttons, "Btn_LvUp", Tall(), Hue::Green, "레벨업").OnClick("BtnClick_LvUp", [&detail] {
            detail.BtnClick_LvUp();
        });
    detail.Obj_NotiUp = kit::Dot(levelUp, "Obj_NotiUp");
    detail.btn_Equip = kit::Button(buttons, "Btn_Equip", Tall(), Hue::Violet, "장착하기")
                           .OnClick("BtnClick_Equip", [&detail] { detail.BtnClick_Equip(); })
                           .button;
    return parts;
}

::Label* StatLine(Object& stats, std::string name, float height = 60) {
    return kit::Label(stats, std::move(name), Wide(height), theme::Body.Left());
}

// The slot-choice popup: `count` widgets, one per slot, made by `slotAt`, with a pointer at each open one.
template <class Popup>
Popup& BuildEquipPopup(Object& popups, Ctr_CopiesMenu& menu, int count,
                       const std::function<Object&(Object&, Popup&)>& slotAt) {
    const auto frame = kit::Popup(popups, "Pan_SelectEquipSlot", {980, 440}, "장착할 슬롯 선택");
    auto& choice = frame.object->Add<Popup>();
    frame.OnClose("ClosePopup", [&choice] { choice.ClosePopup(); });
    choice.menu = &menu;
    // The slots stand high enough for the fingers to point from below, clear of a skill's MP figure.
    Object& row = kit::Row(frame.body, "Slots", Fill(0, 0, 0, 90), 12);
    // Each turn must add one entry to the popup's list_slot, which slotAt does, and one finger.
    // Both lists then run in slot order, so entry 2 of either belongs to the widget that calls
    // SelectSlot(2).
    for (int slot = 0; slot < count; ++slot) {
        Object& widget = slotAt(row, choice);
        kit::OnClick(widget, FillText("SelectSlot({0})", slot), [&choice, slot] { choice.SelectSlot(slot); });
        choice.Obj_Fingers.push_back(kit::Finger(widget, "Obj_Finger", Bottom(0, 0).At(0, -10)));
    }
    return choice;
}

// Skills

// A skill button as the battle's skill bar shows it, for the slot-choice popup.
Ctr_BtnSkill& BuildSkillSlot(Object& parent) {
    const auto cell = kit::ItemCell(parent, "Slot", Center(132, 132), "icons/skill/");
    auto& button = cell.object->Add<Ctr_BtnSkill>();
    button.TR_IconRoot = cell.icon;
    button.Obj_PanIconRoot = &cell.icon->Owner();
    button.Obj_Ptc = &kit::Group(cell, "Obj_Ptc");
    button.lbl_MP = kit::Label(cell, "lbl_MP", BottomRight(80, 36).At(-8, 6), theme::Caption.Colored(theme::Mana));
    // Going over the addresses of the two fields gives each its own picture. Both start with a
    // fill of 0, so the dim cover is not seen at first.
    for (Image** gauge : {&button.img_gauge, &button.img_gaugeGlobal}) {
        *gauge = kit::Picture(cell, "img_gauge", Fill(3), "ui/cooldown", theme::Dim);
        (*gauge)->fillMode = Image::FillMode::CounterClockwise;
        (*gauge)->fill = 0;
    }
    button.Obj_Locked = kit::LockCover(cell, "Obj_Locked").object;
    button.Obj_Noti = kit::Dot(cell, "Obj_Noti");
    return button;
}

Ctr_PopSelectSkill& BuildSkillDetail(Object& popups, Ctr_SkillMenu& menu) {
    const auto parts = BuildDetail<Ctr_PopSelectSkill>(popups, "스킬 정보", "icons/skill/", menu);
    Ctr_PopSelectSkill& detail = *parts.popup;
    detail.TR_GradeRoot = parts.cell.frame;
    detail.lbl_skill = StatLine(*parts.stats, "lbl_skill", 110);
    detail.lbl_mana = StatLine(*parts.stats, "lbl_mana");
    detail.lbl_time = StatLine(*parts.stats, "lbl_time");
    return detail;
}

// Souls

// A soul slot: the portrait on its grade's colour, a remove button, and taps that show the soul.
Ctr_SlotSoul& BuildSoulSlot(Object& parent, Ctr_PopSelectCopies& detail) {
    // No click is added here, because the two users differ: the menu's bar gives its slots the
    // info click and the remove button, and the slot-choice popup gives its own slots SelectSlot.
    Object& well = kit::Well(parent, "Slot", Center(140, 140));
    auto& slot = well.Add<Ctr_SlotSoul>();
    slot.PopSelectCtr = &detail;
    slot.colors_grade = GradeColors();
    // The glow, the portrait and, in the menu's bar, the remove button are children of this group,
    // so hiding it hides them together. The lock cover and the dot hang on the well and do not
    // depend on it.
    slot.Obj_PanIconRoot = &kit::Group(well, "Obj_PanIconRoot");
    slot.img_Soul = kit::Glow(*slot.Obj_PanIconRoot, Fill(-4), theme::Muted);
    slot.TR_IconRoot = kit::Icons(*slot.Obj_PanIconRoot, "TR_IconRoot", Fill(12), "portraits/");
    slot.Obj_Locked = kit::LockCover(well, "Obj_Locked").object;
    slot.Obj_Noti = kit::Dot(well, "Obj_Noti");
    return slot;
}

Ctr_PopSelectSoul& BuildSoulDetail(Object& popups, Ctr_MonsterMenu& menu) {
    const auto parts = BuildDetail<Ctr_PopSelectSoul>(popups, "정수 정보", "portraits/", menu);
    Ctr_PopSelectSoul& detail = *parts.popup;
    detail.colors_grade = GradeColors();
    Object& cell = *parts.cell.object;
    detail.img_soul = kit::Glow(cell, Fill(-10), theme::Muted);
    // ItemCell has already made the portrait, so the new glow is the last child and would cover
    // it; as the first child it is drawn before the portrait.
    detail.img_soul->Owner().SetSiblingIndex(0);  // behind the portrait
    Object& grades = kit::Group(*parts.names, "TR_GradeTextRoot", Wide(44));
    // Grades count from 1 and the name list from 0, so grade 1 reads entry 0. The list needs at
    // least kTopSoulGrade names, or at() throws. The texts fill the same rectangle, so they
    // overlap if more than one is shown.
    for (int grade = 1; grade <= kTopSoulGrade; ++grade) {
        const std::string& name = Common().list_gacha_grade_name.at(grade - 1);
        kit::Text(grades, name, Fill(), theme::Heading.Sized(32).Left().Colored(theme::GradeColor(grade)));
    }
    detail.TR_GradeTextRoot = &grades;
    detail.lbl_type = kit::Label(*parts.names, "lbl_type", Wide(44), theme::Small.Left());
    detail.lbl_atk = StatLine(*parts.stats, "lbl_atk");
    detail.lbl_speed = StatLine(*parts.stats, "lbl_speed");
    return detail;
}

}  // namespace

Ctr_SkillMenu& BuildSkillMenu(Object& panel, Object& popups, Object& menuTab) {
    auto& menu = BuildScreen<Ctr_SkillMenu>(panel, "Ctr_SkillMenu", 90);
    menu.Obj_NotiMenuSkill = kit::Dot(menuTab, "Obj_NotiMenuSkill");

    Object& tabs = kit::EvenRow(BarOf(menu), "Tabs", Left(430, 84), 10);
    menu.Tab_Group1 = kit::Tab(tabs, "Tab_Group1", Tall(), "그룹 1");
    // The handler counts groups from 0 while the field names count from 1, so Tab_Group1 passes 0
    // and Tab_Group2 passes 1.
    kit::OnClick(menu.Tab_Group1, "TabClick_Group(0)", [&menu] { menu.TabClick_Group(0); });
    menu.Tab_Group2 = kit::Tab(tabs, "Tab_Group2", Tall(), "그룹 2");
    kit::OnClick(menu.Tab_Group2, "TabClick_Group(1)", [&menu] { menu.TabClick_Group(1); });
    menu.Obj_LockGroup2 = kit::TabLock(menu.Tab_Group2, "Obj_LockGroup2", "그룹 2").object;

    auto& detail = BuildSkillDetail(popups, menu);
    menu.PopSelectCtr = &detail;
    menu.templateScrollItem = CellTemplate<Ctr_ItemSkill>("icons/skill/", detail);
    auto& choice = BuildEquipPopup<Ctr_PopEquipSkill>(popups, menu, kSkillSlots,
                                                      [](Object& row, Ctr_PopEquipSkill& popup) -> Object& {
                                                          Ctr_BtnSkill& button = BuildSkillSlot(row);
                                                          popup.list_slot.push_back(&button);
                                                          return button.Owner();
                                                      });
    menu.PopEquipCtr = &choice;
    return menu;
}

Ctr_MonsterMenu& BuildSoulMenu(Object& panel, Object& popups, Object& menuTab) {
    auto& menu = BuildScreen<Ctr_MonsterMenu>(panel, "Ctr_MonsterMenu", 148);
    menu.Obj_NotiMenuSoul = kit::Dot(menuTab, "Obj_NotiMenuSoul");

    auto& detail = BuildSoulDetail(popups, menu);
    menu.PopSelectCtr = &detail;
    menu.templateScrollItem = CellTemplate<Ctr_ItemSoul>("portraits/", detail);

    Object& slots = kit::Row(BarOf(menu), "Slots", Left(730, 148), 8, Align::Start);
    for (int index = 0; index < kSoulSlots; ++index) {
        Ctr_SlotSoul& slot = BuildSoulSlot(slots, detail);
        Object& widget = slot.Owner();
        // Replaces the 140 by 140 that BuildSoulSlot sets. The slots of the choice popup, built by
        // the same function, keep the larger size.
        widget.place.size = {112, 112};
        kit::OnClick(widget, "BtnClick_Info", [&slot] { slot.BtnClick_Info(); });
        // Only a filled slot offers it.
        // Below, since the dot of the slot beside it takes the corner above.
        kit::BareButton(*slot.Obj_PanIconRoot, "Btn_Remove", BottomLeft(44, 44).At(-8, -8), "icons/ui/close")
            .OnClick("BtnClick_Remove", [&slot] { slot.BtnClick_Remove(); });
        // Added in index order, and as many as the choice popup has, since both loops run to
        // kSoulSlots.
        menu.list_slot.push_back(&slot);
    }
    auto& choice = BuildEquipPopup<Ctr_PopEquipSoul>(popups, menu, kSoulSlots,
                                                     [&detail](Object& row, Ctr_PopEquipSoul& popup) -> Object& {
                                                         Ctr_SlotSoul& slot = BuildSoulSlot(row, detail);
                                                         popup.list_slot.push_back(&slot);
                                                         return slot.Owner();
                                                     });
    menu.PopEquipCtr = &choice;
    return menu;
}
