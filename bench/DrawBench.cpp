/*
 * Scatters 500 icon sprites, additive and ordinary ones mixed, in a scene with one camera, and
 * reports an error unless the last frame drawn took exactly one draw call.
 */
#include <benchmark/benchmark.h>

#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

// The time is the software device's; what matters is the count.
void FiveHundredSpritesOfOnePageAreOneDrawCall(benchmark::State& state) {
    TestEngine test;
    test.Root().Add<Camera>();
    const std::vector<std::string> names = test.engine.Get<Atlas>().NamesStartingWith("icons/");
    for (size_t i = 0; i < 500; ++i) {
        Object& object = test.Root().AddChild("sprite");
        object.SetPosition(Vec2{RandomFloat(-5, 5), RandomFloat(-9, 9)});
        // The names start over when they run out. Sprites 0, 7 and so on to 497, 72 in all, are
        // additive, so a batch that broke at a change of blending would raise the count.
        object.Add<SpriteRenderer>(names[i % names.size()]).additive = i % 7 == 0;
    }
    int drawCalls = 0;
    // Each pass overwrites the count, so only the last frame is judged.
    for (auto _ : state) drawCalls = test.engine.Get<Graphics>().DrawFrame();
    state.counters["draw_calls"] = drawCalls;
    if (drawCalls != 1) state.SkipWithError("the sprites took more than one draw call");
}
BENCHMARK(FiveHundredSpritesOfOnePageAreOneDrawCall)->Unit(benchmark::kMillisecond);

}  // namespace
