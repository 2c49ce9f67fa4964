/*
 * Runs the status menu's panels, stat rows, locks, dots and the held ability reroll.
 * CheckStatusNoti turns the player data into covers and dots, and the tab handlers then go by the
 * covers, so it has to run before they can be relied on. A reroll passes from the press through
 * repeated steps, each followed by a check for a high roll, to the release, which tidies the
 * button and announces the power. The page shown and the page equipped are separate: battle power
 * follows the equipped one.
 */
#include "screens/upgrade/Ctr_StatusMenu.h"

#include <algorithm>

#include "battle/ChrController.h"
#include "battle/Ctr_ChangePower.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Artifacts.h"
#include "screens/upgrade/Ctr_ItemAbility.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_ItemStatus.h"
#include "shell/AudioMgr.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/HoldRepeat.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int kPages = 3;

int StatRowCount() {
    return static_cast<int>(Tables().TD_Upgrade().size());
}

int MaxStage() {
    return Player().Max_Stage.Number();
}

// Page 0 opens past one best stage, and each later page past a further one once the page before it is open.
bool PageOpen(int page) {
    const int unlockStage[kPages] = {Common().unlock_ability, Common().unlock_ability2, Common().unlock_ability3};
    // Earlier pages are tested too, and the best stage must be beyond the unlock stage, not just
    // at it. With unlock stages 50, 100 and 200, a best stage of 100 opens page 0 alone, and 101
    // opens page 1 as well.
    for (int p = 0; p <= page; ++p) {
        if (unlockStage[p] >= MaxStage()) return false;
    }
    return true;
}

bool ArtifactsOpen() {
    // The first stage in the list decides for the whole tab; an empty list keeps it locked.
    const auto& stages = Common().list_unlock_artifact_slot;
    return !stages.empty() && stages.front() < MaxStage();
}

// Slots are counted as far as the first page has them, and an empty page counts as all locked.
int SlotCount() {
    return static_cast<int>(Player().List_Slot_Ability.size());
}

bool AllSlotsLocked(int page) {
    const auto& slots = Player().AbilitySet(page);
    // Pages can differ in length, so the smaller size keeps begin() + count inside this page's
    // list.
    const int count = std::min(SlotCount(), static_cast<int>(slots.size()));
    return std::all_of(slots.begin(), slots.begin() + count, [](const AbilityInfo& slot) { return slot.locked; });
}

bool PageHasNotice(int page) {
    // A notice means a reroll could be done right now: the page is open, the stones cover one
    // payment and at least one slot would change.
    return PageOpen(page) && Player().Stone.Number() >= Common().ability_pay && !AllSlotsLocked(page);
}

// The open empty slots, while owned artifacts wait to be equipped in them; none otherwise.
std::vector<int> SlotsAwaitingArtifacts() {
    const PlayerData& player = Player();
    std::vector<int> empty;
    if (player.List_Artifact.empty()) return empty;
    int filled = 0;
    for (int slot = 0; slot < ArtifactSlotCount(); ++slot) {
        if (!ArtifactSlotOpen(slot)) continue;
        // push_back returns void, so the count is cast to void to give both arms of the
        // conditional the same type.
        player.List_Slot_Artifact[slot].empty() ? empty.push_back(slot) : void(++filled);
    }
    // With three open slots, one filled and one artifact owned, nothing is left to equip and the
    // list is emptied. With two owned, both empty slots are reported, although the one spare
    // artifact can fill only one of them.
    if (filled >= std::ssize(player.List_Artifact)) empty.clear();
    return empty;
}

}  // namespace

void Ctr_StatusMenu::OnFirstShown() {
    Tab_Upgrade->SetOn(true);
    Tab_Ability->SetOn(false);
    Tab_Artifact->SetOn(false);
    Obj_PanUpgrade->SetActive(true);
    Obj_PanAbility->SetActive(false);
    Obj_PanArtifact->SetActive(false);
    // The menu opens on the equipped page; later page changes stay in this field until the player
    // equips one.
    SelectAbilityGroup = Player().SelectAbility;
    BuildStatRows();
    CallLater("SetMaxStatLastSibling", 0.1f, [this] { SetMaxStatLastSibling(); });
    CheckStatusNoti();
    UpdateBattlePower();
}

void Ctr_StatusMenu::BuildStatRows() {
    for (int i = 0; i < StatRowCount(); ++i) {
        RowAt<Ctr_ItemStatus>(*scrollView->content, i, templateScrollItem).SetItem(i);
    }
}

void Ctr_StatusMenu::OnShown() {
    CheckStatusNoti();
    RefreshUI_Status();
    RefreshUI_Ability();
    RefreshUI_Artifact();
    UpdateBattlePower();
    SetMaxStatLastSibling();
}

void Ctr_StatusMenu::RefreshUI() {
    if (!isStart) return;
    CheckStatusNoti();
    RefreshUI_Status();
    RefreshUI_Ability();
    RefreshUI_Artifact();
    UpdateBattlePower();
}

void Ctr_StatusMenu::RefreshUI_Status() {
    if (!isStart) return;
    const int count = std::min(StatRowCount(), scrollView->content->ChildCount());
    // Rows at their top level get moved to the end, so child i need not be table row i. Each row
    // therefore updates itself from the item it was given when built, and no index is passed.
    for (int i = 0; i < count; ++i) scrollView->content->Child(i).Get<Ctr_ItemStatus>().UpdateItem();
    UpdateBattlePower();
}

void Ctr_StatusMenu::RefreshUI_AP() {
    lbl_AP->SetText(FillText("{0}", Player().AP.Number()));
}

void Ctr_StatusMenu::UpdateBattlePower() {
    lbl_BattlePower->SetText(TableDataMgr::Get3NumDisplayString(AppData().GetNowBattlePower()));
}

void Ctr_StatusMenu::SetMaxStatLastSibling() {
    if (!isStart) return;
    for (Ctr_ItemStatus* row : RowsOf<Ctr_ItemStatus>(*scrollView->content)) row->CheckSetSibling();
}

void Ctr_StatusMenu::CheckStatusNoti() {
    bool pageNotice[kPages];
    for (int page = 0; page < kPages; ++page) {
        const bool open = PageOpen(page);
        // This has to come before the notice check: an empty page counts as all locked, so a page
        // that has just opened would otherwise get no dot in this pass.
        if (open && page > 0 && Player().AbilitySet(page).empty()) AppData().SetDefaultAbility(page);
        pageNotice[page] = PageHasNotice(page);
    }
    // These covers are also the gates that the tab handlers test.
    Obj_LockAbility->SetActive(!PageOpen(0));
    Obj_LockAbility2->SetActive(!PageOpen(1));
    Obj_LockAbility3->SetActive(!PageOpen(2));
    Obj_LockArtifact->SetActive(!ArtifactsOpen());

    const bool artifactNotice = NoticeArtifactSlots();
    const bool abilityNotice = pageNotice[0] || pageNotice[1] || pageNotice[2];
    Obj_NotiArtifact->SetActive(artifactNotice);
    Obj_NotiAbility1->SetActive(pageNotice[0]);
    Obj_NotiAbility2->SetActive(pageNotice[1]);
    Obj_NotiAbility3->SetActive(pageNotice[2]);
    Obj_NotiAbility->SetActive(abilityNotice);
    Obj_NotiMenuStat->SetActive(abilityNotice || artifactNotice);
}

// Each slot widget's dot and lock; true when the artifact tab has a dot.
bool Ctr_StatusMenu::NoticeArtifactSlots() {
    const std::vector<int> awaiting = SlotsAwaitingArtifacts();
    // Each widget is set whether or not its slot is waiting, which clears dots left from an
    // earlier state.
    for (int i = 0; i < std::ssize(List_CtrSlotArtifact); ++i) {
        Ctr_SlotArtifact& slot = *List_CtrSlotArtifact[i];
        slot.ShowNoti(std::ranges::find(awaiting, i) != awaiting.end());
        slot.RefreshUnlock();
    }
    return !awaiting.empty();
}

void Ctr_StatusMenu::ShowPanel(TabButton& tab, Object& panel) {
    for (TabButton* each : {Tab_Upgrade, Tab_Ability, Tab_Artifact}) each->SetOn(each == &tab);
    for (Object* each : {Obj_PanUpgrade, Obj_PanAbility, Obj_PanArtifact}) each->SetActive(each == &panel);
}

void Ctr_StatusMenu::OnClickTab_Status() {
    // Read before ShowPanel, which activates the panel and would make this true every time. A tap
    // on the tab already open then skips the refresh.
    const bool wasShown = Obj_PanUpgrade->IsActive();
    ShowPanel(*Tab_Upgrade, *Obj_PanUpgrade);
    if (!wasShown) RefreshUI_Status();
}

void Ctr_StatusMenu::OnClickTab_Ability() {
    if (Obj_LockAbility->IsActive()) return Frame().ShowToast(Localize(Common().unlock_text, Common().unlock_ability));
    const bool wasShown = Obj_PanAbility->IsActive();
    ShowPanel(*Tab_Ability, *Obj_PanAbility);
    if (!wasShown) RefreshUI_Ability();
}

void Ctr_StatusMenu::OnClickTab_Artifact() {
    if (Obj_LockArtifact->IsActive()) {
        return Frame().ShowToast(Localize(Common().unlock_text, Common().list_unlock_artifact_slot.at(0)));
    }
    const bool wasShown = Obj_PanArtifact->IsActive();
    ShowPanel(*Tab_Artifact, *Obj_PanArtifact);
    if (!wasShown) RefreshUI_Artifact();
}

void Ctr_StatusMenu::RefreshUI_Ability() {
    if (!isStart) return;
    TabButton* pageTabs[kPages] = {Tab_AbilityGroup1, Tab_AbilityGroup2, Tab_AbilityGroup3};
    for (int page = 0; page < kPages; ++page) pageTabs[page]->SetOn(page == SelectAbilityGroup);
    const bool equipped = SelectAbilityGroup == Player().SelectAbility;
    Tab_AbilityEquip->SetOn(equipped);
    // The first page's slot count and the number of widgets both limit the loop, so neither
    // surplus slots nor surplus widgets are touched.
    const int count = std::min(SlotCount(), static_cast<int>(AbilityCtrs.size()));
    for (int i = 0; i < count; ++i) AbilityCtrs[i]->SetInfo(i, SelectAbilityGroup);
    lbl_Stone->SetText(TableDataMgr::Get3NumDisplayString(Player().Stone.Number()));
    // Rerolling or viewing a page that is not equipped leaves the battle power as it is.
    if (equipped) UpdateBattlePower();
}

void Ctr_StatusMenu::TabClick_AbilityGroup(int group) {
    if (group == SelectAbilityGroup) return;
    // Page 0 needs no test here, because its cover already blocks the ability tab itself.
    if (group == 2 && Obj_LockAbility3->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_ability3));
    if (group == 1 && Obj_LockAbility2->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_ability2));
    SelectAbilityGroup = group;
    RefreshUI_Ability();
}

void Ctr_StatusMenu::TabClick_EquipAbilityGroup() {
    // The tab is on exactly while the page shown is the equipped one, so there would be nothing to
    // change or save.
    if (Tab_AbilityEquip->isOn()) return;
    Player().SelectAbility = SelectAbilityGroup;
    AppData().SavePlayerData_NoLog();
    Tab_AbilityEquip->SetOn(true);
    NoticePowerOfEquippedPage();
}

HoldRepeat& Ctr_StatusMenu::RerollHold() const {
    return HoldRepeat::Of(Obj_btnChangeAbility->Get<Button>());
}

bool Ctr_StatusMenu::isClickOnBtnAbility() const {
    return RerollHold().IsHeld();
}

void Ctr_StatusMenu::BtnClick_GachaAbility() {
    // Too few stones end the press silently, while a fully locked page explains itself with a
    // toast. Both come before the hold starts, so no step can take stones for a page on which
    // nothing would change.
    if (Player().Stone.Number() < Common().ability_pay) return;
    if (AllSlotsLocked(SelectAbilityGroup)) return Frame().ShowToast(Localize("특성 슬롯이 모두 잠겨있습니다."));
    if (isClickOnBtnAbility()) return;
    Obj_ChangeOnAbility->SetActive(true);
    // The page is fixed at the press, so turning to another page during the hold does not redirect
    // the rerolls.
    rerollGroup_ = SelectAbilityGroup;
    // What the last step rolled is kept: a quick second tap finds it in the hold's wait, which then announces it
    // instead of rolling it away.
    RerollHold().Begin({.step = [this] { return OnClickAbilityChange(); },
                        .release = [this] { BtnClickEndAbility(); },
                        .stopsAfterWait = [this] { return ShowsRolledHighGrade(); }});
}

// One payment rerolls every slot of the page that is not locked. False when the stones have run out.
bool Ctr_StatusMenu::OnClickAbilityChange() {
    const int pay = Common().ability_pay;
    // Tested again at each step, since every step pays: with 25 stones and a price of 10, two
    // steps run and the third stops the hold with 5 left.
    if (Player().Stone.Number() < pay) return false;
    AppData().ChangePlayerUseStone(pay, "gacha_ability");
    rolledHighGrade_ = false;
    const int count = static_cast<int>(Player().AbilitySet(rerollGroup_).size());
    for (int i = 0; i < count; ++i) {
        // Locked slots keep their ability, and they do not lower the price, which was taken once
        // for the whole page above.
        if (Player().AbilitySet(rerollGroup_)[i].locked) continue;
        AppData().SetNowGachaAbility(rerollGroup_, i, "gacha_ability");
        // The flash runs up to the first slot that rolled high.
        if (!rolledHighGrade_ && i < static_cast<int>(AbilityCtrs.size())) {
            rolledHighGrade_ = AbilityCtrs[i]->ShowGachaAction();
        }
    }
    if (!snd_change_ability.empty()) PlaySFX(snd_change_ability, 0.5f);
    // Redrawn once after all slots have rolled; this also shows the stones left after the payment.
    RefreshUI_Ability();
    tween::Bump(*Obj_btnChangeAbility, 1.3f, 0.2f);
    return true;
}

// Asked after each step's wait, even once the button is up, so that a quick tap that rolled high still says so.
bool Ctr_StatusMenu::ShowsRolledHighGrade() {
    // Reads and clears the flag in one go, so a high roll is announced once. Returning true then
    // ends the hold, which keeps the next step from rolling the new ability away.
    if (!std::exchange(rolledHighGrade_, false)) return false;
    Frame().DialogCtr->ShowAlert(Localize("S등급 이상 특성이 개방되었습니다."), {});
    return true;
}

void Ctr_StatusMenu::BtnClickEndAbility() {
    // This can run for the button's release and for a hold that stops by itself, so each line sets
    // a final state rather than toggling one.
    RerollHold().End();
    Obj_ChangeOnAbility->SetActive(false);
    // The bump may be cut off halfway; without resetting the scale the button would stay at
    // whatever size it had reached.
    tween::Kill(*Obj_btnChangeAbility);
    Obj_btnChangeAbility->scale = Vec2(1);
    // During the hold the steps refresh only the power label. The power-change display and the
    // mage's HP and MP wait for this point, so a long hold reports its overall result once.
    if (SelectAbilityGroup == Player().SelectAbility) NoticePowerOfEquippedPage();
}

void Ctr_StatusMenu::NoticePowerOfEquippedPage() {
    UpdateBattlePower();
    Frame().ChangePowerCtr->CheckShowPowerChange();
    Mage().PlayerRefreshSetHPMP();
}
