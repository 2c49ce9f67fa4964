// The bar of skill buttons between the battle and the menus: the auto-cast switch and one button per slot of the
// group in use.
#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/CanvasEffect.h"
#include "playerdata/PlayerSetup.h"
#include "scenes/game/FrameParts.h"
#include "scenes/kit/Kit.h"
#include "tables/TableRows.h"

namespace {

constexpr float SlotSize = 132;

// The frame takes the colour of the equipped skill's grade when drawn, as the slot changes by itself.
class SkillGradeFrame final : public CanvasEffect {
public:
    SkillGradeFrame(const Ctr_BtnSkill& button, IconSet& frame) : button_(button), frame_(frame) {}

    void Apply(Painter&, const Rect&) override {
        const TableData_Skill* skill = button_.NowSkillData();
        frame_.Show(skill && !button_.Obj_Locked->IsActive() ? skill->grade : 0);
    }

private:
    const Ctr_BtnSkill& button_;
    IconSet& frame_;
};

::Image* CooldownPie(Object& cell, std::string name, Color color) {
    ::Image* pie = kit::Picture(cell, std::move(name), Fill(4), "ui/cooldown", color);
    pie->fillMode = Image::FillMode::CounterClockwise;
    pie->fill = 0;
    return pie;
}

Ctr_BtnSkill& BuildSkillSlot(Object& row) {
    const auto cell = kit::ItemCell(row, "Btn_Skill", Center(SlotSize, SlotSize), "icons/skill/");
    auto& slot = cell.object->Add<Ctr_BtnSkill>();
    kit::OnClick(cell, "BtnClick_Skill", [&slot] { slot.BtnClick_Skill(); });
    cell.object->Add<SkillGradeFrame>(slot, *cell.frame);

    // The particle sits behind the icon, which the kit put on the frame already.
    slot.Obj_Ptc = kit::Hidden(kit::Pulse(kit::Glow(cell, Fill(-18), theme::Selection), 0.06f, 1.4f));
    slot.Obj_Ptc->SetSiblingIndex(0);
    slot.Obj_PanIconRoot = &cell.icon->Owner();
    slot.TR_IconRoot = cell.icon;
    slot.img_gaugeGlobal = CooldownPie(*cell.object, "img_gaugeGlobal", Color::Black.WithAlpha(0.35f));
    slot.img_gauge = CooldownPie(*cell.object, "img_gauge", theme::Dim);
    slot.lbl_MP = kit::Label(cell, "lbl_MP", BottomBand(34, 6, 10).At(0, 6),
                             theme::Caption.Sized(28).Colored(theme::Mana).Right().OneLine());
    slot.Obj_Locked = kit::LockCover(cell, "Obj_Locked").object;
    slot.Obj_Noti = kit::Dot(cell, "Obj_Noti", {-4, -4});
    return slot;
}

}  // namespace

void BuildSkillBar(Object& area, InGameUiMgr& ui) {
    Object& bar =
        kit::Sheet(area, "SkillBar",
                   BottomBand(FrameBands::SkillBar).At(0, FrameBands::MenuTabs + FrameBands::MenuPanel), theme::Deep);
    Object& row = kit::Row(bar, "Row", Fill(16, 0), 24);
    ui.Tab_AutoSkill = kit::Tab(row, "Tab_AutoSkill", Center(148, 112), "AUTO", kit::Hue::Green);
    kit::OnClick(ui.Tab_AutoSkill, "OnClickTab_SkillAuto", [&ui] { ui.OnClickTab_SkillAuto(); });
    for (int i = 0; i < kSkillSlots; ++i) ui.List_SkillSlot.push_back(&BuildSkillSlot(row));
}
