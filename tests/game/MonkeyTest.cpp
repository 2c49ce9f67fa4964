// A short, seeded slice of the monkey over new, middle and late saves, the three platforms and the three languages:
// no exception, no error but those of the lost network, no negative purse, no tutorial that leaves nothing to tap for
// 5 s, and a battle that taps always bring back.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "playtest/Monkey.h"
#include "support/TestGame.h"

namespace {

constexpr int Actions = 1000;

struct Slice {
    int stage;  // 0: a new player
    DeviceKind platform;
    SystemLanguage language;
    uint64_t seed;
};

void PrintTo(const Slice& slice, std::ostream* out) {
    *out << "stage " << slice.stage << ", seed " << slice.seed;
}

class Monkey : public testing::TestWithParam<Slice> {};

TEST_P(Monkey, FindsNothingBrokenAndTheBattleComesBackByTaps) {
    const Slice& slice = GetParam();
    TestGame game({.platform = slice.platform, .language = slice.language});
    // The monkey sorts the errors itself, letting those of the lost network pass.
    game.expectsErrors = true;
    if (slice.stage == 0) {
        game.Enter();
    } else {
        game.EnterAt(slice.stage);
    }
    const MonkeyReport report = PlayMonkey(game, Actions, slice.seed);
    EXPECT_EQ(report.fault, "") << fmt::format("{}", fmt::join(report.trail, "\n"));
    EXPECT_EQ(report.actions, Actions);
}

INSTANTIATE_TEST_SUITE_P(Slices, Monkey,
                         testing::Values(Slice{0, DeviceKind::Android, SystemLanguage::Korean, 1},
                                         Slice{0, DeviceKind::Ios, SystemLanguage::English, 2},
                                         Slice{150, DeviceKind::Desktop, SystemLanguage::Japanese, 3},
                                         Slice{300, DeviceKind::Android, SystemLanguage::English, 4},
                                         Slice{800, DeviceKind::Ios, SystemLanguage::Japanese, 5},
                                         Slice{2400, DeviceKind::Desktop, SystemLanguage::Korean, 6}));

}  // namespace
