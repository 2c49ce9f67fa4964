// A player with no aim, for finding what breaks: random taps on live controls and on any point of the screen, holds,
// drags, back keys, absences and network changes, all drawn from one seed. After each action it checks that no
// exception escaped, no error was logged and no purse went below zero; frame by frame, that a running tutorial leaves
// something to tap; every so often, and at the end, that taps bring the battle back to running. It stops at the first
// fault and tells what led to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Driver;

struct MonkeyReport {
    int actions = 0;
    int relaunches = 0;              // after one of its taps had closed the game
    std::string fault;               // empty when there was none
    std::vector<std::string> trail;  // the last actions, numbered, up to the fault or the end
};

MonkeyReport PlayMonkey(Driver& game, int actions, uint64_t seed);
