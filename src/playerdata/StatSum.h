// A running sum of one kind of bonus over the player's belongings:
//     StatSum(player, "hp").Abilities().Artifacts().Total()
// Each value joins a single float in the order of the calls, which fixes the rounding. A `factor` scales each value
// before it is added. Whatever the tables do not know adds nothing.
#pragma once

#include <optional>
#include <string_view>

#include "playerdata/AppDefines.h"

inline constexpr float kPercent = 0.01f;

class StatSum {
public:
    StatSum(PlayerData& player, std::string_view type, float start = 0) : player_(player), type_(type), sum_(start) {}

    // Everything owned counts, equipped or not.
    StatSum& Souls();
    StatSum& Skills();
    StatSum& Staffs(float factor = 1);

    // Only what is in use counts.
    StatSum& Abilities();
    StatSum& Artifacts(float factor = 1);
    StatSum& Orb();
    StatSum& EquippedStaff() { return Plus(StaffEquipTerm().value_or(0)); }
    StatSum& Robe(int fromLevel, float factor = 1);

    StatSum& Plus(float value) {
        sum_ += value;
        return *this;
    }
    float Total() const { return sum_; }

    // The equipped staff's bonus of this type. A fully enchanted robe lends half of it to every other staff owned.
    std::optional<float> StaffEquipTerm() const;

private:
    void AddCollected(const HaveItemInfo& item, int grade, const std::vector<std::string>& typeByGrade,
                      const std::vector<float>& valueByGrade);

    PlayerData& player_;
    std::string_view type_;
    float sum_;
};
