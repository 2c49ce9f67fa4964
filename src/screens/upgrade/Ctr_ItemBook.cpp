/*
 * Draws one set of the collection book and pays out its level claims. The state is worked out
 * afresh from the player's data on every call: BookSetState::Of reads the set's record in
 * Book_Info, whose progress is the level to claim next, and compares it with the levels of the
 * owned members. RefreshUI draws the members through ShowMember and shows the claim button only
 * when every shown member passes. BtnClick_GetReward relies on that button's state, moves the
 * record on, gives the gems and then has the whole book refresh.
 */
#include "screens/upgrade/Ctr_ItemBook.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "screens/upgrade/Ctr_Book.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

// An id without a table row gets grade 0, so the caller needs no null check.
int GradeOf(const TableData_Book& set, std::string_view id) {
    if (set.type == "skill") {
        const TableData_Skill* skill = Tables().FindSkill(id);
        return skill ? skill->grade : 0;
    }
    const TableData_Mob* mob = Tables().FindMob(id);
    return mob ? mob->grade : 0;
}

bool IsOwnedAt(const TableData_Book& set, std::string_view id, int level) {
    const HaveItemInfo* owned = OwnedMember(set, id);
    return owned && owned->lv.Number() >= level;
}

}  // namespace

const HaveItemInfo* OwnedMember(const TableData_Book& set, std::string_view id) {
    return FindById(set.type == "skill" ? Player().List_Skill : Player().List_Mob, id);
}

// A set without a record keeps the default level 1. Progress runs one past the last claim: with
// max 5, the fifth claim leaves it at 6, and 6 > 5 makes the set complete. Unlike the row, this
// tests every id of the set, not just those that have a position on screen.
BookSetState BookSetState::Of(const TableData_Book& set) {
    BookSetState state;
    if (const QuestInfo* record = FindById(Player().Book_Info, set._id)) state.level = record->progress.Number();
    state.complete = state.level > set.max;
    state.claimable = !state.complete && std::ranges::all_of(set.list_ids, [&](const std::string& id) {
        return IsOwnedAt(set, id, state.level);
    });
    return state;
}

const TableData_Book* Ctr_ItemBook::NowBookData() const {
    // Only a negative index gives null; one past the table throws.
    return NowIdx < 0 ? nullptr : &Tables().TD_Book().at(NowIdx);
}

void Ctr_ItemBook::SetInfo(int idx) {
    NowIdx = idx;
    if (IsLive()) RefreshUI();
}

void Ctr_ItemBook::RefreshUI() {
    const TableData_Book* set = NowBookData();
    if (!set) return;
    const BookSetState state = BookSetState::Of(*set);
    const std::string name = Localize(set->name);

    // A complete set stands at its last level, which every member reached for its last claim.
    const int shownLevel = state.complete ? set->max : state.level;
    // Only the members that the row has room for are shown and tested.
    bool allShownOwned = true;
    for (int position = 0; position < std::ssize(Members); ++position) {
        // ShowMember stands in a plain &= so that it runs for every position. A short-circuiting
        // && would leave the members after the first failing one undrawn.
        allShownOwned &= ShowMember(Members[position], *set, position, shownLevel);
    }

    lbl_title->SetText(FillText("Lv.{0} {1}", shownLevel, name));
    Obj_Complete->SetActive(state.complete);
    Obj_PanReward->SetActive(!state.complete);
    Obj_GetRewardBtn->SetActive(!state.complete && allShownOwned);
    if (!state.complete) lbl_reward->SetText(std::to_string(BookSetState::GemsAt(*set, state.level)));
}

bool Ctr_ItemBook::ShowMember(const Member& member, const TableData_Book& set, int position, int level) const {
    const bool present = position < std::ssize(set.list_ids);
    member.Obj_IconPan->SetActive(present);
    // An unused position counts as satisfied, otherwise a set with fewer members than the row has
    // positions could not be claimed.
    if (!present) return true;

    const std::string& id = set.list_ids[position];
    member.TR_IconBgRoot->Show(GradeOf(set, id));
    member.TR_IconRoot->Show(id);
    const HaveItemInfo* owned = OwnedMember(set, id);
    const bool satisfied = owned && owned->lv.Number() >= level;
    member.Obj_IconLock->SetActive(!satisfied);
    member.lbl_IconLv->SetText(FillText("Lv.{0}", owned ? owned->lv.Number() : 0));
    return satisfied;
}

void Ctr_ItemBook::BtnClick_GetReward() {
    if (!Obj_PanReward->IsActive() || !Obj_GetRewardBtn->IsActive()) return;
    // Hidden before anything is paid, so a second press fails the test above until a refresh shows
    // the button again.
    Obj_GetRewardBtn->SetActive(false);

    const TableData_Book& set = *NowBookData();
    auto& records = Player().Book_Info;
    QuestInfo* record = FindById(records, set._id);
    // The first claim creates the record at progress 1, the same level that BookSetState assumes
    // without one. The pointer is taken from emplace_back itself, because growing the vector can
    // move its elements.
    if (!record) record = &records.emplace_back(QuestInfo{set._id, false, false, AppDefines::Crypt_Int(1)});
    const int level = record->progress.Number();
    record->progress.Number(level + 1);
    // The gems and the text both use the level read before the raise, the one just claimed. With
    // reward_cnt 10 and add_rate_reward 5, level 3 gives 10 + 5 * 2 = 20.
    AppData().ChangePlayerGetGem(BookSetState::GemsAt(set, level), FillText("book_{0}_lv{1}", set._id, level));
    Frame().ShowGetRewardGemAct(Vec2(lbl_reward->Owner().Position()));
    BookCtr->RefreshUI();
}
