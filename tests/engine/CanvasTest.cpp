/*
 * Drives the interface with queued pointer and keyboard input and reads back what the controls
 * did. Buttons append to one event string; Gesture plays a press and a release and then empties
 * that string, so its answer holds only what has come since the last time. Points are canvas units
 * counted from the bottom left, on a default screen of 1080 by 1920.
 */
#include <gtest/gtest.h>

#include "engine/ui/Inspect.h"
#include "scenes/kit/Kit.h"
#include "support/TestEngine.h"

namespace {

class CanvasTest : public testing::Test, protected TestEngine {
protected:
    // Writes "v" for a press, "^" for a release and its name for a click.
    Button& AddButton(Object& parent, std::string name, const Placement& place) {
        auto& button = parent.AddChild(name, place).Add<Button>(name);
        button.onPress = [this] { events += "v"; };
        button.onRelease = [this] { events += "^"; };
        button.onClick = [this, name] { events += name; };
        return button;
    }

    // Ten rows of 100 in a view of 300 at the bottom left.
    ScrollView& AddList() {
        ScrollView& list = *kit::ScrollList(canvas, "List", BottomLeft(400, 300), 0);
        // Without padding the content is exactly 1000 high in a view of 300, so 700 units can
        // scroll. The tests work out their positions from this.
        list.content->Get<LayoutGroup>().padding = Vec2(0);
        for (int i = 0; i < 10; ++i) AddButton(*list.content, std::to_string(i), Wide(100));
        RunFrames();
        return list;
    }

    std::string Gesture(Vec2 from, Vec2 to) {
        pointer.QueuePress(from);
        // The press gets a frame of its own, so a handler's effect, such as hiding the button, is
        // in place before the release arrives.
        RunFrames();
        pointer.QueueRelease(to);
        RunFrames();
        return std::exchange(events, {});
    }
    std::string Tap(Vec2 point) { return Gesture(point, point); }

    Object& canvas = Canvas::Create(Root());
    Pointer& pointer = Pointer::Get();
    std::string events;
    const Vec2 middle{540, 960};
};

TEST_F(CanvasTest, PressGoesToTheTopmostCatcher) {
    Button& top = AddButton(Canvas::Create(Root(), "Above", 5), "top", Center(100, 100));
    AddButton(canvas, "under", Center(100, 100));
    Button& over = AddButton(canvas, "over", Center(100, 100));
    // The text fills the canvas in front of the buttons but catches nothing, so the later taps
    // still reach them.
    kit::Text(canvas, "text", Fill());
    EXPECT_EQ(Tap(middle), "v^top");

    // An invisible group lets presses through to the canvas below.
    top.Owner().Add<CanvasGroup>().alpha = 0;
    // This block is a child of the button, so a press on it counts for the button. The veil at the
    // end belongs to no button and swallows the press.
    kit::Block(kit::Group(over, "Cover"));
    EXPECT_EQ(Tap(middle), "v^over");
    // Let go 200 units away, outside the button of 100, the press is released but gives no click.
    EXPECT_EQ(Gesture(middle, middle + 200.f), "v^");

    // A disabled button still catches the press: nothing reaches the one beneath until it is
    // hidden.
    over.interactable = false;
    EXPECT_EQ(Tap(middle), "");
    over.SetActive(false);
    EXPECT_EQ(Tap(middle), "v^under");
    kit::Block(kit::Group(canvas, "Veil"));
    EXPECT_EQ(Tap(middle), "");
}

TEST_F(CanvasTest, ReleaseReachesAHiddenButtonButNotADestroyedOne) {
    Button& button = AddButton(canvas, "a", Center(100, 100));
    button.onPress = [&] { button.SetActive(false); };
    EXPECT_EQ(Tap(middle), "^");

    button.SetActive(true);
    // Destroyed in the frame of the press, the button is gone when the release comes, so not even
    // onRelease runs.
    button.onPress = [&] { button.Owner().Destroy(); };
    EXPECT_EQ(Tap(middle), "");
}

TEST_F(CanvasTest, DragScrollsAndCancelsTheClick) {
    ScrollView& list = AddList();
    // A move of 5 units is still a tap. At the top of the list row 2 is the lowest of the three in
    // view, from 0 to 100.
    EXPECT_EQ(Gesture({200, 50}, {200, 55}), "v^2");
    EXPECT_EQ(list.VerticalPosition(), 1);

    pointer.QueuePress({200, 50});
    pointer.QueueMove({200, 190});
    RunFrames();
    // Once the move counts as a drag, the row is released at once, and the real release later adds
    // neither an event nor a click.
    EXPECT_EQ(std::exchange(events, {}), "v^");
    // The drag of 140 is a fifth of the 700 that can scroll, so the position goes from 1 to 0.8.
    EXPECT_FLOAT_EQ(list.VerticalPosition(), 0.8f);

    pointer.QueueRelease({200, 190});
    RunSeconds(3);
    EXPECT_EQ(events, "");
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-4f) << "the flick glides to the end and springs back";
    // At the end of the list row 6 lies from 300 to 400, just above the view.
    EXPECT_EQ(Tap({200, 350}), "") << "rows are clipped";

    pointer.QueueWheel({200, 50}, 100);
    RunSeconds(1);
    EXPECT_NEAR(list.VerticalPosition(), 1, 1e-4f);
}

TEST_F(CanvasTest, ControlsOutOfSightAreScrolledTo) {
    ScrollView& list = AddList();
    const Control& row = *LiveControls("7").at(0);
    EXPECT_TRUE(CanTap(row));
    EXPECT_EQ(list.VerticalPosition(), 1);
    ScrollIntoView(row);
    // The list moves just far enough: the row ends at the bottom edge of the view.
    EXPECT_EQ(CenterOf(row), Vec2(200, 50));
    EXPECT_EQ(Tap(CenterOf(row)), "v^7");
}

TEST_F(CanvasTest, LayoutsFollowTheirChildrenAndTheScreen) {
    Object& rows = *AddList().content;
    rows.Child(0).MoveToFront();
    // Row 0 has just become the last child, so this hides row 1. Nine rows are left, with row 2 at
    // the top.
    rows.Child(0).SetActive(false);
    Object& grid = kit::Grid(canvas, "Grid", TopBand(500), {340, 100}, 10);
    for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
    RunFrames();
    EXPECT_EQ(rows.Size().y, 900);
    EXPECT_EQ(rows.FindChild("2")->GlobalRect(), (Rect{0, 200, 400, 100}));
    // Three columns take 3 * 340 + 2 * 10 = 1040 of 1080, which leaves 20 on each side, and the
    // fourth cell starts the second row.
    EXPECT_EQ(grid.Child(3).GlobalRect(), (Rect{20, 1710, 340, 100}));

    engine.screen.pixels = {720, 960};
    RunFrames();
    // The canvas is now 1440 wide, enough for four columns of 1390 in all: the fourth cell is at
    // 25 + 3 * 350 = 1075 in the first row.
    EXPECT_EQ(grid.Child(3).GlobalRect(), (Rect{1075, 1820, 340, 100}));
}

TEST_F(CanvasTest, AGrowingTextGrowsItsList) {
    ScrollView& list = *kit::ScrollList(canvas, "List", BottomLeft(400, 300));
    Label& text = *kit::Paragraph(*list.content, "Text", {.size = 40, .lineSpacing = 1}, "a");
    RunFrames();
    const float before = list.content->Size().y;
    text.SetText("a\nb\nc");
    RunFrames();
    // Two more lines of size 40 at a spacing of 1 add 80.
    EXPECT_FLOAT_EQ(list.content->Size().y, before + 80);
}

// What the playtest's `look` reports of a text: its size once shrunk, and whether even the smallest fits.
TEST_F(CanvasTest, ATextTooLongForItsBoxShrinksAndSaysSo) {
    const TextStyle style{.size = 40, .wrap = false, .smallestSize = 20};
    Label& roomy = *kit::Label(canvas, "Roomy", TopLeft(600, 60), style, "word");
    Label& tight = *kit::Label(canvas, "Tight", TopLeft(600, 60), style, std::string(20, 'w'));
    Label& hopeless = *kit::Label(canvas, "Hopeless", TopLeft(60, 60), style, std::string(40, 'w'));
    RunFrames();
    EXPECT_FLOAT_EQ(roomy.ShownSize(), 40);
    EXPECT_TRUE(roomy.Fits());
    EXPECT_LT(tight.ShownSize(), 40);
    EXPECT_GE(tight.ShownSize(), 20);
    EXPECT_TRUE(tight.Fits());
    EXPECT_FALSE(hopeless.Fits());
}

TEST_F(CanvasTest, TypingReachesOnlyTheFocusedField) {
    TextInput& field = *kit::TextField(canvas, "Field", Center(400, 80), "", "Field");
    field.characterLimit = 3;
    pointer.QueueText("early");
    Tap(middle);
    // The line break and the invalid byte are dropped, and the limit counts characters, not bytes:
    // three are kept and the erase takes the last of them. The tap elsewhere then ends the focus.
    pointer.QueueText("a\n\xFF가나다");
    pointer.QueueErase();
    Tap({10, 10});
    pointer.QueueText("late");
    RunFrames();
    EXPECT_EQ(field.Text(), "a가");
    EXPECT_FALSE(pointer.WantsText());
}

}  // namespace
