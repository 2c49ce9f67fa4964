#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

// The clock reads `now` at each call, so moving `now` moves the engine's time.
TestEngine::TestEngine(uint64_t seed) : engine({PackagedAssetDir(), dataDir.Path(), [this] { return now; }, seed}) {}

TestEngine::~TestEngine() {
    EXPECT_EQ(engine.ExceptionCount(), expectedExceptions);
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so a frame sees the time at its end.
        now = now.PlusSeconds(FrameSeconds);
        engine.RunFrame(FrameSeconds);
    }
}

void TestEngine::RunSeconds(float realSeconds) {
    // 2 seconds are 100 frames; rounding absorbs the float division's error.
    RunFrames(Nearest<int>(realSeconds / FrameSeconds));
}
