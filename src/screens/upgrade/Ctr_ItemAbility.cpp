/*
 * Shows one ability slot by joining the player's record, found by group and index, with the table
 * row of the ability it holds. SetInfo looks that row up and keeps it, so it must run again
 * whenever the record's ability changes, as ShowGachaAction does after a reroll.
 */
#include "screens/upgrade/Ctr_ItemAbility.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {
constexpr int kHighestPlainGrade = 5;
}  // namespace

AbilityInfo* Ctr_ItemAbility::NowAbilityInfo() const {
    if (NowIdx < 0) return nullptr;
    auto& page = Player().AbilitySet(NowGroup);
    return NowIdx < static_cast<int>(page.size()) ? &page[NowIdx] : nullptr;
}

void Ctr_ItemAbility::SetInfo(int idx, int group) {
    NowIdx = idx;
    if (idx < 0) return;
    NowGroup = group;
    const AbilityInfo* slot = NowAbilityInfo();
    NowAbilityData = slot ? Tables().FindAbility(slot->id) : nullptr;
    // A slot not yet live is drawn later, by OnFirstShown or OnShown.
    if (IsLive()) RefreshUI();
}

void Ctr_ItemAbility::OnFirstShown() {
    img_Change->color.a = 0;
    RefreshUI();
}

void Ctr_ItemAbility::RefreshUI() {
    const AbilityInfo* slot = NowAbilityInfo();
    if (!slot || !NowAbilityData) return;
    TR_RootGrade->Show(NowAbilityData->grade);
    lbl_ability->SetText(Localize(NowAbilityData->label, CutToTenths(slot->val.Number())));
    Tab_Lock->SetOn(!slot->locked);
}

bool Ctr_ItemAbility::ShowGachaAction() {
    // A fade still running from the last reroll would go on lowering the alpha set next.
    tween::Kill(*img_Change);
    img_Change->color.a = 1;
    tween::Fade(*img_Change, 0, 0.2f).After(0.1f);
    SetInfo(NowIdx, NowGroup);
    return NowAbilityData && NowAbilityData->grade > kHighestPlainGrade;
}

void Ctr_ItemAbility::BtnClick_Lock() {
    AbilityInfo* slot = NowAbilityInfo();
    if (!slot) return;
    // The button is on while the slot is unlocked, so its state before the press is the new lock
    // value: on gives locked = true, and the button then goes off.
    slot->locked = Tab_Lock->isOn();
    Tab_Lock->SetOn(!slot->locked);
    AppData().SavePlayerData_NoLog();
}
