/*
 * Sorts the book's sets into a skill list and a soul list and keeps their notice dots in step with
 * what can be claimed. Rows are built once, at the first showing, while CheckBookProgress works
 * from the tables and player data and needs no rows. Opening the book reads the dots to pick a
 * tab, so they must be current by then. Choosing a tab redraws its rows and then glides to the
 * first one with a claim.
 */
#include "screens/upgrade/Ctr_Book.h"

#include <algorithm>
#include <optional>

#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "screens/upgrade/Ctr_ItemBook.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/ClaimGlide.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

std::optional<Ctr_Book::TabIndex> TabOf(const TableData_Book& set) {
    // A set of any other type belongs to no tab: it gets no row and lights no dot.
    if (set.type == "skill") return Ctr_Book::SkillTab;
    if (set.type == "mob") return Ctr_Book::SoulTab;
    return std::nullopt;
}

}  // namespace

void Ctr_Book::OnFirstShown() {
    BuildRows();
    CheckBookProgress();
    PopupOpenSelectTab();
}

void Ctr_Book::OnDisabled() {
    ReleaseUnusedMemory();
}

void Ctr_Book::BuildRows() {
    // Each tab counts its own rows, so its list has no gaps: sets of type skill, mob, skill become
    // skill rows 0 and 1 and soul row 0.
    std::array<int, 2> rowsMade{};
    const auto& sets = Tables().TD_Book();
    for (int idx = 0; idx < std::ssize(sets); ++idx) {
        const auto tab = TabOf(sets[idx]);
        if (!tab) continue;
        Tab& list = Tabs[*tab];
        auto& row = RowAt<Ctr_ItemBook>(*list.scrollView->content, rowsMade[*tab]++, list.templateScrollItem);
        row.BookCtr = this;
        row.SetInfo(idx);
    }
}

// A set whose record carries the taken flag is left out; nothing in the game sets it yet.
void Ctr_Book::CheckBookProgress() {
    std::array<bool, 2> claimable{};
    for (const TableData_Book& set : Tables().TD_Book()) {
        const auto tab = TabOf(set);
        // One claimable set is enough to light a tab's dot, so the rest of that tab's sets are
        // skipped.
        if (!tab || claimable[*tab]) continue;
        const QuestInfo* record = FindById(Player().Book_Info, set._id);
        if (record && record->getReward) continue;
        claimable[*tab] = BookSetState::Of(set).claimable;
    }
    Tabs[SkillTab].noti->SetActive(claimable[SkillTab]);
    Tabs[SoulTab].noti->SetActive(claimable[SoulTab]);
    Obj_notiBookBtn->SetActive(claimable[SkillTab] || claimable[SoulTab]);
    if (std::ranges::any_of(Player().Book_Info, &QuestInfo::getReward)) Obj_FingerNoti->SetActive(false);
}

void Ctr_Book::RefreshUI() {
    for (const Tab& tab : Tabs) {
        // Rows of the hidden tab are left stale; OnClickTab redraws them when it shows their
        // panel.
        if (!tab.panel->IsActive()) continue;
        for (auto* row : RowsOf<Ctr_ItemBook>(*tab.scrollView->content)) row->RefreshUI();
    }
    CheckBookProgress();
}

void Ctr_Book::PopupOpenSelectTab() {
    // Skills win when both tabs have a claim. With no claim the current tab stays and nothing
    // scrolls.
    if (Tabs[SkillTab].noti->IsActive()) return OnClickTab(SkillTab);
    if (Tabs[SoulTab].noti->IsActive()) return OnClickTab(SoulTab);
    RefreshUI();
}

void Ctr_Book::OnClickTab(TabIndex index) {
    Tab& chosen = Tabs[index];
    Tab& other = Tabs[1 - index];
    chosen.button->SetOn(true);
    other.button->SetOn(false);
    // The panel has to be switched before RefreshUI, which passes over inactive panels.
    if (!chosen.panel->IsActive()) {
        chosen.panel->SetActive(true);
        other.panel->SetActive(false);
    }
    RefreshUI();
    if (chosen.noti->IsActive()) ScrollToFirstClaim(chosen);
}

void Ctr_Book::ScrollToFirstClaim(const Tab& tab) {
    const Object& content = *tab.scrollView->content;
    int row = 0;
    while (row < content.ChildCount() && !content.Child(row).Get<Ctr_ItemBook>().Obj_GetRewardBtn->IsActive()) ++row;
    // The search reads the claim buttons, so the rows must have been redrawn first. If it runs
    // past the last row, the list glides to the top.
    GlideToRow(*tab.scrollView, row == content.ChildCount() ? 0 : row, 3);
}
