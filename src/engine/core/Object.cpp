/*
 * Keeps the object tree: parents own their children and components, and each change of parent or
 * activity passes through UpdateLiveness, which marks the subtree and then runs the component
 * callbacks. An object is live when it is active and its parent, if any, is live. Global positions
 * aren't stored but composed from the parents' frames at each request, so moving a parent needs no
 * update below it.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

Object::Object(std::string name) : name(std::move(name)) {}

// Components go first, the last added before the earlier ones, then the children. Nothing here
// leaves the parent's list, so an object deleted on its own must be taken out of it beforehand.
Object::~Object() {
    while (!components_.empty()) components_.pop_back();
    for (Object* child : children_) delete child;
}

Object& Object::AddChild(std::string childName, const Placement& placement) {
    return Adopt(std::move(childName), placement, true);
}

Object& Object::AddHiddenChild(std::string childName, const Placement& placement) {
    return Adopt(std::move(childName), placement, false);
}

Object& Object::Adopt(std::string childName, const Placement& placement, bool active) {
    Object& child = *children_.emplace_back(new Object(std::move(childName)));
    child.place = placement;
    child.parent_ = this;
    child.active_ = active;
    // Set directly, as a new child has no components to call back yet.
    child.live_ = live_ && active;
    NotifyChildrenChanged();
    return child;
}

// Under a live object the copy is built in the workshop, which is never live, so its callbacks
// wait until SetParent brings it here fully wired.
Object& Object::Instantiate(const Template& make) {
    if (!live_) return make(*this);
    Object& copy = make(*Engine::Current().workshop_);
    copy.SetParent(*this);
    return copy;
}

Object* Object::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &Object::name);
    return found == children_.end() ? nullptr : *found;
}

// Depth first: a match deep inside the first child wins over the second child itself.
Object* Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

// Puts the object last among its new siblings and keeps its offset, so it moves with the new
// parent's frame. Between two live parents liveness doesn't change, and no component is disabled
// or enabled. The parent must not lie within this object, or the tree would become a loop.
void Object::SetParent(Object& parent) {
    LeaveParent();
    parent_ = &parent;
    parent.children_.push_back(this);
    parent.NotifyChildrenChanged();
    UpdateLiveness();
}

void Object::SetParentKeepingPosition(Object& parent) {
    // Both frames are read before the move, since GlobalFrame depends on the parent. Position and
    // depth are kept, but not the global turn or scale.
    const Frame from = GlobalFrame(), into = parent.GlobalFrame();
    place.offset = into.toGlobal.Inverse() * from.toGlobal.origin - AnchorIn(into.rect);
    z = from.z - into.z;
    SetParent(parent);
}

void Object::LeaveParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    // The parent is cleared before the call, so callbacks find the object already out. Its live_
    // stays as it was for UpdateLiveness to compare.
    std::exchange(parent_, nullptr)->NotifyChildrenChanged();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

// The index counts with the object taken out: in A B C D, moving A to 2 gives B C A D.
void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    parent_->NotifyChildrenChanged();
}

void Object::SurviveSceneChanges() {
    SetParent(Engine::Current().PersistentRoot());
}

// Only queues a handle, so the object stays in the tree until the engine works through the list.
void Object::Destroy() {
    Engine::Current().doomed_.emplace_back(this);
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (parent_) parent_->NotifyChildrenChanged();
    UpdateLiveness();
}

// The whole subtree changes before any callback runs, and all of it is created before any of it is enabled. A callback
// may show or hide things in turn, so each component checks again whether it still has anything to do.
void Object::UpdateLiveness() {
    const bool live = active_ && (!parent_ || parent_->live_);
    if (live == live_) return;
    MarkLive(live);
    std::vector<Component*> changed;
    // A snapshot: components that a callback attaches meanwhile are not in it, and get their calls
    // from Attach.
    CollectActiveComponents(changed);
    if (live) {
        for (Component* component : changed) component->Create();
        for (Component* component : changed) component->Enable();
    } else {
        for (Component* component : changed) component->Disable();
    }
}

void Object::MarkLive(bool live) {
    live_ = live;
    for (Object* child : children_) {
        // An inactive child is already not live, nor is anything below it. CollectActiveComponents
        // must skip the same branches.
        if (child->active_) child->MarkLive(live);
    }
}

void Object::CollectActiveComponents(std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const Object* child : children_) {
        if (child->active_) child->CollectActiveComponents(found);
    }
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.owner_ = this;
    added.Create();
    added.Enable();
}

void Object::NotifyChildrenChanged() {
    if (!live_) return;
    // By index, because a callback may attach a component and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

void Object::NotifyDestroyed() {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroyed();
}

void Object::ThrowMissingComponent(const char* type) const {
    throw std::logic_error(Path() + " has no " + type);
}

// The pivot picks a point between the anchors: in a parent 200 wide, anchors 0.25 and 0.75 with
// pivot 0.5 give 100 from its left edge.
Vec2 Object::AnchorIn(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * glm::mix(place.anchorMin, place.anchorMax, place.pivot);
}

// The size adds to the span between the anchors: a span of 100 with size -20 is 80 wide. The pivot
// lies at (0, 0), so turning and scaling happen about it.
Rect Object::LocalRectIn(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (place.anchorMax - place.anchorMin) + place.size;
    return {-size.x * place.pivot.x, -size.y * place.pivot.y, size.x, size.y};
}

Affine Object::ToParent(const Rect& parentRect) const {
    return Affine::From(AnchorIn(parentRect) + place.offset, rotation, scale);
}

Object::Frame Object::GlobalFrame() const {
    const Frame outer = ParentFrame();
    return {outer.toGlobal * ToParent(outer.rect), LocalRectIn(outer.rect), outer.z + z};
}

Affine Object::ToGlobal() const {
    return GlobalFrame().toGlobal;
}

Rect Object::LocalRect() const {
    // With equal anchors the parent's size is multiplied by zero, so an empty rectangle serves and
    // the climb ends here.
    const bool stretches = parent_ && place.anchorMin != place.anchorMax;
    return LocalRectIn(stretches ? parent_->LocalRect() : Rect{});
}

Vec2 Object::Size() const {
    return LocalRect().Size();
}

Vec3 Object::Position() const {
    if (IsTopLevel()) return LocalPosition();
    const Frame frame = GlobalFrame();
    return {frame.toGlobal.origin, frame.z};
}

void Object::SetPosition(Vec2 position) {
    if (IsTopLevel()) {
        place.offset = position;
        return;
    }
    // Undoes ToParent: the point is taken into the parent's space, then the anchor is subtracted.
    const Frame outer = ParentFrame();
    place.offset = outer.toGlobal.Inverse() * position - AnchorIn(outer.rect);
}

void Object::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    z = position.z;
    // Depths add up along the parents: a global 7 below depths 2 and 1 leaves 4.
    for (const Object* above = parent_; above; above = above->parent_) z -= above->z;
}

void Object::SetX(float x) {
    SetPosition(Vec2(x, Position().y));
}

void Object::SetY(float y) {
    SetPosition(Vec2(X(), y));
}

void Object::SetLocalPosition(Vec3 position) {
    place.offset = position;
    z = position.z;
}
