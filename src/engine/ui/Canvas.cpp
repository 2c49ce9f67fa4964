/*
 * Keeps the enabled canvases in one list and walks their object trees for painting, for surveys
 * and for finding what lies under a point. Painting goes down in child order, each object working
 * in its own Painter::Scope, so transform, clip and opacity pass to its children and end with it.
 * The search for a catcher runs the other way, from the top canvas and the last child, so that
 * what is painted last is found first. Both compute rectangles and transforms from the parent's
 * rectangle alike, and have to stay in step.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/core/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Pointer.h"

namespace {

// How far a list's row may paint outside its own rectangle, with a notice dot or a glow.
constexpr float kRowOverhang = 120;

struct LiveCanvases : Subsystem {
    std::vector<Canvas*> list;
};

std::vector<Canvas*>& Registered() {
    return Engine::Current().Get<LiveCanvases>().list;
}

// With `visit`, each object that would be painted is handed to it in place of its drawables.
void DrawObject(Painter& painter, const Object& object, const Rect& parentRect, bool isRow,
                const Canvas::Visit* visit = nullptr) {
    if (!object.IsActive() || object.scale.x == 0 || object.scale.y == 0) return;
    const Painter::Scope scope(painter);
    const Rect rect = object.LocalRectIn(parentRect);
    painter.state.transform = painter.state.transform * object.ToParent(parentRect);
    // The overhang counts on both sides: a row 200 high is tested as 440. The whole subtree is
    // skipped, so a descendant that paints further out vanishes along with its row.
    if (isRow && !painter.IsVisible(Rect::Around(rect.Center(), rect.Size() + 2 * kRowOverhang))) return;

    // All effects run before the first drawable, so the order of components doesn't matter. What
    // they change stays in the state for the children too.
    for (const auto& component : object.Components()) {
        if (auto* effect = dynamic_cast<CanvasEffect*>(component.get())) effect->Apply(painter, rect);
    }
    if (painter.state.opacity <= 0) return;
    if (visit) (*visit)(object, rect, painter.state);
    for (const auto& component : object.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && !visit) {
            // A drawable may change the state, as Image does with clipping and additive blending.
            // This scope keeps that from the next drawable and the children.
            const Painter::Scope own(painter);
            drawable->Draw(painter);
        }
    }
    const bool holdsRows = object.ChildCount() > 1 && object.Find<LayoutGroup>();
    for (const Object* child : object.Children()) DrawObject(painter, *child, rect, holdsRows, visit);
}

// `point` is in the parent's space.
Object* CatcherIn(Object& object, const Rect& parentRect, Vec2 point) {
    if (!object.IsActive() || object.scale.x == 0 || object.scale.y == 0) return nullptr;
    const Rect rect = object.LocalRectIn(parentRect);
    // ToParent leads from local to parent space, so its inverse brings the point in. The zero
    // scales refused above would have none.
    point = object.ToParent(parentRect).Inverse() * point;
    const bool inside = rect.Contains(point);
    // Children may stick out of their parent, so a miss ends the search only for a leaf or a
    // clipped object.
    if (!inside && (object.ChildCount() == 0 || object.Find<ClipRect>())) return nullptr;

    Object* catcher = nullptr;
    for (int i = object.ChildCount() - 1; i >= 0 && !catcher; --i) catcher = CatcherIn(object.Child(i), rect, point);
    if (!catcher && inside && (object.Find<PointerHandler>() || object.Find<PointerBlocker>())) catcher = &object;
    // A clear group drops even a catcher found deep below it, and the caller goes on to the
    // earlier siblings.
    const CanvasGroup* group = catcher ? object.Find<CanvasGroup>() : nullptr;
    return group && group->alpha <= 0 ? nullptr : catcher;
}

}  // namespace

void ClipRect::Apply(Painter& painter, const Rect& rect) {
    painter.ClipTo(rect);
}

void CanvasGroup::Apply(Painter& painter, const Rect&) {
    // Nested groups multiply: 0.5 inside 0.5 paints at 0.25.
    painter.state.opacity *= std::clamp(alpha, 0.f, 1.f);
}

Object& Canvas::Create(Object& parent, std::string name, int sortingOrder) {
    Object& object = parent.AddChild(std::move(name));
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitScreen();
    return object;
}

std::vector<Canvas*> Canvas::Live() {
    std::vector<Canvas*> canvases = Registered();
    // Sorts a copy. Canvases of equal order stay in the order they were enabled, the latest on
    // top.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

Object* Canvas::CatcherAt(Vec2 point) {
    const std::vector<Canvas*> canvases = Live();
    for (Canvas* canvas : std::views::reverse(canvases)) {
        if (Object* catcher = CatcherIn(canvas->Owner(), {}, point)) return catcher;
    }
    return nullptr;
}

void Canvas::DrawTree(Painter& painter) {
    Walk(painter, nullptr);
}

void Canvas::Survey(Painter& painter, const Visit& visit) {
    Walk(painter, &visit);
}

void Canvas::Walk(Painter& painter, const Visit* visit) {
    const Object* cover = Cover();
    if (!cover) return DrawObject(painter, Owner(), {}, false, visit);
    const Painter::Scope scope(painter);
    // The root itself isn't drawn here, so its transform is applied by hand. Of children A, B and
    // C with B the cover, B and C are drawn.
    const Rect rect = Owner().LocalRectIn({});
    painter.state.transform = painter.state.transform * Owner().ToParent({});
    const auto& children = Owner().Children();
    for (auto child = std::ranges::find(children, cover); child != children.end(); ++child)
        DrawObject(painter, **child, rect, false, visit);
}

const Object* Canvas::Cover() const {
    const auto& children = Owner().Children();
    for (const Object* child : std::views::reverse(children)) {
        if (child->IsActive() && child->Find<ScreenCover>()) return child;
    }
    return nullptr;
}

void Canvas::OnEnabled() {
    Registered().push_back(this);
    FitScreen();
}

void Canvas::OnDisabled() {
    std::erase(Registered(), this);
}

void Canvas::FitScreen() {
    const Vec2 size = Engine::Current().screen.CanvasSize();
    // Runs every frame, so layouts are invalidated only when the size or pivot differs.
    if (Owner().place.size == size && Owner().place.pivot == Vec2(0)) return;
    Owner().place = {Vec2(0), Vec2(0), Vec2(0), Vec2(0), size};
    Owner().ForEachBelow<LayoutGroup>([](LayoutGroup& group) { group.Invalidate(); });
}
