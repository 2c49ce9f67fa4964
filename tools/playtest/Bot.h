// A sensible player who never pays, playing by taps alone: it follows the tutorials, raises its stats, summons with
// gems and free ads, equips what it gets, claims what is there to claim, takes the ads on offer and tries the boss
// again. It also spends its keys and the day's free entries in the dungeons, wears its best artifacts and salvages the
// rest when the bag fills, works the tower's floors with stones, AP and gems, and takes the shop's free offers, its AP
// packs and gem exchanges and the comeback gifts; it buys nothing from the store. It reads the screen only to choose
// what to tap, as a player looks before pressing.
#pragma once

#include <functional>

class Driver;

struct BotReport {
    int bestStage = 0;
    int taps = 0;
    int bossLosses = 0;  // Stage boss fights lost.
};

struct BotStyle {
    // A player who buys nothing at all raises no stat and summons nothing beyond what the tutorials make it do.
    bool spends = true;
    // Asked after every turn with the report so far; answering false ends the play early.
    std::function<bool(const BotReport&)> goOn;
};

// Plays for that many minutes of game time, in as little real time as the machine allows.
BotReport PlayBot(Driver& game, double minutes, const BotStyle& style = {});
