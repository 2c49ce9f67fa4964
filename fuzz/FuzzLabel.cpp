// A label's text: UTF-8 with <color> and <size> tags, as translations, numbers and other players' names fill it. The
// text goes into the kinds of label that the screens use, rich and plain, which lay it out and draw it.

#include "Harness.h"
#include "engine/draw/Graphics.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Theme.h"

namespace {

// A small screen, so that drawing costs little; the labels are laid out in canvas units all the same.
struct LabelScreen {
    LabelScreen() {
        fuzzing::WatchTheLog();
        game.engine.screen.pixels = {135, 240};
        Object& canvas = Canvas::Create(game.Root());
        labels.push_back(kit::Label(canvas, "Fixed", Center(300, 80), theme::Body));
        labels.push_back(kit::Label(canvas, "Narrow", Center(1, 1), theme::Title));
        labels.push_back(kit::RowLabel(kit::Row(canvas, "Row", Center(600, 60)), "Name", theme::Caption, {}, 240));
        ScrollView& list = *kit::ScrollList(canvas, "List", BottomLeft(400, 300));
        labels.push_back(kit::Paragraph(*list.content, "Paragraph", theme::Body));
        game.RunFrames();
    }

    TestEngine game;
    std::vector<Label*> labels;
};

}  // namespace

FUZZ_TARGET(ShowLabel) {
    static LabelScreen screen;
    for (const bool rich : {true, false}) {
        for (Label* label : screen.labels) rich ? label->SetText(input) : label->SetPlainText(input);
        screen.game.RunFrames();
        screen.game.engine.Get<Graphics>().DrawFrame();
    }
}
