// A mage with everything at its maximum: no value may leave its integer range, nothing may make the mage untouchable,
// and no stage may ask for more aim than can be had by then. The figures are upper bounds, not the exact stats.
#include <cmath>
#include <limits>

#include "pack/tables/Design.h"

namespace {

constexpr int kAbilitySlots = 4;
constexpr int kArtifactSlots = 4;
constexpr double kIntMax = std::numeric_limits<int>::max();
// Leaves room for the devil king's total of a thousand such hits.
constexpr double kLargestAmount = 9e18;
constexpr double kLargestHit = kLargestAmount / 1000;

// Gives the highest value among the rows of that type, or 0 when there is none, so an effect that
// no row offers adds nothing to a sum. `value` may be a member pointer or a lambda, since
// std::invoke takes both.
template <class Row, class Value>
double Best(const Table<Row>& table, std::string Row::*typeField, std::string_view type, Value value) {
    double best = 0;
    for (const Row& row : table) {
        if (row.*typeField == type) best = std::max<double>(best, std::invoke(value, row));
    }
    return best;
}

// Keeps references only, so the Design must outlive it. Upgrades give the base of a stat and
// everything else is summed as percent points first: an upgrade of 200 with bonuses of 50 points
// makes Stat return 200 * 1.5 = 300.
class Maximum {
public:
    explicit Maximum(const Design& design) : design_(design), common_(design.common) {}

    double Upgrade(std::string_view id) const {
        return Best(design_.upgrades, &TableData_Upgrade::_id, id,
                    [](const auto& row) { return row.std + row.up_add * row.max_lv; });
    }

    double Skill(const TableData_Skill& row) const { return row.std + row.up_add * common_.max_lv_skill; }
    double Orb(std::string_view type) const {
        return Best(design_.orbEffects, &TableData_Orb::eff_type, type, &TableData_Orb::eff_max);
    }
    double StaffPerLevel(std::string_view type) const {
        return Best(design_.staffs, &TableData_Staff::equip_type, type, &TableData_Staff::equip_add);
    }

    // Percent points from everything but the upgrades.
    double Bonus(std::string_view type) const {
        using Effect = TableData_Artifact_Eff;
        double sum = Orb(type) + StaffPerLevel(type) * common_.max_lv_staff + Collections(type);
        // Each slot is taken to hold the best row, even if that is the same one four times: a best
        // value of 5 adds 20.
        sum += kAbilitySlots * Best(design_.abilities, &TableData_Ability::type, type, &TableData_Ability::max);
        sum += kArtifactSlots * Best(design_.artifactEffects, &Effect::eff_type, type, &Effect::eff_max);
        // Only the largest entry of a robe's list counts. The list must not be empty, as
        // std::ranges::max needs at least one element.
        sum += Best(design_.robeEffects, &TableData_Robe::eff_type, type,
                    [](const auto& row) { return std::ranges::max(row.list_eff); });
        // The has_add of all staffs adds up, while equip_add counts for the single best staff
        // above.
        for (const TableData_Staff& staff : design_.staffs)
            sum += staff.has_type == type ? staff.has_add * common_.max_lv_staff : 0;
        return sum;
    }

    double Stat(std::string_view id) const { return Upgrade(id) * Factor(Bonus(id)); }

    double Hit() const {
        double skill = 0;
        for (const TableData_Skill& row : design_.skills) skill = std::max(skill, Skill(row) / 100);
        // The skill table must have a bufint row, because the result of Find is dereferenced at
        // once.
        const double buffs =
            common_.bless_atk_val * Factor(Skill(*design_.skills.Find(&TableData_Skill::_id, "bufint")));
        const double attack = Stat("atk") * Factor(Upgrade("int")) * buffs;
        // The critical bonus comes on top of a full extra hit: 50 points make 1 + 1.5 = 2.5 times,
        // while 50 points of boss_atk make 1.5 times.
        return attack * skill * (1 + Factor(Bonus("cri_atk"))) * Factor(Bonus("boss_atk"));
    }

private:
    static double Factor(double percent) { return 1 + percent / 100; }

    double Collections(std::string_view type) const {
        double sum = 0;
        for (const TableData_Skill& skill : design_.skills) {
            if (common_.list_skill_got_type[skill.grade - 1] != type) continue;
            sum += common_.list_skill_got_add[skill.grade - 1] * common_.max_lv_skill;
        }
        for (const TableData_Mob& mob : design_.mobs) {
            // The grade is tested first so that a mob above the top soul grade is skipped before
            // its grade is used as an index.
            if (mob.grade > kTopSoulGrade || common_.list_soul_got_type[mob.grade - 1] != type) continue;
            sum += common_.list_soul_got_add[mob.grade - 1] * common_.max_lv_soul;
        }
        return sum;
    }

    const Design& design_;
    const CommonData& common_;
};

void RequireBelow(std::string_view what, double value, double limit) {
    if (value >= limit)
        throw TableError(fmt::format("at its maximum, {} is {:g}; it must stay below {:g}", what, value, limit));
}

void CheckAim(const Design& design, const Maximum& most) {
    const CommonData& common = design.common;
    for (const TableData_Stage& row : design.stages) {
        // The orb counts only in stages after unlock_tower, and until unlock_tower2 is passed the
        // best staff counts at level 1.
        const double orb = row.stage > common.unlock_tower ? most.Orb("aim") : 0;
        const double staff = most.StaffPerLevel("aim") * (row.stage > common.unlock_tower2 ? common.max_lv_staff : 1);
        // Evasion above 100 asks for no more than 100 aim, so a boss_dex of 130 passes once orb
        // and staff together round to 100.
        design.stages.Require(row, std::min(row.boss_dex, 100.0f) <= std::round(orb + staff),
                              "evasion outruns the aim that can be had");
        design.stages.Require(row, row.boss_dex < 200, "a defence of 100 % lets no damage through");
    }
}

}  // namespace

void CheckLimits(const Design& design) {
    const Maximum most(design);
    // Below half the int range, two such values can still be added without overflow.
    for (const char* stat : {"hp_cure", "mp", "mp_cure", "mp_shield"}) RequireBelow(stat, most.Stat(stat), kIntMax / 2);
    RequireBelow("hp", most.Stat("hp") * (1 + most.Upgrade("lab_hp") / 100), kLargestHit);
    RequireBelow("a hit", most.Hit(), kLargestHit);
    // These are shares of a whole, so upgrade and bonus are added as points instead of multiplied
    // as in Stat.
    for (const char* share : {"def", "boss_def", "area_skill", "dex"})
        RequireBelow(share, most.Upgrade(share) + most.Bonus(share), 100);
    RequireBelow("timereduce", most.Skill(*design.skills.Find(&TableData_Skill::_id, "timereduce")), 100);

    for (const TableData_Upgrade& row : design.upgrades) {
        // A closed form for the cost of all levels, worked out in doubles so that it cannot wrap
        // around before the comparison. With gold_rate 1, gold 10 and max_lv 95 it is 100^3 / 30 +
        // 950, about 34283.
        const double allLevels = row.gold_rate * std::pow(row.max_lv + 5.0, 3) / 30 + 1.0 * row.gold * row.max_lv;
        design.upgrades.Require(row, allLevels < kLargestAmount, "its levels together cost more than 64 bits hold");
    }
    // Reads design.stages, so GenerateFights must have filled them by now.
    CheckAim(design, most);
}
