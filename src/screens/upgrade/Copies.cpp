/*
 * Lets skills and souls share one set of rules for collecting copies, levelling up and composing.
 * Two stateless classes map the questions of CopiesKind to their own tables, player lists and
 * AppData calls. StateOf turns a table row into a CopiesState, from which the gauge, the level
 * text and the upgrade check are worked out without reading the owned record's numbers again.
 * UpgradeAll goes straight to the kind and is the one function here that changes the player's
 * data.
 */
#include "screens/upgrade/Copies.h"

#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// Answers for skills. An idx is a row of the skill table, while AbleLevel takes a position in the
// owned list; the two must not be mixed. Grades count from 1 and the lists by grade are read with
// at(), so a grade outside them throws.
class Skills final : public CopiesKind {
public:
    int TableSize() const override { return static_cast<int>(Tables().TD_Skill().size()); }
    std::string_view Id(int idx) const override { return Tables().TD_Skill()[idx]._id; }
    std::string_view Name(int idx) const override { return Tables().TD_Skill()[idx].name; }
    int Grade(int idx) const override { return Tables().TD_Skill()[idx].grade; }
    std::vector<HaveItemInfo>& Owned() const override { return Player().List_Skill; }
    int TopLevel() const override { return Common().max_lv_skill; }
    int HaveMax(int grade) const override { return Common().list_skill_have_max.at(grade - 1); }
    int NeedUp(int lv, int grade) const override { return Tables().GetNeedSkillUpCount(lv, grade); }
    int AbleLevel(int ownedPos) const override { return Tables().GetNowAbleLv_Skill(ownedPos); }
    float GotAdd(int grade) const override { return Common().list_skill_got_add.at(grade - 1); }
    std::string_view GotText(int grade) const override { return Common().list_skill_got_text.at(grade - 1); }
    void LevelUp(int lv, std::string_view id, std::string_view where) const override {
        AppData().ChangePlayerUpSkill(lv, id, where);
    }
    void Compose(std::string_view id) const override { AppData().SetGradeUpSkill(id); }
    // These are the slots of the group selected at the time of the call, so a reference kept
    // across a change of group would still be to the old one.
    std::vector<std::string>& Slots() const override { return Player().SkillSlots(Player().SelectSkillGroup); }
    int SlotUnlockStage(int slot) const override { return Common().list_unlock_skill_slot.at(slot); }
    std::string_view IconPrefix() const override { return "icons/skill/"; }
};

// Monsters above the top soul grade are bosses, which are never owned.
class Souls final : public CopiesKind {
public:
    int TableSize() const override { return static_cast<int>(Tables().TD_Mob().size()); }
    std::string_view Id(int idx) const override { return Tables().TD_Mob()[idx]._id; }
    std::string_view Name(int idx) const override { return Tables().TD_Mob()[idx].name; }
    int Grade(int idx) const override { return Tables().TD_Mob()[idx].grade; }
    // The grade test comes on top of the base rule, so a row that the base leaves out stays out
    // whatever its grade.
    bool Listed(int idx) const override { return CopiesKind::Listed(idx) && Grade(idx) <= kTopSoulGrade; }
    std::vector<HaveItemInfo>& Owned() const override { return Player().List_Mob; }
    int TopLevel() const override { return Common().max_lv_soul; }
    int HaveMax(int grade) const override { return Common().list_soul_have_max.at(grade - 1); }
    int NeedUp(int lv, int grade) const override { return Tables().GetNeedSoulUpCount(lv, grade); }
    int AbleLevel(int ownedPos) const override { return Tables().GetNowAbleLv_Soul(ownedPos); }
    float GotAdd(int grade) const override { return Common().list_soul_got_add.at(grade - 1); }
    std::string_view GotText(int grade) const override { return Common().list_soul_got_text.at(grade - 1); }
    void LevelUp(int lv, std::string_view id, std::string_view where) const override {
        AppData().ChangePlayerUpSoul(lv, id, where);
    }
    void Compose(std::string_view id) const override { AppData().SetGradeUpSoul(id); }
    std::vector<std::string>& Slots() const override { return Player().List_Slot_Soul; }
    int SlotUnlockStage(int slot) const override { return Common().list_unlock_soul_slot.at(slot); }
    std::string_view IconPrefix() const override { return "portraits/"; }
};

}  // namespace

// Searches the table from the start and gives -1 for an id that no row has, so callers must check
// before using the result as an index.
int CopiesKind::IndexOf(std::string_view id) const {
    for (int idx = 0; idx < TableSize(); ++idx) {
        if (Id(idx) == id) return idx;
    }
    return -1;
}

// The unlock stage must be passed, not just reached.
bool CopiesKind::SlotOpen(int slot) const {
    return SlotUnlockStage(slot) < Player().Max_Stage.Number();
}

// Built at the first call and shared from then on; it holds no data, so every caller can use the
// same one.
const CopiesKind& SkillCopies() {
    static const Skills skills;
    return skills;
}

const CopiesKind& SoulCopies() {
    static const Souls souls;
    return souls;
}

// The accumulated count still includes the copies spent on levels, so the cost of each level from
// 2 up to the current one is taken off. With 10 copies at level 3, and costs of 2 and 3 for levels
// 2 and 3, 5 are left. At level 1 nothing is taken off.
int LeftCopies(const CopiesKind& kind, int accHave, int nowLv, int grade) {
    int left = accHave;
    for (int lv = 2; lv <= nowLv; ++lv) left -= kind.NeedUp(lv, grade);
    return left;
}

bool CopiesState::Upgradable() const {
    if (!owned) return false;
    // At the top level, copies go towards composing, so the surplus counts there; below it, only
    // the cost of the next level does.
    return atTop ? surplus >= Common().need_grade_up : left >= need;
}

CopiesState StateOf(const CopiesKind& kind, int idx) {
    CopiesState state;
    // An unlisted row gives the default state, which the other functions treat as not owned.
    if (!kind.Listed(idx)) return state;
    state.grade = kind.Grade(idx);
    state.owned = FindById(kind.Owned(), kind.Id(idx));
    if (!state.owned) return state;

    state.lv = state.owned->lv.Number();
    state.composed = state.owned->lv_pro.Number();
    const int acc = state.owned->have_acc.Number();
    state.atTop = state.lv >= kind.TopLevel();
    if (state.atTop) {
        // Copies beyond the grade's maximum, less those that earlier composing used. With 100
        // copies, a maximum of 80, 2 compositions and 5 copies for each, 100 - 80 - 2 * 5 = 10
        // remain. It is negative while the count is below the maximum.
        state.surplus = acc - kind.HaveMax(state.grade) - state.composed * Common().need_grade_up;
    } else {
        state.left = LeftCopies(kind, acc, state.lv, state.grade);
        state.need = kind.NeedUp(state.lv + 1, state.grade);
    }
    return state;
}

// The format is used only at the top level with a surplus above 0, which fills its {0}. The last
// value of the face is true in the same cases as Upgradable.
GaugeFace GaugeOf(const CopiesState& state, std::string_view maxFormat) {
    if (!state.owned) return {};
    if (state.atTop) {
        if (state.surplus <= 0) return {"MAX", 1, false};
        return {FillText(maxFormat, state.surplus), 1, state.surplus >= Common().need_grade_up};
    }
    const std::string text = FillText("{0}/{1}", state.left, state.need);
    // Dividing only while copies are short keeps the gauge below 1; 3 of 4 fills it to 0.75.
    if (state.left < state.need) {
        return {text, static_cast<float>(state.left) / static_cast<float>(state.need), false};
    }
    return {text, 1, true};
}

std::string RowLevelText(const CopiesState& state) {
    if (!state.owned) return "Lv.0";
    return state.composed <= 0 ? FillText("Lv.{0}", state.lv) : FillText("Lv.{0} +{1}", state.lv, state.composed);
}

std::string GotText(const CopiesKind& kind, const CopiesState& state) {
    // Each composition adds a quarter of what a level does. At level 10 with 2 compositions and
    // 0.5 per level, the bonus is (10 + 2 * 0.25) * 0.5 = 5.25. The state needs a grade that the
    // kind's lists have.
    const float bonus =
        (static_cast<float>(state.lv) + static_cast<float>(state.composed) * 0.25f) * kind.GotAdd(state.grade);
    return Localize(kind.GotText(state.grade), bonus);
}

void UpgradeAll(const CopiesKind& kind) {
    for (int idx = 0; idx < kind.TableSize(); ++idx) {
        if (!kind.Listed(idx)) continue;
        const std::string id(kind.Id(idx));
        // The owned list is fetched and searched again for each row, so no iterator outlives the
        // calls below that change the player's data.
        auto& owned = kind.Owned();
        const auto found = std::ranges::find(owned, id, &HaveItemInfo::id);
        if (found == owned.end()) continue;
        if (found->lv.Number() < kind.TopLevel()) {
            // The position has to be worked out before LevelUp, and found is not used after it.
            const int level = kind.AbleLevel(static_cast<int>(found - owned.begin()));
            if (level > 0) kind.LevelUp(level, id, "upgrade_all");
        }
        // Runs for each listed row that is owned, whether or not it gained a level, and after
        // levelling, so that a row which has just reached the top is composed in the same pass if
        // its copies allow.
        kind.Compose(id);
    }
}
