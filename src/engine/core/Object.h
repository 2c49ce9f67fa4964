// A node of the scene tree: a name, ordered children, a transform and components.
//
// One transform serves the world and the canvas. A canvas object has a rectangle, given by its Placement within its
// parent's; a world object leaves the sizes at zero, and then `offset` is simply its local position.
//
// An object is *live* when it and all its ancestors are active. Only live objects cost anything in a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Component;
class Object;

// The two anchors are fractions of the parent's rectangle. Where they are apart, the object stretches with its parent.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  // The point of its own rectangle that is its position, and that it scales and turns about.
    Vec2 offset{0, 0};       // Of the pivot, from the same fraction of the box between the anchors.
    Vec2 size{0, 0};         // Added to the size of the box between the anchors.

    Placement At(float x, float y) const { return {anchorMin, anchorMax, pivot, offset + Vec2(x, y), size}; }
};

// Builds one more copy of something as a child of the given parent, and returns it.
using Template = std::function<Object&(Object& parent)>;

class Object final : public Tracked {
public:
    explicit Object(std::string name);
    ~Object();

    std::string name;
    Placement place;
    float z = 0;  // Adds up along the ancestors. Lower draws in front, in the world.
    Vec2 scale{1, 1};
    float rotation = 0;  // Degrees, counter-clockwise.

    // The tree. Indexes count from 0 and later children draw above earlier ones.
    Object& AddChild(std::string childName, const Placement& placement = {});
    Object& AddHiddenChild(std::string childName, const Placement& placement = {});
    // The copy is wholly wired before any of its callbacks runs.
    Object& Instantiate(const Template& make);
    Object* Parent() const { return parent_; }
    // A copy is needed to walk the children while adding, removing or reordering them.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    Object* FindChild(std::string_view childName) const;
    Object* FindDescendant(std::string_view descendantName) const;
    bool IsWithin(const Object& ancestor) const;
    std::string Path() const;

    // Becomes the last child of the new parent, with its local placement unchanged.
    void SetParent(Object& parent);
    void SetParentKeepingPosition(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }
    void SurviveSceneChanges();
    // Takes effect at the end of the frame.
    void Destroy();

    bool IsActive() const { return active_; }
    bool IsLive() const { return live_; }
    void SetActive(bool active);

    // On a live object the component's OnCreated and OnEnabled run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // For a component that has to be there; throws otherwise.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissingComponent(typeid(T).name());
        return *found;
    }
    // These three look at the object itself first, and at inactive objects too.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindAbove<T>();
    }
    template <class T>
    T* FindBelow() const {
        if (T* found = Find<T>()) return found;
        for (Object* child : children_) {
            if (T* found = child->FindBelow<T>()) return found;
        }
        return nullptr;
    }
    template <class T, class Visit>
    void ForEachBelow(Visit&& visit) const {
        if (T* found = Find<T>()) visit(*found);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachBelow<T>(visit);
    }

    // "Global" is world units for the battle's objects and canvas units for the canvas's.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    float X() const { return Position().x; }
    void SetX(float x);
    void SetY(float y);
    Vec3 LocalPosition() const { return {place.offset, z}; }
    void SetLocalPosition(Vec3 position);

    Vec2 Size() const;
    // The rectangle with the pivot at the origin.
    Rect LocalRect() const;
    Rect GlobalRect() const { return ToGlobal().BoundsOf(LocalRect()); }
    Affine ToGlobal() const;
    // For walks down the tree, which know the parent's LocalRect already.
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine ToParent(const Rect& parentRect) const;

private:
    friend class Engine;

    struct Frame {
        Affine toGlobal;
        Rect rect;
        float z = 0;
    };

    // Roots never move, so the fighters, who stand right below one, are spared all arithmetic.
    bool IsTopLevel() const { return !parent_ || !parent_->parent_; }
    Frame GlobalFrame() const;
    Frame ParentFrame() const { return parent_ ? parent_->GlobalFrame() : Frame{}; }
    Vec2 AnchorIn(const Rect& parentRect) const;
    Object& Adopt(std::string childName, const Placement& placement, bool active);
    void Attach(std::unique_ptr<Component> component);
    void LeaveParent();
    void UpdateLiveness();
    void MarkLive(bool live);
    void CollectActiveComponents(std::vector<Component*>& found) const;
    void NotifyChildrenChanged();
    void NotifyDestroyed();
    [[noreturn]] void ThrowMissingComponent(const char* type) const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool live_ = false;
};
