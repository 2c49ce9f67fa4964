/*
 * Answers what is shown on the canvases and whether a control can be tapped, by walking the live
 * object trees and asking Pointer who would receive a press. Tap checks scroll the surrounding
 * lists for a moment and put them back before returning. The list of painted objects comes from
 * Canvas::Survey, run with a painter whose device does nothing.
 */
#include "engine/ui/Inspect.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace {

template <class T>
void Collect(const Object& object, std::vector<T*>& found) {
    // An inactive object or a clear group cuts off its whole subtree. The object comes before its
    // children, which gives tree order.
    if (!object.IsActive()) return;
    if (const auto* group = object.Find<CanvasGroup>(); group && group->alpha <= 0) return;
    if (T* component = object.Find<T>()) found.push_back(component);
    for (const Object* child : object.Children()) Collect(*child, found);
}

template <class T>
std::vector<T*> OnCanvases() {
    std::vector<T*> found;
    for (const Canvas* canvas : Canvas::Live()) Collect(canvas->Owner(), found);
    return found;
}

// Innermost first.
std::vector<ScrollView*> ListsAround(const Control& control) {
    std::vector<ScrollView*> lists;
    for (const Object* object = control.Owner().Parent(); object; object = object->Parent()) {
        auto* list = object->Find<ScrollView>();
        // Being below the list's object isn't enough: a control beside the content, such as one
        // fixed to the list's frame, doesn't move when it scrolls.
        if (list && control.Owner().IsWithin(*list->content)) lists.push_back(list);
    }
    return lists;
}

// Scrolls the lists around the control so that it shows, for as long as it lives.
class ScrolledToShow {
public:
    explicit ScrolledToShow(const Control& control) {
        // Inner lists move first, so an outer one is measured with the control already at its new
        // place inside. The old offset is stored before it is overwritten.
        for (ScrollView* list : ListsAround(control)) {
            before_.emplace_back(list->content, list->content->place.offset);
            list->content->place.offset.y = list->OffsetShowing(control.Owner());
        }
    }
    ~ScrolledToShow() {
        // Puts back the whole offset through plain pointers, so the contents have to outlive this
        // object.
        for (const auto& [content, offset] : before_) content->place.offset = offset;
    }
    // A copy would put the offsets back a second time, at some later moment.
    ScrolledToShow(const ScrolledToShow&) = delete;
    ScrolledToShow& operator=(const ScrolledToShow&) = delete;

private:
    std::vector<std::pair<Object*, Vec2>> before_;
};

bool OnScreen(Vec2 point) {
    return Rect::Between(Vec2(0), Engine::Current().screen.CanvasSize()).Contains(point);
}

bool PressReaches(const Control& control) {
    const Vec2 center = CenterOf(control);
    // The receiver has to be this very object; another one that takes the press, even a child,
    // counts as a miss.
    return OnScreen(center) && Pointer::ReceiverAt(center) == &control.Owner();
}

// What keeps the object from showing, nearest first: inactive objects, or else a wholly clear group. Empty while it
// shows.
std::string WhatHides(const Object& object) {
    std::vector<std::string> inactive;
    std::string clear;
    // Goes up to the root and gathers every inactive object, since each of them has to be
    // activated before this one shows. Of the clear groups only the nearest is kept, and it is
    // named only when nothing is inactive.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (!above->IsActive()) inactive.push_back(above->name);
        const auto* group = above->Find<CanvasGroup>();
        if (group && group->alpha <= 0 && clear.empty()) clear = above->name;
    }
    if (inactive.size() == 1) return inactive.front() + " is inactive";
    if (!inactive.empty()) return fmt::format("{} are inactive", fmt::join(inactive, " and "));
    return clear.empty() ? "" : clear + " is clear";
}

std::string Describe(const Object& object) {
    const auto* control = object.Find<Control>();
    return control && !control->controlName.empty() ? fmt::format("{} ({})", control->controlName, object.Path())
                                                    : object.Path();
}

std::vector<Control*> AllControls(std::string_view name, const Object* within) {
    std::vector<Control*> found;
    // Searches both object trees instead of using Collect, which would leave out inactive and
    // clear subtrees.
    for (const Object* root : {&Engine::Current().SceneRoot(), &Engine::Current().PersistentRoot()}) {
        root->ForEachBelow<Control>([&](Control& control) {
            if (control.controlName == name && (!within || control.Owner().IsWithin(*within))) {
                found.push_back(&control);
            }
        });
    }
    return found;
}

// A painter that only keeps its state: surveys never reach the device.
class NoDevice final : public RenderDevice {
public:
    void BeginFrame(int, int, bool) override {}
    void DrawTriangles(int, std::span<const DeviceVertex>) override {}
    int Bloom(float, float) override { return 0; }
    void EndFrame() override {}
    bool HasPage(int) const override { return false; }
    void MakePage(int, int, int) override {}
    void ResizePage(int, int, int) override {}
    void UpdatePage(int, int, int, const Bitmap&) override {}
    void UnloadPage(int) override {}
};

// From the topmost canvas that covers the screen up, as a frame draws them.
std::vector<Canvas*> DrawnCanvases() {
    std::vector<Canvas*> canvases = Canvas::Live();
    const auto cover = std::ranges::find_if(canvases.rbegin(), canvases.rend(), &Canvas::CoversScreen);
    // The base of a reverse iterator points one past its element. With canvases A, B and C and B
    // the covering one, base is C and the one before it B, so only A is erased.
    if (cover != canvases.rend()) canvases.erase(canvases.begin(), std::prev(cover.base()));
    return canvases;
}

}  // namespace

std::vector<PaintedObject> PaintedOnCanvases() {
    Engine& engine = Engine::Current();
    NoDevice device;
    // Takes the same canvas size and pixels from the screen, so that visibility tests have real
    // measures to go by.
    Painter painter(device, engine.Get<Atlas>(), engine.screen.CanvasSize(), engine.screen.pixels);
    std::vector<PaintedObject> painted;
    for (Canvas* canvas : DrawnCanvases()) {
        const Painter::Scope scope(painter);
        canvas->Survey(painter, [&painted](const Object& object, const Rect& rect, const Painter::State& state) {
            // The bounds are the box around the transformed rectangle, so a turned object gets a
            // larger one than its own size. The object is kept as a plain pointer, good only while
            // it lives.
            painted.push_back({&object, state.transform.BoundsOf(rect), state.opacity, state.transform});
        });
    }
    return painted;
}

bool WorldIsDrawn() {
    const Camera* camera = Camera::Main();
    // Without a main camera there is no world to draw either.
    return camera && camera->drawsWorld && !std::ranges::any_of(Canvas::Live(), &Canvas::CoversScreen);
}

std::vector<Control*> LiveControls(std::string_view name) {
    std::vector<Control*> controls = OnCanvases<Control>();
    std::erase_if(controls, [name](const Control* control) {
        // An empty name drops the unnamed controls; otherwise the match is exact, argument
        // included.
        return name.empty() ? control->controlName.empty() : control->controlName != name;
    });
    return controls;
}

std::vector<Label*> LiveLabels() {
    return OnCanvases<Label>();
}

Vec2 CenterOf(const Control& control) {
    return control.Owner().GlobalRect().Center();
}

void ScrollIntoView(const Control& control) {
    for (ScrollView* list : ListsAround(control)) list->ScrollTo(control.Owner());
}

bool CanTap(const Control& control) {
    // Checked first, so that no list is moved for a control that would fail anyway.
    if (!control.IsLive() || !control.IsInteractable()) return false;
    // Has to be a named variable: it lives until the result below has been worked out, and only
    // then scrolls back.
    const ScrolledToShow scrolled(control);
    return PressReaches(control);
}

// The first reason that applies is the one given, in the order hidden, disabled, out of view,
// covered. The last two are judged with the lists scrolled, so "out of view" means that scrolling
// didn't help.
std::string WhyNotTappable(const Control& control) {
    const std::string& name = control.controlName;
    if (const std::string hiding = WhatHides(control.Owner()); !hiding.empty()) return name + " is hidden: " + hiding;
    if (!control.IsInteractable()) return name + " is disabled";
    const ScrolledToShow scrolled(control);
    const Vec2 center = CenterOf(control);
    if (!OnScreen(center)) return fmt::format("{} is out of view, at ({:.0f}, {:.0f})", name, center.x, center.y);
    const Object* receiver = Pointer::ReceiverAt(center);
    if (receiver == &control.Owner()) return "";
    return fmt::format("{} is covered: a press at its centre reaches {}", name,
                       receiver ? Describe(*receiver) : "nothing");
}

std::string WhyNoneTappable(std::string_view name, const Object* within) {
    const std::vector<Control*> named = AllControls(name, within);
    if (named.empty()) return fmt::format("{} is not there", name);
    // A live one is the likelier to be meant.
    const auto live = std::ranges::find_if(named, [](const Control* control) { return control->IsLive(); });
    // The list isn't empty here, so without a live control the first one found stands in.
    return WhyNotTappable(**(live == named.end() ? named.begin() : live));
}
