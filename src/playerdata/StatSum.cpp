/*
 * Adds up one kind of bonus, named by `type_`, from what the player owns or has in use. Each
 * public source method walks one part of PlayerData, looks the entries up in the tables where it
 * needs their type or value, and passes every match to `Plus`, so `sum_` is the one state the
 * chain shares. Souls and skills meet in `AddCollected`, because their type and value hang on the
 * grade rather than on the single row. `StaffEquipTerm` stands apart: it changes nothing and
 * returns its term, so that a caller can tell no bonus from a bonus of zero.
 */
#include "playerdata/StatSum.h"

#include "tables/TableDataMgr.h"

namespace {

constexpr int kRobeLevelOfStaffBonus = 7;

struct StaffBonus {
    std::string_view type;
    std::string_view staff;
    float fullFactor;
    float halfFactor;
};

// One staff for each type that has an equip bonus. The factors turn `equip_add` times level into
// the unit of the type: with an add of 2 at level 10, "atk" gives 2 * 10 * 0.01 = 0.2 in full and
// 0.1 at half, while "aim" gives 20 and 10.
constexpr StaffBonus kStaffBonuses[] = {{"aim", "w001", 1, 0.5f},          {"atk", "w002", 0.01f, 0.005f},
                                        {"target_skill", "w003", 1, 0.5f}, {"def_pass", "w004", 1, 0.5f},
                                        {"soul_atk", "w005", 1, 0.5f},     {"boss_atk", "w006", 0.01f, 0.005f},
                                        {"cri_atk", "w007", 0.01f, 0.005f}};

float AsFloat(AppDefines::Crypt_Int holder) {
    return static_cast<float>(holder.Number());
}

}  // namespace

StatSum& StatSum::Souls() {
    const TableDataMgr& tables = Tables();
    const CommonData& common = tables.DataCommon();
    for (const HaveItemInfo& soul : player_.List_Mob) {
        const auto* row = tables.FindMob(soul.id);
        if (row) AddCollected(soul, row->grade, common.list_soul_got_type, common.list_soul_got_add);
    }
    return *this;
}

StatSum& StatSum::Skills() {
    const TableDataMgr& tables = Tables();
    const CommonData& common = tables.DataCommon();
    for (const HaveItemInfo& skill : player_.List_Skill) {
        const auto* row = tables.FindSkill(skill.id);
        if (row) AddCollected(skill, row->grade, common.list_skill_got_type, common.list_skill_got_add);
    }
    return *this;
}

void StatSum::AddCollected(const HaveItemInfo& item, int grade, const std::vector<std::string>& typeByGrade,
                           const std::vector<float>& valueByGrade) {
    // Grades count from 1. A grade of 0 wraps to the largest size_t here, so the one bounds check
    // below rejects it as well.
    const size_t index = grade - 1;
    if (index >= std::min(typeByGrade.size(), valueByGrade.size()) || typeByGrade[index] != type_) return;
    // Composing has no end, so it may not feed the chances.
    const bool composingCounts = type_ == "atk" || type_ == "hp";
    // For "atk" with a grade value of 2, level 10 and `lv_pro` 4, this adds 2 * (10 + 4 * 0.25) =
    // 22; for a type other than "atk" and "hp" it adds 20.
    Plus(valueByGrade[index] * (AsFloat(item.lv) + (composingCounts ? AsFloat(item.lv_pro) * 0.25f : 0)));
}

StatSum& StatSum::Staffs(float factor) {
    for (const UpStatInfo& staff : player_.List_Staff) {
        const auto* row = Tables().FindStaff(staff.id);
        if (row && row->has_type == type_) Plus(row->has_add * AsFloat(staff.lv) * factor);
    }
    return *this;
}

StatSum& StatSum::Abilities() {
    for (const AbilityInfo& slot : player_.AbilitySet(player_.SelectAbility)) {
        const auto* row = Tables().FindAbility(slot.id);
        if (row && row->type == type_) Plus(slot.val.Number());
    }
    return *this;
}

StatSum& StatSum::Artifacts(float factor) {
    for (const std::string& id : player_.List_Slot_Artifact) {
        const ArtifactInfo* artifact = id.empty() ? nullptr : FindById(player_.List_Artifact, id);
        const AbilityInfo* effect = artifact ? FindById(artifact->list_effect, type_) : nullptr;
        if (effect) Plus(effect->val.Number() * factor);
    }
    return *this;
}

StatSum& StatSum::Orb() {
    const ArtifactInfo& orb = player_.OrbSlot(player_.SelectOrb);
    if (orb.id.empty()) return *this;
    for (const AbilityInfo& effect : orb.list_effect) {
        if (effect.id == type_) Plus(effect.val.Number());
    }
    return *this;
}

StatSum& StatSum::Robe(int fromLevel, float factor) {
    const int level = player_.RobeEnchant.Number();
    const auto* row = level >= fromLevel ? Tables().FindRobe(type_) : nullptr;
    // Entry 0 of `list_eff` belongs to level 1, so `fromLevel` has to be at least 1. A level past
    // the end of the list adds nothing.
    return row && level <= std::ssize(row->list_eff) ? Plus(row->list_eff[level - 1] * factor) : *this;
}

std::optional<float> StatSum::StaffEquipTerm() const {
    const auto* equipped = Tables().FindStaff(player_.EquipStaff);
    const auto* bonus = std::ranges::find(kStaffBonuses, type_, &StaffBonus::type);
    if (!equipped || bonus == std::end(kStaffBonuses)) return std::nullopt;

    const bool full = equipped->equip_type == type_;
    if (!full && player_.RobeEnchant.Number() < kRobeLevelOfStaffBonus) return std::nullopt;
    // In the half case the level comes from the owned staff that the type names, while `equip_add`
    // still comes from the equipped one.
    const UpStatInfo* staff = FindById(player_.List_Staff, full ? player_.EquipStaff : bonus->staff);
    if (!staff) return std::nullopt;
    return equipped->equip_add * AsFloat(staff->lv) * (full ? bonus->fullFactor : bonus->halfFactor);
}
