/*
 * Maps a number from the caller to a grade, holding no state. The first two rolls add up rates and
 * share a fallback for a number past their sum, while Drop compares each rate alone.
 */
#include "playerdata/Rolls.h"

#include <algorithm>

namespace rolls {
namespace {

int LowestGradeWithARate(std::span<const float> rates) {
    const auto first = std::ranges::find_if(rates, [](float rate) { return rate > 0; });
    return first == rates.end() ? 1 : static_cast<int>(first - rates.begin()) + 1;
}

}  // namespace

int RarestFirst(std::span<const float> rates, float number) {
    float sum = 0;
    for (int grade = static_cast<int>(rates.size()); grade > 0; --grade) {
        // Rates {70, 25, 5}: below 500 gives grade 3, below 3000 grade 2, below 10000 grade 1.
        // Exactly 10000 takes the fallback.
        sum += rates[grade - 1] * 100;
        if (number < sum) return grade;
    }
    return LowestGradeWithARate(rates);
}

int CommonestFirst(std::span<const float> rates, float number) {
    float sum = 0;
    for (int grade = 1; grade <= std::ssize(rates); ++grade) {
        sum += rates[grade - 1];
        if (number < sum) return grade;
    }
    return LowestGradeWithARate(rates);
}

int Drop(std::span<const float> rates, float number) {
    for (int grade = static_cast<int>(rates.size()); grade > 0; --grade) {
        if (number < rates[grade - 1] * 1000) return grade;
    }
    return 0;
}

std::array<float, 6> ArtifactRates(float addRate, std::span<const float> bandWidths,
                                   std::span<const float> grade4ShareByBand) {
    float grade4Share = 0;
    float bandEnd = 0;
    // Widths {10, 20} end at 10 and 30, so a rate of 20 takes the second share. A rate past the
    // last band keeps the last share.
    for (size_t band = 0; band < std::min(bandWidths.size(), grade4ShareByBand.size()); ++band) {
        grade4Share = grade4ShareByBand[band];
        bandEnd += bandWidths[band];
        if (addRate < bandEnd) break;
    }
    const float grade5 = 0.3f * addRate;
    const float grade6 = 0.1f * addRate;
    const float common = 100 - grade6 - grade5;
    return {0, 0, common * (1 - grade4Share), common * grade4Share, grade5, grade6};
}

}  // namespace rolls
