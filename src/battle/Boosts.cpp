/*
 * Works out the time left on each boost from its saved stamp and the current time, so no countdown
 * has to be kept. StampOf and FlagOf tie a blessing to its stamp in the save and its switch in the
 * battle.
 */
#include "battle/Boosts.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/InGameMgr.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// Never more than a whole run, even from a stamp that lies ahead.
double SecondsLeft(const std::string& stamp) {
    // With a bless_time of 1200, a stamp from 60 seconds ago leaves 1140, and one 300 seconds
    // ahead would leave 1500 but is held to 1200. The result is negative once the time has run
    // out.
    const double whole = Common().bless_time;
    return std::min(whole, whole - UtcNow().SecondsSince(DateTime::ParseOrLongAgo(stamp)));
}

}  // namespace

std::string& StampOf(Blessing blessing) {
    switch (blessing) {
        case Blessing::Gold: return Player().LastViewAD_BlessGold;
        case Blessing::Attack: return Player().LastViewAD_BlessATK;
        default: return Player().LastViewAD_BlessCure;
    }
}

bool& FlagOf(Blessing blessing) {
    switch (blessing) {
        case Blessing::Gold: return Battle().Bless_Gold;
        case Blessing::Attack: return Battle().Bless_ATK;
        default: return Battle().Bless_Cure;
    }
}

void BringStampsBackToNow() {
    const DateTime now = UtcNow();
    for (std::string* stamp : {&StampOf(Blessing::Gold), &StampOf(Blessing::Attack), &StampOf(Blessing::Cure),
                               &Player().LastViewAD_FastForward}) {
        if (DateTime::ParseOrLongAgo(*stamp) > now) *stamp = now.Text();
    }
}

bool IsBoostRunning(const std::string& stamp) {
    return SecondsLeft(stamp) > 0;
}

bool HasLastingBoosts() {
    // The unlock stage itself is not enough: with unlock_bless at 10, Max_Stage must be at least
    // 11.
    return Player().IsAdFree() && Common().unlock_bless < Player().Max_Stage.Number();
}

std::string BoostTimeText(const std::string& stamp) {
    return Player().IsAdFree() ? Localize("지속") : MinutesText(SecondsLeft(stamp));
}

std::string MinutesText(double seconds) {
    // Fractions are cut, so 1199.9 gives 19:59. Minutes do not roll over into hours: 3600 gives
    // 60:00.
    const int64_t whole = Cut(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}
