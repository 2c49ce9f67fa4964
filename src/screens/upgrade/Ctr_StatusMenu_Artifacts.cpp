// The artifact panel of the status menu: the grid, the equip slots and break-all.
#include <algorithm>

#include "battle/ChrController.h"
#include "battle/Ctr_ChangePower.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Artifacts.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "tables/TableDataMgr.h"

namespace {

// The grid always shows as many places, filled or not.
constexpr int kLeastCells = 10;
// Inclusive: grade 4 is still broken, grade 5 is kept. The question in BtnClick_AllbreakArtifact
// names the affected grades in words, so the two have to change together.
constexpr int kTopBreakableGrade = 4;

}  // namespace

void Ctr_StatusMenu::RefreshUI_Artifact() {
    if (!isStart) return;
    const auto& owned = Player().List_Artifact;
    const int count = static_cast<int>(owned.size());
    Object& cells = *scrollView_Artifact->content;
    // The bound also covers cells built for an earlier, larger hoard. With 3 artifacts and 14
    // cells, cells 0 to 2 are filled, 3 to 9 are shown empty and 10 to 13 are hidden.
    for (int i = 0; i < std::max({count, kLeastCells, cells.ChildCount()}); ++i) {
        const bool used = i < std::max(count, kLeastCells);
        if (!used) {
            cells.Child(i).SetActive(false);
            continue;
        }
        auto& cell = RowAt<Ctr_ItemArtifact>(cells, i, templateArtifactCell);
        cell.SetActive(true);
        cell.SetItem(i < count ? owned[i].id : std::string());
    }
    Obj_EmptyArtifact->SetActive(owned.empty());
    for (int i = 0; i < std::ssize(List_CtrSlotArtifact); ++i) List_CtrSlotArtifact[i]->SetSlot(i);
    lbl_cntArtifact->SetText(FillText("({0}/{1})", count, Common().artifact_have_max));
    RefreshUI_AP();
}

void Ctr_StatusMenu::SetSlotArtifact(int slot, const std::string& id) {
    auto& slots = Player().List_Slot_Artifact;
    // Moving b into slot 0 of [a, b] gives [b, empty]; a leaves its slot but stays owned.
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (i == slot) {
            slots[i] = id;
        } else if (slots[i] == id) {
            slots[i].clear();
        }
    }
    AppData().SavePlayerData_NoLog();
    // Before the first showing just the redraw is skipped; the save above and the power and HP
    // updates below still happen.
    if (isStart) {
        CheckStatusNoti();
        RefreshUI_Status();
        RefreshUI_Ability();
        RefreshUI_Artifact();
        UpdateBattlePower();
    }
    Frame().ChangePowerCtr->CheckShowPowerChange();
    FitMageToNewHP();
}

void Ctr_StatusMenu::FitMageToNewHP() {
    ChrController& mage = Mage();
    // A dead mage is left alone, and an unchanged top HP ends here without touching the HP bar.
    if (mage.IsDead() || mage.SetHp.Number() == AppData().GetNowPlayerHP()) return;
    mage.ResetPlayerSetHP();
    Frame().ChangePlayerHP(mage.Left_HP_Rate());
}

void Ctr_StatusMenu::BtnClick_AllbreakArtifact() {
    std::vector<std::string> breakable;
    for (const ArtifactInfo& artifact : Player().List_Artifact) {
        if (artifact.grade <= kTopBreakableGrade && !IsArtifactEquipped(artifact.id)) breakable.push_back(artifact.id);
    }
    if (breakable.empty()) return;
    const std::string question =
        "장착되지 않은 '<color=#FAE946>희귀</color>', '<color=#3DFBFF>영웅</color>' 아티팩트를 모두 분해 하시겠습니까?";
    // The list is captured by copy, because the answer can come after this function has returned
    // and its local is gone.
    Frame().DialogCtr->ShowConfirm(Localize(question), [this, breakable](bool yes) {
        if (yes) BreakArtifacts(breakable);
    });
}

void Ctr_StatusMenu::BreakArtifacts(const std::vector<std::string>& ids) {
    int gained = 0;
    for (const std::string& id : ids) {
        // Looked up by id on each pass, as breaking changes the owned list. An artifact no longer
        // there is skipped and adds no AP.
        const ArtifactInfo* artifact = OwnedArtifact(id);
        if (!artifact) continue;
        const int ap = ByGrade(Common().list_break_artifact_get_ap, artifact->grade);
        AppData().BreakArtifact(id, ap);
        gained += ap;
    }
    // The AP fly once as a sum: breaks paying 10, 10 and 25 show as 45.
    Frame().ShowGetAPAct(Vec2(lbl_AP->Owner().Position()), gained);
    RefreshUI_Artifact();
}
