// The tower popup. Each floor fills the body below the floor tabs: a large picture of what is raised on top, its
// figures in the middle and the buttons that raise it at the bottom.
#include "scenes/menus/TowerPopup.h"

#include "scenes/kit/Kit.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_TowerOrb.h"
#include "screens/upgrade/Ctr_TowerRobe.h"
#include "screens/upgrade/Ctr_TowerStaff.h"
#include "screens/upgrade/TowerRules.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Hue;

constexpr Vec2 kWindow{980, 1500};
// The floor tabs are 88 high, so each floor starts 16 below them.
constexpr float kBelowTabs = 104;
// The highest orb grade, itself included: with the empty slot's 0 it makes eight marks. Each grade
// up to it needs an icon of its own number.
constexpr int kTopGrade = 7;
const Color kOrbLight = Color::Hex(0x8fd0ff);

// Pops in and hides itself: the flash of a craft, a level or a result.
Object* Flash(Object& object, float seconds) {
    // Each call passes the same object on, so the caller gets the object it gave, now hidden. It
    // has to be shown for the flash to be seen; the time until it hides again is counted on the
    // real clock.
    return kit::Hidden(kit::HideAfter(kit::PopIn(object, 0.5f, 0.25f), seconds, kit::Clock::Real));
}

// All floors fill the same area and start hidden, so whoever shows one must hide the others. The
// returned object also carries the floor's controller.
Object& Floor(Object& body, std::string name) {
    return *kit::Hidden(kit::Group(body, std::move(name), Fill(0, kBelowTabs, 0, 0)));
}

// The orb floor

void BuildOrbSlotTabs(Object& floor, Ctr_TowerOrb& orb) {
    // The lines below take exactly three tabs, three dots and two locks, one field each. A change
    // of OrbSlots therefore needs matching fields here and in the controller.
    const kit::PageTabParts slots = kit::PageTabs(
        floor, tower::OrbSlots, 84,
        {.tab = "Tab_Orb",
         .dot = "Obj_NotiTab",
         .lock = "Obj_LockSlot",
         .handler = "TabClick_OrbSlot",
         .inUse = "Tab_OrbEquip",
         .inUseHandler = "TabClick_EquipOrbSlot"},
        [&orb](int slot) { orb.TabClick_OrbSlot(slot); }, [&orb] { orb.TabClick_EquipOrbSlot(); });
    orb.Tab_Orb1 = slots.tabs[0];
    orb.Tab_Orb2 = slots.tabs[1];
    orb.Tab_Orb3 = slots.tabs[2];
    orb.Obj_NotiTab1 = slots.dots[0];
    orb.Obj_NotiTab2 = slots.dots[1];
    orb.Obj_NotiTab3 = slots.dots[2];
    // Slot 1 has no lock, so locks[0] is that of slot 2.
    orb.Obj_LockSlot2 = slots.locks[0];
    orb.Obj_LockSlot3 = slots.locks[1];
    orb.Tab_OrbEquip = slots.inUse;
}

// One mark a grade, 0 for the empty slot: the orb of that grade in its light.
void BuildOrbMarks(Object& stage, Ctr_TowerOrb& orb) {
    // Both lists are filled once a round, starting from 0, so the grade itself is the index into
    // Obj_OrbEffGrade and Color_Grade. Skipping a grade would shift the ones after it.
    for (int grade = 0; grade <= kTopGrade; ++grade) {
        const Color light = grade == 0 ? theme::Muted : theme::GradeColor(grade);
        Object& mark = *kit::Hidden(kit::Group(stage, "Obj_OrbEffGrade" + std::to_string(grade), Fill()));
        if (grade > 0) kit::Shine(mark, Center(460, 460), light);
        // Grade 3 loads "icons/orb/3", while grade 0 loads "icons/orb/empty" and has no shine
        // behind it.
        kit::Bob(kit::Icon(mark, "icons/orb/" + (grade == 0 ? std::string("empty") : std::to_string(grade)),
                           Center(280, 280)));
        orb.Obj_OrbEffGrade.push_back(&mark);
        orb.Color_Grade.push_back(grade == 0 ? theme::Soft : light);
    }
}

void BuildOrbCard(Object& floor, Ctr_TowerOrb& orb) {
    // The 470 left below is for the controls: the craft block there reaches up to 280 + 170 = 450,
    // which leaves a gap of 20.
    Object& card = kit::Card(floor, "Orb", Fill(0, 104, 0, 470));
    Object& stage = kit::Group(card, "Stage", TopBand(420).At(0, -10));
    BuildOrbMarks(stage, orb);
    kit::BareButton(card, "Btn_Rate", TopRight(84, 84).At(-14, -14), "icons/ui/info")
        .OnClick("BtnClick_RateInfo", [&orb] { orb.BtnClick_RateInfo(); });

    // As with the ability slots, ON means unlocked: Obj_ON shows the open lock and Obj_OFF the
    // closed one.
    TabButton* lock = kit::TwoLooks(card, "Tab_LockOrb", TopLeft(96, 96).At(16, -16));
    kit::OnClick(lock, "BtnClick_LockOrb", [&orb] { orb.BtnClick_LockOrb(); });
    kit::Icon(kit::Well(lock->Obj_ON, "Well", Fill()), "icons/ui/unlock", Fill(20))->color = theme::Muted;
    kit::Icon(kit::LitCard(lock->Obj_OFF, "Card", Fill()), "icons/ui/lock", Fill(16));
    orb.Tab_LockOrb = lock;

    // The parts of the card are stacked by hand: the stage ends at 10 + 420 = 430, where the name
    // starts, and the name ends at 494, 16 above the effects. A change to one height has to be
    // carried down to the parts below it.
    orb.lbl_OrbName = kit::Label(card, "lbl_OrbName", TopBand(64, 30, 30).At(0, -430), theme::Title.Sized(44));
    orb.lbl_OrbEff = kit::Label(kit::Well(card, "Effects", Fill(30, 510, 30, 26)), "lbl_OrbEff", Fill(20, 10),
                                theme::Heading.Sized(36));
}

void BuildOrbControls(Object& floor, Ctr_TowerOrb& orb) {
    // Stacked from the bottom up: the stop row covers 150 to 240, this block 280 to 450. The roll
    // button shares the bottom right corner with the end of the stop row's area, which is why that
    // row is aligned to its start.
    Object& craft = kit::Group(floor, "Craft", BottomBand(170, 0, 0).At(0, 280));
    orb.lbl_GachaOrbLv = kit::Label(craft, "lbl_GachaOrbLv", TopBand(56), theme::Heading.Sized(36).Left());
    const auto gauge =
        kit::Gauge(craft, "img_GaugeGachaOrb", BottomBand(56, 0, 0).At(0, 30), kit::BarHue::Violet, "lbl_GachaOrbCnt");
    orb.img_GaugeGachaOrb = gauge.bar;
    orb.lbl_GachaOrbCnt = gauge.label;

    Object& stop = kit::Row(floor, "Stop", BottomLeft(900, 90).At(0, 150), 14, Align::Start);
    kit::RowLabel(stop, "Caption", theme::Body.Sized(30), "자동 정지", 200);
    const auto& grades = Common().list_gacha_grade_name;
    // The fifth and sixth grade names label the two stop tabs. With a shorter list the tab gets an
    // empty text instead of a read past the end.
    const std::string legend = grades.size() > 4 ? grades[4] : "", myth = grades.size() > 5 ? grades[5] : "";
    orb.Tab_StopLegend = kit::Tab(stop, "Tab_StopLegend", Center(190, 80), legend, Hue::Gold);
    // The stop types count from 0 for the first of the two tabs, not from the grade's index:
    // grades[4] goes with type 0 and grades[5] with type 1. The number is part of the handler's
    // name too, since both tabs call the same method.
    kit::OnClick(orb.Tab_StopLegend, "TabClick_StopGachaOrbType(0)", [&orb] { orb.TabClick_StopGachaOrbType(0); });
    orb.Tab_StopMyth = kit::Tab(stop, "Tab_StopMyth", Center(190, 80), myth, Hue::Gold);
    kit::OnClick(orb.Tab_StopMyth, "TabClick_StopGachaOrbType(1)", [&orb] { orb.TabClick_StopGachaOrbType(1); });

    // A hold button needs both handlers: the first acts while it is pressed, the second tells the
    // controller that the hold is over.
    const auto roll =
        kit::PriceButton(floor, "TR_btnGachaOrb", BottomRight(420, 130), "속성 부여", "stone")
            .OnHold(
                "BtnClick_GachaOrb", [&orb] { orb.BtnClick_GachaOrb(); }, [&orb] { orb.BtnClickEndGachaOrb(); });
    // The price is a constant of the rules, so it is written once here.
    roll.price->SetText(FillText("{0}", tower::OrbRollPay));
    orb.TR_btnGachaOrb = roll.object;
    orb.Obj_GachaOrbOn = kit::Highlight(roll, "Obj_GachaOrbOn");
    orb.snd_gachaOrb = "gacha_orb";
}

Ctr_TowerOrb& BuildOrbFloor(Object& body) {
    Object& floor = Floor(body, "TowerCtr_Orb");
    // Added before the parts, because the three builders write into its fields and their handlers
    // keep a reference to it. The controller must live as long as the buttons below it.
    auto& orb = floor.Add<Ctr_TowerOrb>();
    BuildOrbSlotTabs(floor, orb);
    BuildOrbCard(floor, orb);
    BuildOrbControls(floor, orb);
    return orb;
}

// The staff floor

Ctr_ItemStaff& BuildStaffCell(Object& row, int index) {
    // The index goes into the name alone. The cell does not learn here which staff it stands for,
    // so the controller has to tell it, or go by its position in the list.
    Object& card = kit::Card(row, "Item_Staff" + std::to_string(index), Center(118, 150));
    auto& cell = card.Add<Ctr_ItemStaff>();
    // The negative margin lets the outline stand out 5 on each side of the card.
    cell.Obj_Selected = kit::Hidden(kit::Picture(card, "Obj_Selected", Fill(-5), "ui/outline", theme::Gold)->Owner());
    cell.TR_RootIcon = kit::Icons(card, "TR_RootIcon", Fill(10, 8, 10, 42), "icons/staff/");
    cell.lbl_lv = kit::Label(card, "lbl_lv", BottomBand(40, 4, 4).At(0, 4), theme::Level.Sized(26).OneLine());
    cell.Obj_Equip = kit::Hidden(kit::Icon(card, "icons/ui/check", TopLeft(44, 44).At(-8, 8))->Owner());
    // Made after the icon, the level and the check mark, so that it lies over them. Unlike the
    // outline and the check mark it is not hidden here, so the controller has to clear it for an
    // owned staff.
    cell.Obj_Lock = kit::LockCover(card, "Obj_Lock").object;
    kit::OnClick(card, "BtnClick", [&cell] { cell.BtnClick(); });
    return cell;
}

// One large picture a staff, named as its id, with its top-level glow first.
void BuildStaffPictures(Object& card, Ctr_TowerStaff& staff) {
    // Holds nothing but the pictures, one for each row of the staff table and in its order. The
    // effects below are put on the card instead, so that code walking these children meets
    // pictures alone.
    staff.TR_RootStaff = &kit::Group(card, "TR_RootStaff", TopBand(420).At(0, -10));
    for (const TableData_Staff& row : Tables().TD_Staff()) {
        Object& picture = *kit::Hidden(kit::Group(staff.TR_RootStaff, row.id, Fill()));
        // Has to stay the first thing made in the picture, as it is found by being child 0. It
        // starts hidden, while the blue glow after it is part of the picture at each level.
        kit::Hidden(kit::Shine(picture, Center(460, 460), theme::Gold));
        kit::Glow(picture, Center(360, 360), kOrbLight);
        kit::Bob(kit::Icon(picture, "icons/staff/" + row.id, Center(320, 320)));
    }
    staff.Obj_UnlockEff = Flash(kit::Shine(card, Top(520, 520).At(0, 40), theme::Gold), 1.2f);
    Object& levelUp = kit::Group(card, "Obj_lvUpEff", Top(600, 90).At(0, -330));
    kit::Text(levelUp, "LEVEL UP!", Fill(), theme::Banner.Sized(64).Colored(theme::Gold));
    // This one drifts upward instead of popping in, so it does not go through Flash. The group is
    // hidden, and the text goes with it.
    staff.Obj_lvUpEff = kit::Hidden(kit::FloatAway(levelUp, 80, 1, kit::Clock::Real));
}

void BuildStaffCard(Object& floor, Ctr_TowerStaff& staff) {
    // The 350 left below holds the buttons, which reach up to 190 + 130 = 320, and under them the
    // cells, which end at 150.
    Object& card = kit::Card(floor, "Staff", Fill(0, 0, 0, 350));
    BuildStaffPictures(card, staff);
    staff.lbl_nameLv = kit::Label(card, "lbl_nameLv", TopBand(64, 30, 30).At(0, -430), theme::Title.Sized(42));
    const auto gauge =
        kit::Gauge(card, "img_Gauge", TopBand(56, 60, 60).At(0, -510), kit::BarHue::Gold, "lbl_staffExp");
    staff.img_Gauge = gauge.bar;
    staff.lbl_staffExp = gauge.label;

    // Starts at 594, below the gauge that ends at 510 + 56 = 566. Inside, the caption ends at 18 +
    // 44 = 62, the equip line runs from 64 to 124, and the owned effects take the rest from 136
    // down.
    Object& effects = kit::Well(card, "Effects", Fill(30, 594, 30, 24));
    kit::Text(effects, "장착효과", TopBand(44, 20, 20).At(0, -18), theme::Small);
    staff.lbl_staffEquip = kit::Label(effects, "lbl_staffEquip", TopBand(60, 20, 20).At(0, -64),
                                      theme::Heading.Sized(38).Colored(theme::Gain));
    staff.lbl_staffHas = kit::Label(effects, "lbl_staffHas", Fill(20, 136, 20, 14), theme::Body.Sized(32));
}

void BuildStaffButtons(Object& floor, Ctr_TowerStaff& staff) {
    // The three buttons are not meant to show together: 380 + 300 + 380 with two gaps of 20 makes
    // 1100, more than the window's 980. None is hidden here, so the controller has to choose.
    Object& buttons = kit::Row(floor, "Buttons", BottomBand(130, 0, 0).At(0, 190), 20, Align::Center);

    // Built from a blank button because its price can be in either of two currencies, while the
    // price buttons here are given a single one.
    const auto unlock =
        kit::BlankButton(buttons, "Obj_btnUnlock", Center(380, 130), Hue::Violet).OnClick("BtnClick_Unlock", [&staff] {
            staff.BtnClick_Unlock();
        });
    kit::Text(unlock.content, "제작", TopBand(56, 10, 10).At(0, -6), theme::ButtonText);
    Object& price = kit::Row(unlock.content, "Price", BottomBand(56, 10, 10).At(0, 8), 8);
    // Both currency icons stand in the row, and the controller gets the object of each, so that it
    // can show the one that the staff is paid with.
    staff.Obj_UnlockIconGem = &kit::Icon(price, "icons/currency/gem", Center(50, 50))->Owner();
    staff.Obj_UnlockIconAP = &kit::Icon(price, "icons/currency/ap", Center(50, 50))->Owner();
    staff.lbl_unlockPay = kit::RowLabel(price, "lbl_unlockPay", theme::Number, {}, 260);
    staff.Obj_btnUnlock = unlock.object;

    staff.Obj_btnEquip = kit::Button(buttons, "Obj_btnEquip", Center(300, 130), Hue::Green, "장착")
                             .OnClick("BtnClick_Equip", [&staff] { staff.BtnClick_Equip(); })
                             .object;
    const auto feed =
        kit::PriceButton(buttons, "Obj_btnUp", Center(380, 130), "강화", "stone", "lbl_upPay")
            .OnHold(
                "BtnClick_StaffUp", [&staff] { staff.BtnClick_StaffUp(); }, [&staff] { staff.BtnClickEndUp(); });
    // Two fields name one object, so hiding or moving it through either affects both.
    staff.Obj_btnUp = staff.TR_BtnUp = feed.object;
    staff.lbl_upPay = feed.price;
    staff.snd_useStone = "use_stone";
}

Ctr_TowerStaff& BuildStaffFloor(Object& body) {
    Object& floor = Floor(body, "TowerCtr_Staff");
    auto& staff = floor.Add<Ctr_TowerStaff>();
    BuildStaffCard(floor, staff);
    BuildStaffButtons(floor, staff);
    Object& cells = kit::Row(floor, "List", BottomBand(150), 12);
    // One cell for each row of the table that also gave the pictures, so cell i and picture i
    // belong to the same staff. Filter or sort one of the two loops and the other must follow.
    for (int i = 0; i < std::ssize(Tables().TD_Staff()); ++i) staff.list_staffItem.push_back(&BuildStaffCell(cells, i));
    return staff;
}

// The robe floor

// The robe's look at level 5, 6 or 7: a light behind it and motes before it.
void BuildRobeLook(Object& stage, Object*& behind, Object*& before, int level) {
    const Color colors[] = {Color::Hex(0x6fd8ff), Color::Hex(0xc07bff), Color::Hex(0xffc93d)};
    // Level must be 5, 6 or 7; anything else reads outside the three colours.
    const Color color = colors[level - 5];
    // The names and fields count one lower than the level: level 5 fills Obj_ptc4 and Obj_up_ptc4.
    const std::string number = std::to_string(level - 1);
    behind = kit::Hidden(kit::Shine(stage, Center(480, 480), color));
    Object& motes = kit::Group(stage, "Obj_up_ptc" + number, Center(360, 360));
    // Level 5 has three motes, level 6 four and level 7 five. The count stays above 1, which the
    // division by count - 1 below relies on.
    const int count = level - 2;
    for (int i = 0; i < count; ++i) {
        // Spreads the motes evenly from -150 to 150: three stand at -150, 0 and 150, four at -150,
        // -50, 50 and 150. Even ones sit low and odd ones high.
        const float x = -150 + 300.f * static_cast<float>(i) / static_cast<float>(count - 1);
        Image* mote = kit::Icon(motes, "ui/sparkle", Center(44, 44).At(x, i % 2 ? 130 : -120));
        mote->color = color;
        // Each mote gets a value 0.2 above the one before it, so that they do not bob in step.
        kit::Bob(mote, {0, 24}, 1.2f + 0.2f * static_cast<float>(i));
    }
    before = kit::Hidden(motes);
}

void BuildRobeStage(Object& card, Ctr_TowerRobe& robe) {
    Object& stage = kit::Group(card, "Stage", TopBand(420).At(0, -10));
    BuildRobeLook(stage, robe.Obj_ptc4, robe.Obj_up_ptc4, 5);
    BuildRobeLook(stage, robe.Obj_ptc5, robe.Obj_up_ptc5, 6);
    BuildRobeLook(stage, robe.Obj_ptc6, robe.Obj_up_ptc6, 7);
    // Made after the lights, so the robe covers their middle.
    kit::Icon(stage, "pictures/robe", Center(340, 340));
    // The motes were made before the robe and would lie behind it. Only they are moved; the lights
    // stay at the back.
    for (Object* motes : {robe.Obj_up_ptc4, robe.Obj_up_ptc5, robe.Obj_up_ptc6}) motes->MoveToFront();
    kit::BareButton(card, "Btn_Rate", TopRight(84, 84).At(-14, -14), "icons/ui/info")
        .OnClick("BtnClick_RateInfo", [&robe] { robe.BtnClick_RateInfo(); });
}

// While it enchants, the loading veil covers the window and turns its spinner in the middle of the screen: the circle
// turns about that spinner, over a card that hides the robe's name and effects.
void BuildRobeResults(Object& floor, Object& card, Ctr_TowerRobe& robe) {
    // How far the card's middle lies above the screen's; the circle is lowered by as much to meet
    // the spinner. It depends on the layout: if the card's bottom margin of 300 grew by 20, its
    // middle would rise by 10 and this would have to be 87.
    constexpr float CardAboveScreenMiddle = 77;
    Object& enchanting = kit::Card(card, "Obj_Enchanting", Fill());
    kit::Spin(kit::Icon(enchanting, "pictures/magic_circle", Center(520, 520).At(0, -CardAboveScreenMiddle)), 90);
    kit::Text(enchanting, "단련 중...", Bottom(560, 80).At(0, 36), theme::Title);
    robe.Obj_Enchanting = kit::Hidden(enchanting);

    // Puts the result on the floor and not on the card, so it lies over the buttons as well. The
    // light and the text share one colour, and the panel hides itself again through Flash.
    const auto result = [&floor](std::string name, std::string_view text, Color color) {
        Object& panel = kit::Group(floor, std::move(name), Top(700, 460).At(0, -20));
        kit::Shine(panel, Center(460, 460), color);
        kit::Text(panel, text, Center(700, 120), theme::Banner.Sized(72).Colored(color));
        return Flash(panel, 1.6f);
    };
    robe.Obj_Success = result("Obj_Success", "단련 성공!", theme::Gold);
    robe.Obj_Failed = result("Obj_Failed", "단련 실패", theme::Loss);
}

void BuildRobeControls(Object& floor, Ctr_TowerRobe& robe) {
    Object& options = kit::EvenRow(floor, "Options", BottomBand(80, 30, 30).At(0, 170), 60);
    // The toggle is the whole plate, so that hiding it hides its price too.
    const auto option = [&options](std::string name, std::string_view text, std::string_view currency,
                                   std::string labelName, Label*& price) {
        TabButton* box = kit::CheckBox(options, std::move(name), Tall(), text);
        // The plate is made after the box's own parts, so it is moved to index 0 to lie behind
        // them. It reaches 14 past the box at either side, so of the row's gap of 60 there stay 32
        // between the two plates.
        kit::Card(box, "Plate", Fill(-14, -6)).SetSiblingIndex(0);
        price = kit::IconAmount(box, std::move(labelName), Right(180, 56), "icons/currency/" + std::string(currency),
                                theme::Number, Align::End)
                    .label;
        return box;
    };
    // The lambda returns the toggle and writes the price label through its last argument, so one
    // call fills two fields.
    robe.Tab_Bless = option("Tab_Bless", "축복", "gem", "lbl_payGem", robe.lbl_payGem);
    kit::OnClick(robe.Tab_Bless, "BtnClick_Bless", [&robe] { robe.BtnClick_Bless(); });
    robe.Tab_Guard = option("Tab_Guard", "보호", "ap", "lbl_payAP", robe.lbl_payAP);
    kit::OnClick(robe.Tab_Guard, "BtnClick_Guard", [&robe] { robe.BtnClick_Guard(); });

    // A single click and not a hold, unlike the orb and staff buttons: each enchant has to be
    // asked for.
    const auto enchant = kit::PriceButton(floor, "Obj_BtnEnchant", Bottom(440, 130), "단련", "stone", "lbl_payStone")
                             .OnClick("BtnClick_Enchant", [&robe] { robe.BtnClick_Enchant(); });
    robe.Obj_BtnEnchant = enchant.object;
    robe.lbl_payStone = enchant.price;
    // Has the same place and size as the enchant button and starts hidden; the controller swaps
    // the two when the robe can go no higher.
    const auto atTop = kit::Button(floor, "Obj_txtMax", Bottom(440, 130), Hue::Grey, "MAX");
    atTop.button->interactable = false;
    robe.Obj_txtMax = kit::Hidden(atTop);
    robe.snd_enchant = "enchant";
    robe.snd_success = "enchant_success";
    robe.snd_failed = "enchant_failed";
}

Ctr_TowerRobe& BuildRobeFloor(Object& body) {
    Object& floor = Floor(body, "TowerCtr_Robe");
    auto& robe = floor.Add<Ctr_TowerRobe>();
    // The options below reach up to 170 + 80 = 250, and their plates 6 more, so 300 leaves a gap
    // of 44.
    Object& card = kit::Card(floor, "Robe", Fill(0, 0, 0, 300));
    BuildRobeStage(card, robe);
    robe.lbl_robe = kit::Label(card, "lbl_robe", TopBand(64, 30, 30).At(0, -430), theme::Title.Sized(44));
    robe.lbl_eff =
        kit::Label(kit::Well(card, "Effects", Fill(30, 510, 30, 24)), "lbl_eff", Fill(20, 12), theme::Body.Sized(31));
    BuildRobeControls(floor, robe);
    // Has to come after the name and the effects: the enchanting card hides them by being made
    // later on the same parent. The results, made last on the floor, lie over the controls for the
    // same reason.
    BuildRobeResults(floor, card, robe);
    return robe;
}

// The popup

void BuildFloorTabs(Object& body, Ctr_PopTower& tower) {
    // Four tabs with three gaps of 8 share 620, which gives each (620 - 24) / 4 = 149.
    Object& tabs = kit::EvenRow(body, "Tabs", TopLeft(620, 88), 8);
    const auto tab = [&tabs](std::string name, std::string_view text, std::string handler, kit::Action action) {
        TabButton* made = kit::Tab(tabs, std::move(name), Tall(), text);
        kit::OnClick(made, std::move(handler), std::move(action));
        return made;
    };
    tower.Tab_1F = tab("Tab_1F", "1층", "TabClick_Tower1F", [&tower] { tower.TabClick_Tower1F(); });
    tower.Tab_2F = tab("Tab_2F", "2층", "TabClick_Tower2F", [&tower] { tower.TabClick_Tower2F(); });
    tower.Tab_3F = tab("Tab_3F", "3층", "TabClick_Tower3F", [&tower] { tower.TabClick_Tower3F(); });
    tower.Tab_4F = tab("Tab_4F", "4층", "TabClick_Tower4F", [&tower] { tower.TabClick_Tower4F(); });
    // The first floor has no lock, while each tab has a dot. Locks and dots are attached to the
    // tabs, so the tabs must be made before them.
    tower.Obj_TabLock2F = kit::TabLock(tower.Tab_2F, "Obj_TabLock2F", "2층").object;
    tower.Obj_TabLock3F = kit::TabLock(tower.Tab_3F, "Obj_TabLock3F", "3층").object;
    tower.Obj_TabLock4F = kit::TabLock(tower.Tab_4F, "Obj_TabLock4F", "4층").object;
    tower.Obj_Noti1F = kit::Dot(tower.Tab_1F, "Obj_Noti1F");
    tower.Obj_Noti2F = kit::Dot(tower.Tab_2F, "Obj_Noti2F");
    tower.Obj_Noti3F = kit::Dot(tower.Tab_3F, "Obj_Noti3F");
    tower.Obj_Noti4F = kit::Dot(tower.Tab_4F, "Obj_Noti4F");
    tower.lbl_Stone = kit::CurrencyPill(body, "lbl_Stone", TopRight(260, 68).At(0, -10), "stone").label;
}

}  // namespace

Ctr_PopTower& BuildTowerPopup(Object& popups) {
    const auto popup = kit::Popup(popups, "Pan_PopTower", kWindow, "마법의 탑");
    popup.OnClose("BtnClick_Close");
    // The controller sits on the popup's root, while the tabs and floors go into its body. It is
    // added before they are built, as the tab handlers refer to it.
    auto& tower = popup.object->Add<Ctr_PopTower>();
    BuildFloorTabs(*popup.body, tower);
    tower.TowerCtr_Orb = &BuildOrbFloor(*popup.body);
    tower.TowerCtr_Staff = &BuildStaffFloor(*popup.body);
    tower.TowerCtr_Robe = &BuildRobeFloor(*popup.body);
    return tower;
}

// Kept apart from the build because the button lies outside the popup and may be made at another
// time. Call it once for a popup: each call adds a new dot, and the controller keeps just the
// latest.
void MarkTowerButton(Ctr_PopTower& tower, Object& button) {
    tower.Obj_mainBtn = &button;
    tower.Obj_btnNoti = kit::Dot(button, "Obj_btnNoti");
}
