// How fast the game goes for the bot. It plays day after day, a few hours a day and away for the rest, as a player
// who comes back each day for the offline reward, and notes when it first raised a stat, lost a boss fight and reached
// each stage, and how long each stage held it. This is what the curves in content/tables/ are tuned against.
#pragma once

#include <vector>

#include "engine/data/Json.h"

class Driver;

struct PacingPlan {
    double days = 1;
    double hoursADay = 2;
    int untilStage = 0;  // Ends on the turn that reaches it; 0 plays every day.
};

// When the bot first stood at a stage: in seconds of play, and of the clock since the start.
struct Arrival {
    int stage = 0;
    double playSeconds = 0;
    double clockSeconds = 0;
};

struct PacingReport {
    double firstUpgradeSeconds = -1;  // -1 for never.
    double firstLostBossSeconds = -1;
    std::vector<Arrival> arrivals;  // In order of stage, one for each stage reached.
    double playSeconds = 0;         // In all, up to the end.
    double clockSeconds = 0;

    // Arrivals as [stage, play seconds, clock seconds]: how long a stage held is the gap to the next one.
    Json ToJson() const;
};

// Plays a game that is already in the game scene.
PacingReport PlayPacing(Driver& game, const PacingPlan& plan);
