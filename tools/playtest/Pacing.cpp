/*
 * Lets the bot play a number of days and times its progress in a PacingLog. The log takes its
 * starting times when it is built, so it comes before any play. The bot calls it through the
 * style's goOn, and its answer ends both the bot's turn and the loop over days.
 */
#include "playtest/Pacing.h"

#include <numeric>

#include "battle/InGameMgr.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"

namespace {

constexpr double DaySeconds = 24 * 60 * 60;

class PacingLog {
public:
    explicit PacingLog(Driver& game) : game_(game), playStart_(game.SecondsPlayed()), clockStart_(game.Now()) {}

    // Answers whether the plan's stage is still ahead.
    bool Note(const BotReport& bot, int untilStage) {
        // Without a battle nothing is noted, and the bot plays on.
        if (!InGameMgr::InstanceOrNull()) return true;
        const PlayerData& player = Player();
        if (report_.firstUpgradeSeconds < 0 && GoldPaid(player) > 0) report_.firstUpgradeSeconds = PlaySeconds();
        if (report_.firstLostBossSeconds < 0 && bot.bossLosses > 0) report_.firstLostBossSeconds = PlaySeconds();
        const int stage = player.Max_Stage.Number();
        // Only a new best stage adds a row, so stages stay in rising order; a jump from 5 to 8
        // between two notes gives a row for 8 alone.
        if (report_.arrivals.empty() || stage > report_.arrivals.back().stage) {
            report_.arrivals.push_back({stage, PlaySeconds(), ClockSeconds()});
        }
        // With 50 as the goal, 49 goes on and 50 ends; 0 or less never ends.
        return untilStage <= 0 || stage < untilStage;
    }

    PacingReport Finish() {
        report_.playSeconds = PlaySeconds();
        report_.clockSeconds = ClockSeconds();
        return report_;
    }

private:
    static int64_t GoldPaid(const PlayerData& player) {
        // The sum takes the type of its start value, so a plain 0 would add up in int.
        return std::accumulate(
            player.List_Upgrade.begin(), player.List_Upgrade.end(), int64_t{0},
            [](int64_t sum, const PlayerData::UpStatInfo& stat) { return sum + stat.pay_acc.Number(); });
    }

    double PlaySeconds() const { return game_.SecondsPlayed() - playStart_; }
    double ClockSeconds() const { return game_.Now().SecondsSince(clockStart_); }

    Driver& game_;
    double playStart_;
    DateTime clockStart_;
    PacingReport report_;
};

}  // namespace

Json PacingReport::ToJson() const {
    Json rows = Json::EmptyArray();
    for (const Arrival& arrival : arrivals) {
        rows.Push(Json::Array{arrival.stage, arrival.playSeconds, arrival.clockSeconds});
    }
    // A time of -1, for what never happened, becomes null.
    const auto secondsOrNull = [](double seconds) { return seconds < 0 ? Json() : Json(seconds); };
    return Json::Of({{"first_upgrade_s", secondsOrNull(firstUpgradeSeconds)},
                     {"first_lost_boss_s", secondsOrNull(firstLostBossSeconds)},
                     {"play_s", playSeconds},
                     {"clock_s", clockSeconds},
                     {"arrivals", std::move(rows)}});
}

PacingReport PlayPacing(Driver& game, const PacingPlan& plan) {
    PacingLog log(game);
    bool goOn = true;
    BotStyle style;
    style.goOn = [&](const BotReport& bot) { return goOn = log.Note(bot, plan.untilStage); };
    // Notes the starting stage before any play; the answer is not used.
    log.Note({}, 0);
    // Days may be a fraction, but each one begun is played in full: 1.5 gives two.
    for (int day = 0; day < plan.days && goOn && game.IsRunning(); ++day) {
        const double dayStart = game.SecondsPlayed();
        const BotReport bot = PlayBot(game, plan.hoursADay * 60, style);
        // Long runs take a while: this tells how far one has come.
        LogInfo("Pacing: day {} ends at stage {} after {:.1f} h of play", day + 1, bot.bestStage,
                game.SecondsPlayed() / 3600);
        // Fills the day up to 24 hours: after 7,200 s of play, 79,200 s away. The last day has no
        // absence, so the clock stops with the play.
        if (day + 1 < plan.days && goOn && game.IsRunning()) game.Away(DaySeconds - (game.SecondsPlayed() - dayStart));
    }
    return log.Finish();
}
