/*
 * Builds the objects of the status menu and stores those that its controllers work with in their
 * fields; showing, filling and switching them later is left to the controllers. BuildStatusMenu
 * adds the menu's controller first, then passes it to the builders, which fill its fields and give
 * the buttons handlers that hold a reference to it. The stat rows take another path: the menu gets
 * BuildStatRow as a template, and each call makes one row with a controller of its own. The tables
 * must be loaded before the build, because the reroll price is read on the way.
 */
#include "scenes/menus/StatusMenu.h"

#include "battle/InGameUiMgr.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/ArtifactLooks.h"
#include "screens/upgrade/Ctr_ItemAbility.h"
#include "screens/upgrade/Ctr_ItemStatus.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Hue;

constexpr int kAbilitySlots = 4;
// The tab row starts 16 below the panel's top and is 78 high, so it ends at 94 and 102 leaves a
// gap of 8. A taller tab row needs a larger value here.
constexpr float kBelowTabs = 102;
// The rows keep this far inside the list, which reaches the panel's sides: a held upgrade button swells with each
// step, and the list's edge would cut it.
constexpr float kListInset = 26;
// The gold button of a row, and the room that the texts beside it leave it.
const Placement kRowButton = Right(246, 112).At(-16, 0);
// The button takes 246 plus its inset of 16, so 262 from the right edge; 280 leaves the texts a
// gap of 18. A wider button needs a larger value.
constexpr float kRowTextRight = 280;

Object& BuildStatRow(Object& list) {
    Object& card = kit::Card(list, "Item_Status", Wide(140, kListInset, kListInset));
    auto& row = card.Add<Ctr_ItemStatus>();
    row.snd_up = "upgrade";
    // The well ends at 14 + 114 = 128. The texts start at 152 and the lock cover at 136, so a
    // wider well means moving both.
    row.img_icon = kit::Icons(kit::Well(card, "Well", Left(114, 114).At(14, 0)), "img_icon", Fill(10), "icons/stat/");

    Object& title = kit::Row(card, "Title", TopBand(48, 152, kRowTextRight).At(0, -12), 18, Align::Start);
    row.lbl_name = kit::RowLabel(title, "lbl_name", theme::Heading, {}, 420);
    row.lbl_lv = kit::RowLabel(title, "lbl_lv", theme::Level, {}, 200);
    row.lbl_detail =
        kit::Label(card, "lbl_detail", BottomBand(78, 152, kRowTextRight).At(0, 6), theme::Body.Sized(31).Left().Top());

    const auto buy = kit::PriceButton(card, "Obj_btnUp", kRowButton, "강화", "gold")
                         .OnHold(
                             "BtnClick", [&row] { row.BtnClick(); }, [&row] { row.BtnClickEnd(); });
    row.Obj_btnUp = buy.object;
    row.lbl_price = buy.price;
    row.img_up = kit::Highlight(buy, "img_up");

    // Sits in the same place as the price button, so the two must take turns. It starts hidden and
    // takes no clicks, being a mere sign that the stat is at its top.
    const auto atTop = kit::Button(card, "Obj_btnMax", kRowButton, Hue::Grey, "MAX");
    atTop.button->interactable = false;
    row.Obj_btnMax = kit::Hidden(atTop);

    // The stat's picture stays in sight, so that the lock says what it keeps.
    const auto lock = kit::LockCover(kit::Group(card, "Lock", Fill(136, 0, 0, 0)), "Obj_Locked", "lbl_lock");
    row.Obj_Locked = kit::Hidden(lock);
    row.lbl_lock = lock.label;
    return card;
}

Ctr_ItemAbility& BuildAbilitySlot(Object& column, int index) {
    Object& slot = kit::Group(column, "Item_Ability" + std::to_string(index), Wide(88));
    auto& item = slot.Add<Ctr_ItemAbility>();
    item.TR_RootGrade = kit::GradeFrame(slot, "TR_RootGrade", Fill(0, 0, 104, 0));
    item.lbl_ability = kit::Label(item.TR_RootGrade, "lbl_ability", Fill(24, 4), theme::Number.Sized(34));
    item.img_Change = kit::Picture(item.TR_RootGrade, "img_Change", Fill(4), "ui/round", Color::White);

    // The tab is ON while the slot is unlocked: Obj_ON carries the open lock and Obj_OFF the
    // closed one. Code that sets this tab must keep to that sense.
    TabButton* lock = kit::TwoLooks(slot, "Tab_Lock", Right(88, 88));
    kit::OnClick(lock, "BtnClick_Lock", [&item] { item.BtnClick_Lock(); });
    // A locked slot stands out: it is the one that the player chose to keep.
    kit::Icon(kit::Well(lock->Obj_ON, "Well", Fill()), "icons/ui/unlock", Fill(18))->color = theme::Muted;
    kit::Icon(kit::LitCard(lock->Obj_OFF, "Card", Fill()), "icons/ui/lock", Fill(14));
    item.Tab_Lock = lock;
    return item;
}

void BuildPageTabs(Object& panel, Ctr_StatusMenu& menu) {
    const kit::PageTabParts pages = kit::PageTabs(
        panel, 3, 80,
        {.tab = "Tab_AbilityGroup",
         .dot = "Obj_NotiAbility",
         .lock = "Obj_LockAbility",
         .handler = "TabClick_AbilityGroup",
         .inUse = "Tab_AbilityEquip",
         .inUseHandler = "TabClick_EquipAbilityGroup"},
        [&menu](int page) { menu.TabClick_AbilityGroup(page); }, [&menu] { menu.TabClick_EquipAbilityGroup(); });
    menu.Tab_AbilityGroup1 = pages.tabs[0];
    menu.Tab_AbilityGroup2 = pages.tabs[1];
    menu.Tab_AbilityGroup3 = pages.tabs[2];
    menu.Obj_NotiAbility1 = pages.dots[0];
    menu.Obj_NotiAbility2 = pages.dots[1];
    menu.Obj_NotiAbility3 = pages.dots[2];
    // The first page has no lock, so the locks run one behind the tabs: locks[0] belongs to page 2
    // and locks[1] to page 3.
    menu.Obj_LockAbility2 = pages.locks[0];
    menu.Obj_LockAbility3 = pages.locks[1];
    menu.Tab_AbilityEquip = pages.inUse;
}

Object& BuildAbilityPanel(Object& parent, Ctr_StatusMenu& menu) {
    Object& panel = kit::Group(parent, "Obj_PanAbility", Fill(26, kBelowTabs, 26, 14));
    BuildPageTabs(panel, menu);

    // The 300 kept free on the right holds the stone pill and the reroll button, both 280 wide,
    // with a gap of 20.
    Object& slots = kit::Column(panel, "Slots", Fill(0, 96, 300, 0), 12);
    // Pushed in order, so the position in AbilityCtrs equals the number in the slot's name.
    for (int i = 0; i < kAbilitySlots; ++i) menu.AbilityCtrs.push_back(&BuildAbilitySlot(slots, i));

    menu.lbl_Stone = kit::CurrencyPill(panel, "lbl_Stone", TopRight(280, 68).At(0, -110), "stone").label;
    // The frame is looked up on the click and not during the build, so its dialog controller need
    // not exist yet when this panel is made.
    kit::BareButton(panel, "BtnClick_AbilityRate", TopRight(84, 84).At(-4, -196), "icons/ui/info")
        .OnClick("BtnClick_AbilityRate", [] { Frame().DialogCtr->ShowAbilityRate(); });
    const auto reroll =
        kit::PriceButton(panel, "Obj_btnChangeAbility", BottomRight(280, 150).At(0, 40), "변경", "stone")
            .OnHold(
                "BtnClick_GachaAbility", [&menu] { menu.BtnClick_GachaAbility(); },
                [&menu] { menu.BtnClickEndAbility(); });
    // Written once, at build time; nothing in this builder refreshes it.
    reroll.price->SetText(FillText("{0}", Common().ability_pay));
    menu.Obj_btnChangeAbility = reroll.object;
    menu.Obj_ChangeOnAbility = kit::Highlight(reroll, "Obj_ChangeOnAbility");
    menu.snd_change_ability = "reroll";
    return panel;
}

TabButton* MenuTab(Object& tabs, std::string name, std::string_view text, std::string handler,
                   std::function<void()> action) {
    TabButton* tab = kit::Tab(tabs, std::move(name), Tall(), text);
    kit::OnClick(tab, std::move(handler), std::move(action));
    return tab;
}

void BuildTabs(Object& panel, Ctr_StatusMenu& menu) {
    Object& tabs = kit::EvenRow(panel, "Tabs", TopLeft(610, 78).At(26, -16), 8);
    menu.Tab_Upgrade = MenuTab(tabs, "Tab_Upgrade", "강화", "OnClickTab_Status", [&menu] { menu.OnClickTab_Status(); });
    menu.Tab_Ability =
        MenuTab(tabs, "Tab_Ability", "특성", "OnClickTab_Ability", [&menu] { menu.OnClickTab_Ability(); });
    menu.Tab_Artifact =
        MenuTab(tabs, "Tab_Artifact", "아티팩트", "OnClickTab_Artifact", [&menu] { menu.OnClickTab_Artifact(); });
    // Locks and dots are children of the tabs, so the three tabs must be made first. The upgrade
    // tab gets neither.
    menu.Obj_LockAbility = kit::TabLock(menu.Tab_Ability, "Obj_LockAbility", "특성").object;
    menu.Obj_LockArtifact = kit::TabLock(menu.Tab_Artifact, "Obj_LockArtifact", "아티팩트").object;
    menu.Obj_NotiAbility = kit::Dot(menu.Tab_Ability, "Obj_NotiAbility");
    menu.Obj_NotiArtifact = kit::Dot(menu.Tab_Artifact, "Obj_NotiArtifact");

    // Centred on the tabs' height: 23 + 64 / 2 = 55 here, and 16 + 78 / 2 = 55 there.
    Object& power = kit::Row(panel, "Power", TopRight(400, 64).At(-26, -23), 10, Align::End);
    kit::Icon(power, "icons/stat/atk", Center(54, 54));
    kit::RowLabel(power, "Caption", theme::Heading.Sized(34).Colored(theme::Gold), "전투력", 200);
    menu.lbl_BattlePower = kit::RowLabel(power, "lbl_BattlePower", theme::Heading.Sized(38).Colored(theme::Gold));
}

}  // namespace

Ctr_StatusMenu& BuildStatusMenu(Object& panel, Object& popups) {
    auto& menu = panel.Add<Ctr_StatusMenu>();
    BuildTabs(panel, menu);
    menu.Obj_PanUpgrade = &kit::Group(panel, "Obj_PanUpgrade", Fill(0, kBelowTabs, 0, 0));
    menu.scrollView = kit::ScrollList(menu.Obj_PanUpgrade, "List", Fill());
    // Hands over the function itself; no row is made on this line.
    menu.templateScrollItem = BuildStatRow;
    // Both other pages start hidden, which leaves the upgrade page in sight. The pages share the
    // area below the tabs, so one must be hidden when another is shown.
    menu.Obj_PanAbility = kit::Hidden(BuildAbilityPanel(panel, menu));
    menu.Obj_PanArtifact = kit::Hidden(BuildArtifactPanel(panel, menu));
    BuildArtifactPopups(popups, menu);
    return menu;
}
