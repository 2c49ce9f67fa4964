// What the fuzz targets share. Each target is a file that defines LLVMFuzzerTestOneInput; libFuzzer drives it in the
// fuzzing build, and fuzz/Replay.cpp drives it from its seeds and their mutations in the ordinary one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/TestPlayer.h"

#define FUZZ_TARGET(name)                                                     \
    static void name(std::string_view input);                                 \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        name(std::string_view(reinterpret_cast<const char*>(data), size));    \
        return 0;                                                             \
    }                                                                         \
    static void name(std::string_view input)

namespace fuzzing {

// Stops the run with the message, as a sanitizer would: the fuzzer keeps the input that got here.
[[noreturn]] void Fail(std::string_view what);
void Expect(bool holds, std::string_view what);

// Quiets the log and makes an exception that reaches the engine's guard a failure: the game treats one as a fault.
void WatchTheLog();

// The phone install that the save and cloud targets share, started once: the packaged tables, the local services, a
// player and an account linked to it. Frames run on the test clock.
TestPlayer& Install();

// The first line, and the rest after it.
std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view input);

// Does with the player what the game does as soon as one is loaded: computes every stat and level it shows.
void UseThePlayer();
// A player that the game has just loaded, saved and loaded again must be the same: repair settles at once.
void ExpectSettled();

}  // namespace fuzzing
