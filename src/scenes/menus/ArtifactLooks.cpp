/*
 * Builds the artifact part of the status menu: a panel with four slots and a grid, and the popups
 * for an artifact's details, the choice of a slot and the reveal. The functions make the objects,
 * attach the behaviours and fill in their pointers. BuildArtifactPanel must run before
 * BuildArtifactPopups, which reads the slot list, the grid and the AP label that the panel stored
 * in the menu. The click handlers hold references to the menu and the behaviours, so these must
 * live as long as the buttons.
 */
#include "scenes/menus/ArtifactLooks.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/kit/Kit.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_PopArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Hue;

constexpr float kCell = 150;
constexpr float kSlot = 124;
constexpr int kLeastCells = 10;
constexpr char kIcons[] = "icons/artifact/";

// The artifact in its grade's frame with its marks, under a canvas group that makes an empty cell clear and deaf.
// `holder` carries the behaviour.
Ctr_ItemArtifact& FillArtifactCell(Object& holder, float size) {
    auto& cell = holder.Add<Ctr_ItemArtifact>();
    Object& root = kit::Group(holder, "CVG_Root");
    cell.CVG_Root = &root.Add<CanvasGroup>();
    const auto item = kit::ItemCell(root, "Cell", Fill(), kIcons);
    cell.TR_GradeRoot = item.frame;
    cell.TR_IconRoot = item.icon;
    // `size` is the cell's side as the caller states it, not measured: 150 makes marks of 45, 320
    // makes marks of 96.
    const float mark = size * 0.3f;
    cell.Obj_Equiped = kit::Hidden(kit::Icon(item, "icons/ui/check", TopLeft(mark, mark).At(4, -4)));
    cell.Obj_Locked = kit::Hidden(kit::Icon(item, "icons/ui/lock", TopRight(mark, mark).At(-4, -4)));
    cell.Obj_NotiUp = kit::Hidden(kit::Icon(item, "icons/ui/arrow_up", BottomRight(mark, mark).At(-4, 4)));
    return cell;
}

Ctr_ItemArtifact& ArtifactCell(Object& parent, std::string name, const Placement& place, float size) {
    return FillArtifactCell(kit::Group(parent, std::move(name), place), size);
}

Template GridCell(Ctr_StatusMenu& menu) {
    return [&menu](Object& content) -> Object& {
        // The well stays when the cell is empty, so that the grid shows its places.
        Object& well = kit::Well(content, "Item_Artifact", Center(kCell, kCell));
        Ctr_ItemArtifact& cell = FillArtifactCell(well, kCell);
        // While BuildArtifactPanel fills the grid, the detail popup isn't built yet, so
        // BuildArtifactPopups sets this pointer afterwards on those cells. Cells made from the
        // template later get it here.
        cell.PopSelectCtr = menu.PopSelectArtifactCtr;
        // The click sits on the canvas group's object and not on the well, so an empty cell, whose
        // group is deaf, takes no taps.
        kit::OnClick(cell.CVG_Root->Owner(), "BtnClick", [&cell] { cell.BtnClick(); });
        return well;
    };
}

Ctr_SlotArtifact& SlotWidget(Object& parent, float size) {
    Object& well = kit::Well(parent, "Slot_Artifact", Center(size, size));
    auto& slot = well.Add<Ctr_SlotArtifact>();
    // An empty slot shows what it takes.
    kit::Icon(well, "icons/ui/plus", Fill(size * 0.3f))->color = theme::Muted.WithAlpha(0.5f);
    // Added after the plus, so the frame and the icon in this group lie over it; with the group
    // hidden, the plus is what remains.
    slot.Obj_PanIconRoot = &kit::Group(well, "Obj_PanIconRoot");
    slot.TR_GradeRoot = kit::GradeFrame(*slot.Obj_PanIconRoot, "TR_GradeRoot", Fill());
    slot.TR_IconRoot = kit::Icons(*slot.Obj_PanIconRoot, "TR_IconRoot", Placement{Vec2(0.12f), Vec2(0.88f)}, kIcons);
    // Without a label name this is the thin cover with a padlock alone. It starts shown, unlike
    // the dot below.
    slot.Obj_Locked = kit::LockCover(well, "Obj_Locked").object;
    slot.Obj_Noti = kit::Dot(well, "Obj_Noti");
    return slot;
}

void BuildHead(Object& panel, Ctr_StatusMenu& menu) {
    // Four slots and three gaps take 4 * 124 + 3 * 14 = 538, and the count column starts 20
    // further, at 558. The gap of 14 is written out in this width, in the row's own argument and
    // in that column's offset, so change all three together.
    Object& slots = kit::Row(panel, "Slots", TopLeft(4 * kSlot + 3 * 14, kSlot).At(0, -8), 14, Align::Start);
    for (int i = 0; i < 4; ++i) {
        Ctr_SlotArtifact& slot = SlotWidget(slots, kSlot);
        kit::OnClick(slot, "BtnClick", [&slot] { slot.BtnClick(); });
        // The position in this list is the slot's index, which BuildSlotChoice counts by.
        menu.List_CtrSlotArtifact.push_back(&slot);
    }

    Object& middle = kit::Column(panel, "Count", TopLeft(200, 140).At(4 * kSlot + 3 * 14 + 20, 0), 4, Align::Center);
    kit::BareButton(middle, "BtnClick_ArtifactTable", Center(64, 64), "icons/ui/info")
        .OnClick("BtnClick_ArtifactTable", [] { Frame().DialogCtr->ShowArtifactTable(); });
    menu.lbl_cntArtifact = kit::Label(middle, "lbl_cntArtifact", Center(200, 56), theme::Number.Sized(34));

    Object& right = kit::Group(panel, "Right", TopRight(290, 144));
    menu.lbl_AP = kit::CurrencyPill(right, "lbl_AP", TopRight(280, 68), "ap").label;
    kit::Button(right, "BtnClick_AllbreakArtifact", BottomRight(280, 68), Hue::Red, "모두 분해")
        .OnClick("BtnClick_AllbreakArtifact", [&menu] { menu.BtnClick_AllbreakArtifact(); });
}

// The detail popup

struct DetailButtons {
    kit::ButtonParts gradeUp, change, salvage, equip;
};

DetailButtons BuildDetailButtons(Object& column, Ctr_PopSelectArtifact& detail) {
    Object& upper = kit::EvenRow(column, "Buttons", Wide(112), 24);
    DetailButtons buttons;
    buttons.gradeUp = kit::PriceButton(upper, "BtnClick_GradeUp", Tall(), "승급", "ap", "lbl_gadeUp")
                          .OnClick("BtnClick_GradeUp", [&detail] { detail.BtnClick_GradeUp(); });
    buttons.change = kit::PriceButton(upper, "BtnClick_Change", Tall(), "변경", "ap", "lbl_change", Hue::Violet)
                         .OnClick("BtnClick_Change", [&detail] { detail.BtnClick_Change(); });
    Object& lower = kit::EvenRow(column, "Buttons2", Wide(112), 24);
    buttons.salvage = kit::PriceButton(lower, "BtnClick_Break", Tall(), "분해", "ap", "lbl_break", Hue::Red)
                          .OnClick("BtnClick_Break", [&detail] { detail.BtnClick_Break(); });
    buttons.equip =
        kit::Button(lower, "BtnClick_Equip", Tall(), Hue::Green, "장착하기").OnClick("BtnClick_Equip", [&detail] {
            detail.BtnClick_Equip();
        });
    return buttons;
}

Ctr_PopSelectArtifact& BuildDetail(Object& popups, Ctr_StatusMenu& menu) {
    const auto frame = kit::Popup(popups, "Pan_PopSelectArtifact", {900, 940}, "아티팩트 정보");
    auto& detail = frame.object->Add<Ctr_PopSelectArtifact>();
    // Replaces OnClose's default, which would only hide the root; the button and a tap beside the
    // window both end in ClosePopup.
    frame.OnClose("ClosePopup", [&detail] { detail.ClosePopup(); });
    detail.menu = &menu;
    // The four rows take 230 + 250 + 2 * 112 = 704 and their three gaps 66, together 770 of the
    // body's 810.
    Object& column = kit::Column(frame.body, "Column", Fill(), 22);

    Object& head = kit::Group(column, "Head", Wide(230));
    detail.ArtifactItemCtr = &ArtifactCell(head, "ArtifactItemCtr", Left(230, 230), 230);
    detail.Obj_NotiUp = kit::Dot(*detail.ArtifactItemCtr, "Obj_NotiUp");
    Object& names = kit::Column(head, "Names", Fill(256, 0, 0, 0), 8, Align::Center);
    Object& grades = kit::Group(names, "TR_GradeRoot", Wide(50));
    // One text for each grade, all in the same rectangle, so they are readable only with one shown
    // at a time. Grades count from 1 and the names from 0, hence the - 1, while GradeColor takes
    // the grade as it is, since its element 0 is the empty slot's. A name list shorter than
    // kTopSoulGrade makes `at` throw.
    for (int grade = 1; grade <= kTopSoulGrade; ++grade) {
        const std::string& name = Common().list_gacha_grade_name.at(grade - 1);
        kit::Text(grades, name, Fill(), theme::Heading.Sized(34).Left().Colored(theme::GradeColor(grade)));
    }
    detail.TR_GradeRoot = &grades;
    detail.Obj_Locked = kit::Hidden(kit::Icon(head, "icons/ui/lock", TopRight(46, 46).At(0, -40)));
    detail.lbl_title = kit::Label(names, "lbl_title", Wide(150), theme::Heading.Left());

    Object& effects = kit::Well(column, "Effects", Wide(250));
    detail.lbl_eff = kit::Label(effects, "lbl_eff", Fill(30, 24), theme::Body.Sized(36).Left().Colored(theme::Gain));

    const DetailButtons buttons = BuildDetailButtons(column, detail);
    detail.lbl_gadeUp = buttons.gradeUp.price;
    detail.lbl_change = buttons.change.price;
    detail.lbl_break = buttons.salvage.price;
    detail.Obj_LockGradeUp = kit::LockCover(buttons.gradeUp, "Obj_LockGradeUp").object;
    // The AP of a break fly to the panel's counter, which the closing popup uncovers.
    detail.TR_RootAP = &menu.lbl_AP->Owner();
    return detail;
}

Ctr_PopEquipArtifact& BuildSlotChoice(Object& popups, Ctr_StatusMenu& menu) {
    const auto frame = kit::Popup(popups, "Pan_PopEquipArtifact", {900, 440}, "장착할 슬롯 선택");
    auto& choice = frame.object->Add<Ctr_PopEquipArtifact>();
    frame.OnClose("ClosePopup", [&choice] { choice.ClosePopup(); });
    choice.menu = &menu;
    Object& row = kit::Row(frame.body, "Slots", Fill(), 24);
    // One choice for each slot of the panel, in the same order, so `i` means the same slot in
    // both. Before the panel is built the list is empty and the row would be too.
    for (int i = 0; i < std::ssize(menu.List_CtrSlotArtifact); ++i) {
        Ctr_SlotArtifact& slot = SlotWidget(row, 150);
        kit::OnClick(slot, FillText("SelectSlot({0})", i), [&choice, i] { choice.SelectSlot(i); });
        choice.list_slot.push_back(&slot);
        // Added last, over the lock and the dot. It points 30 below the slot's middle and starts
        // hidden.
        choice.Obj_Fingers.push_back(kit::Finger(slot, "Obj_Finger", Center(0, 0).At(0, -30)));
    }
    return choice;
}

// The reveal

Object* GradeLight(Object& parent, int grade, float size) {
    // The effects add up with the grade: 4 has the shine alone, 5 and 6 add a white glow, 7 also
    // pulses. The glow is a child of the light, so showing or hiding the light covers both.
    Object* light = kit::Hidden(kit::Shine(parent, Center(size, size), theme::GradeColor(grade)));
    if (grade >= 5) kit::Glow(*light, Fill(size * 0.3f), Color::White.WithAlpha(0.4f));
    if (grade == 7) kit::Pulse(*light, 0.12f, 0.8f);
    return light;
}

Object* Caption(Object& panel, std::string_view text) {
    return kit::Hidden(kit::Text(panel, text, Fill(), theme::Title.Colored(theme::Gold)));
}

Ctr_GetArtifact& BuildReveal(Object& popups) {
    Object& root = popups.AddHiddenChild("Pan_GetArtifact", Fill());
    auto& reveal = root.Add<Ctr_GetArtifact>();
    // Comes first, so that the rest lies over it. At 0.96 it hides nearly everything behind, where
    // a popup's usual theme::Dim has 0.78.
    kit::Veil(root, Color::Hex(0x0b0618, 0.96f));
    kit::Spin(kit::Picture(root, "Circle", Center(1000, 1000).At(0, 260), "pictures/magic_circle",
                           theme::Selection.WithAlpha(0.35f)),
              -8);
    kit::Ribbon(root, "lbl_ribbon", Top(640, 116).At(0, -150), "아티팩트");

    Object& stage = kit::Group(root, "Stage", Center(320, 320).At(0, 260));
    // The lights are added before the cell, so they lie behind it, and are larger than its 320, so
    // they show around it.
    reveal.Obj_PtcGrade4 = GradeLight(stage, 4, 560);
    reveal.Obj_PtcGrade5 = GradeLight(stage, 5, 620);
    reveal.Obj_PtcGrade6 = GradeLight(stage, 6, 680);
    reveal.Obj_PtcGrade7 = GradeLight(stage, 7, 740);
    reveal.ArtifactItemCtr = &ArtifactCell(stage, "ArtifactItemCtr", Fill(), 320);
    kit::PopIn(*reveal.ArtifactItemCtr, 0.4f, 0.25f);

    reveal.lbl_title = kit::Label(root, "lbl_title", Center(940, 130).At(0, 10), theme::Title);
    kit::PopIn(reveal.lbl_title->Owner(), 0.6f, 0.2f);
    reveal.lbl_eff = kit::Label(root, "lbl_eff", Center(900, 300).At(0, -210), theme::Body.Sized(40).Top());
    // Element 0, the empty slot's, is copied too, so the grade itself is the index.
    reveal.Color_Grade.assign(theme::Grades.begin(), theme::Grades.end());

    // Hidden on two levels: a message appears only when this panel and a caption in it are both
    // shown. The captions share one rectangle, so show one at a time.
    reveal.Obj_PanComplete = kit::Hidden(kit::PopIn(kit::Group(root, "Obj_PanComplete", Bottom(940, 80).At(0, 400))));
    reveal.Obj_lblCompleteNew = Caption(*reveal.Obj_PanComplete, "새로운 아티팩트 획득!");
    reveal.Obj_lblCompleteChange = Caption(*reveal.Obj_PanComplete, "아티팩트 변경 완료!");
    reveal.Obj_lblCompleteGradeUp = Caption(*reveal.Obj_PanComplete, "아티팩트 승급 완료!");
    reveal.Btn_Close = kit::Button(root, "BtnClick_Close", Bottom(300, 116).At(0, 250), Hue::Green, "확인")
                           .OnClick("BtnClick_Close", [&reveal] { reveal.BtnClick_Close(); })
                           .button;
    reveal.snd_gacha = "summon";
    return reveal;
}

}  // namespace

Object& BuildArtifactPanel(Object& parent, Ctr_StatusMenu& menu) {
    Object& panel = kit::Group(parent, "Obj_PanArtifact", Fill(26, 102, 26, 14));
    BuildHead(panel, menu);
    // The top margin of 156 clears the head, whose tallest part is 144 high.
    menu.scrollView_Artifact = kit::ScrollGrid(panel, "scrollView_Artifact", Fill(0, 156, 0, 0), {kCell, kCell}, 12, 6);
    menu.templateArtifactCell = GridCell(menu);
    // The larger of the two: a limit of 6 still gives 10 places, one of 200 gives 200.
    const int cells = std::max(kLeastCells, Common().artifact_have_max);
    for (int i = 0; i < cells; ++i) menu.scrollView_Artifact->content->Instantiate(menu.templateArtifactCell);
    // Over the empty places of the grid.
    Object& empty = kit::Plate(panel, "Obj_EmptyArtifact", Bottom(820, 150).At(0, 110));
    kit::Text(empty, "보유한 아티팩트가 없습니다.\n아티팩트 던전에서 획득할 수 있습니다.", Fill(24, 12), theme::Body);
    menu.Obj_EmptyArtifact = kit::Hidden(empty);
    return panel;
}

void BuildArtifactPopups(Object& popups, Ctr_StatusMenu& menu) {
    Ctr_PopSelectArtifact& detail = BuildDetail(popups, menu);
    menu.PopSelectArtifactCtr = &detail;
    for (Ctr_ItemArtifact* cell : RowsOf<Ctr_ItemArtifact>(*menu.scrollView_Artifact->content)) {
        cell->PopSelectCtr = &detail;
    }
    // The slots of the choice popup aren't in this list; a tap on one of those goes to SelectSlot.
    for (Ctr_SlotArtifact* slot : menu.List_CtrSlotArtifact) slot->PopSelectCtr = &detail;
    menu.PopEquipArtifactCtr = &BuildSlotChoice(popups, menu);
    // Built last, so the reveal lies over the other two popups.
    menu.PopGetArtifactCtr = &BuildReveal(popups);
}
