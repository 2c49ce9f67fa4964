#include "engine/ui/Inspect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace {

template <class T>
void Collect(const Object& object, std::vector<T*>& found) {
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
        if (list && control.Owner().IsWithin(*list->content)) lists.push_back(list);
    }
    return lists;
}

bool PressReaches(const Control& control) {
    const Vec2 center = CenterOf(control);
    return Rect::Between(Vec2(0), Engine::Current().screen.CanvasSize()).Contains(center) &&
           Pointer::ReceiverAt(center) == &control.Owner();
}

}  // namespace

std::vector<Control*> LiveControls(std::string_view name) {
    std::vector<Control*> controls = OnCanvases<Control>();
    std::erase_if(controls, [name](const Control* control) {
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
    if (!control.IsLive() || !control.IsInteractable()) return false;
    std::vector<std::pair<Object*, Vec2>> before;
    for (ScrollView* list : ListsAround(control)) {
        before.emplace_back(list->content, list->content->place.offset);
        list->content->place.offset.y = list->OffsetShowing(control.Owner());
    }
    const bool reaches = PressReaches(control);
    for (const auto& [content, offset] : before) content->place.offset = offset;
    return reaches;
}
