// An engine with the packaged assets, an empty scene, a temporary data folder and a clock that runs with its frames.
// An exception that escapes a callback or a task fails the test.
#pragma once

#include "engine/core/Engine.h"
#include "support/TempDir.h"

class TestEngine {
public:
    static constexpr float FrameSeconds = 0.02f;

    explicit TestEngine(uint64_t seed = 1);
    ~TestEngine();

    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);
    Object& Root() { return engine.SceneRoot(); }

    TempDir dataDir;
    DateTime now = *DateTime::Parse("2026-01-05 09:00:00");
    Engine engine;
    int expectedExceptions = 0;
};
