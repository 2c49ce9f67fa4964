#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "support/TestEngine.h"

namespace {

struct Wanderer : Component {
    void OnFixedStep() override { Owner().place.offset.x += DeltaTime(); }
    void OnFrame() override { Owner().rotation += DeltaTime(); }
};

// Objects that were live once and then hidden, so that nothing they left behind goes unmeasured.
void FrameWithInactiveObjects(benchmark::State& state) {
    TestEngine test;
    for (int i = 0; i < 500; ++i) test.Root().AddChild("live").Add<Wanderer>();
    Object& hidden = test.Root().AddChild("hidden");
    for (int i = 0; i < state.range(0); ++i) hidden.AddChild("inactive").Add<Wanderer>();
    test.RunFrames();
    hidden.SetActive(false);
    test.RunFrames();
    for (auto _ : state) test.RunFrames();
}
BENCHMARK(FrameWithInactiveObjects)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
