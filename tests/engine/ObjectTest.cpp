/*
 * Checks when the engine raises component callbacks and in which order, then how placements turn
 * into positions. The recorder writes its owner's name and the callback into a list shared by the
 * whole test, and Take empties that list, so each expectation covers what has happened since the
 * last Take.
 */
#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "support/TestEngine.h"

namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

struct Recorder : Component {
    explicit Recorder(Events& events) : events(events) {}
    // The name is read at the time of the call, so the log shows whether a rename came before the
    // callback.
    void Note(const char* what) { events.push_back(Owner().name + " " + what); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstRun() override { Note("first"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Events& events;
};

struct ObjectTest : testing::Test {
    Events Take() { return std::exchange(events, {}); }

    // Declared before the engine and so destroyed after it: a callback raised while the engine is
    // torn down still finds its list.
    Events events;
    TestEngine test;
};

TEST_F(ObjectTest, CallbacksFollowLiveness) {
    Object& parent = test.Root().AddHiddenChild("a");
    parent.Add<Recorder>(events);
    Object& child = parent.AddChild("b");
    child.Add<Recorder>(events);
    test.RunFrames();
    // Under a hidden parent not even the creation is reported; it waits until the objects first
    // become live.
    EXPECT_THAT(Take(), ElementsAre());

    parent.SetActive(true);
    // Both are created before either is enabled, so a component can find the others ready when it
    // is enabled.
    EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    test.RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a first", "b first", "a step", "b step", "a frame", "b frame"));

    child.SetActive(false);
    child.SetActive(true);
    child.SetActive(false);
    test.RunFrames();
    // Enabling and disabling report at once, but the creation and the first run aren't repeated.
    EXPECT_THAT(Take(), ElementsAre("b disabled", "b enabled", "b disabled", "a step", "a frame"));
}

TEST_F(ObjectTest, DestructionWaitsForTheFrameEndAndClearsHandles) {
    Object& object = test.Root().AddChild("a");
    const Handle<Recorder> recorder = &object.Add<Recorder>(events);
    const Handle<Object> child = &object.AddChild("b");
    object.Destroy();
    child->Destroy();
    EXPECT_TRUE(recorder && child);

    Take();
    test.RunFrames();
    // An object marked for destruction still gets its whole last frame, first run included, and
    // its handles hold until then.
    EXPECT_THAT(Take(), ElementsAre("a first", "a step", "a frame", "a disabled", "a destroyed"));
    EXPECT_FALSE(recorder || child);
    EXPECT_EQ(test.Root().ChildCount(), 0);
}

TEST_F(ObjectTest, ScenesAndTemplatesAreWiredBeforeAnyCallback) {
    const Template make = [this](Object& parent) -> Object& {
        Object& object = parent.AddChild("unnamed");
        object.Add<Recorder>(events);
        // Renamed after the recorder was added: had the creation been reported within Add, the log
        // would say "unnamed".
        object.name = "wired";
        return object;
    };
    Object& survivor = test.Root().Instantiate(make);
    EXPECT_THAT(Take(), ElementsAre("wired created", "wired enabled"));

    survivor.SurviveSceneChanges();
    const Handle<Object> kept = &survivor, dropped = &test.Root().AddChild("dropped");
    test.engine.RegisterScene("Next", make);
    test.engine.LoadScene("Next");
    test.RunFrames();
    EXPECT_TRUE(kept && !dropped);
    // The survivor finishes its frame before the scene changes. The new object is then created,
    // enabled and given its first run, but no step or frame yet.
    EXPECT_THAT(Take(), ElementsAre("wired first", "wired step", "wired frame", "wired created", "wired enabled",
                                    "wired first"));
}

TEST_F(ObjectTest, FixedStepsFollowGameTime) {
    test.Root().AddChild("a").Add<Recorder>(events);
    const auto stepsIn = [this](float scale, float seconds) {
        SetTimeScale(scale);
        test.engine.RunFrame(seconds);
        return std::ranges::count(Take(), "a step");
    };
    // A fixed step is 0.02 seconds of scaled time: 0.1 gives 5, and 0.04 at a scale of 1.5 gives
    // 3. A frame of 60 seconds is cut to 16 steps instead of 3000, so a long pause can't stall the
    // game.
    EXPECT_EQ(stepsIn(1, 0.1f), 5);
    EXPECT_EQ(stepsIn(0, 0.1f), 0);
    EXPECT_EQ(stepsIn(1.5f, 0.04f), 3);
    EXPECT_EQ(stepsIn(1, 60), 16);
}

TEST_F(ObjectTest, PlacementsNestAndPositionsRoundTrip) {
    Object& canvas = test.Root().AddChild("canvas", {.pivot{0, 0}, .size{1000, 2000}});
    Object& bar = canvas.AddChild("bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 200}});
    Object& icon = bar.AddChild("icon", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {80, 80}});
    // The bar stretches with its parent: 1000 - 100 = 900 wide, its top 10 below 2000. The icon
    // hangs on the bar's right edge at 950, so it ends at 930 and starts at 850.
    EXPECT_EQ(bar.GlobalRect(), (Rect{50, 1790, 900, 200}));
    EXPECT_EQ(icon.GlobalRect(), (Rect{850, 1850, 80, 80}));

    // A mirrored, enlarged parent with a depth of its own makes the round trip fail unless the
    // position is converted through the parent's whole transform.
    bar.scale = {-2, 2};
    bar.z = 1;
    icon.SetPosition(Vec3(300, 400, 5));
    EXPECT_EQ(icon.Position(), Vec3(300, 400, 5));
    icon.SetParentKeepingPosition(canvas);
    EXPECT_EQ(icon.Position(), Vec3(300, 400, 5));
}

}  // namespace
