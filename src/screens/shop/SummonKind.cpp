/*
 * Works out summon levels, prices and substitute gems from plain numbers, and picks the player's
 * field or the draw that belongs to a kind.
 */
#include "screens/shop/SummonKind.h"

#include <algorithm>

#include "playerdata/AppDataMgr.h"
#include "tables/TableDataMgr.h"

// Pays off each level's need in turn. With needs {10, 20}, a total of 25 leaves 15 at level 2, a
// fill of 0.75; a total of exactly 10 is already level 2 with no progress.
SummonLevel SummonLevelOf(int total, const std::vector<int>& needs) {
    int left = total;
    for (int i = 0; i < std::ssize(needs); ++i) {
        const int need = needs[i];
        if (left < need) return {i + 1, left, need, std::min(static_cast<float>(left) / need, 1.f)};
        left -= need;
    }
    return {.level = kTopSummonLevel, .fill = 1, .max = true};
}

int64_t SummonPrice(int cnt) {
    const int64_t price = int64_t{Common().gacha_pay_jewel} * cnt;
    return cnt == 30 ? price - 200 : price;
}

// In a summon of thirty whose draws are all gems, this adds up to 93 + 29 × 83 = 2,500.
int64_t GemsForDraw(int cnt, int i, bool firstWasGem) {
    if (cnt < 15) return 90;
    if (cnt == 15) return 100;
    if (i == 0) return 93;
    return firstWasGem ? 83 : 90;
}

std::string DrawSummon(SummonKind kind, int level, int setGrade) {
    return kind == SummonKind::Soul ? AppData().GetNowGachaSoul(level, setGrade)
                                    : AppData().GetNowGachaSkill(level, setGrade);
}

AppDefines::Crypt_Int& SummonTotal(SummonKind kind) {
    return kind == SummonKind::Soul ? Player().Acc_GachaSoul : Player().Acc_GachaSkill;
}

AppDefines::Crypt_Int& AdSummonsToday(SummonKind kind) {
    return kind == SummonKind::Soul ? Player().Cnt_GachaSoulAD : Player().Cnt_GachaSkillAD;
}

std::string& AdSummonDate(SummonKind kind) {
    return kind == SummonKind::Soul ? Player().LastViewAD_GachaSoulAD : Player().LastViewAD_GachaSkillAD;
}
