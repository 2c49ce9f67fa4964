/*
 * Switches an object's children on and off, so that one parent can hold alternatives or a pool of
 * copies.
 */
#include "shell/widgets/Children.h"

void ShowOnlyChild(Object& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == index);
}

void ShowOnlyChild(Object& parent, std::string_view name) {
    const Object* child = parent.FindChild(name);
    // No child has index -1, so an unknown name leaves all of them hidden.
    ShowOnlyChild(parent, child ? child->SiblingIndex() : -1);
}

void HideChildren(Object& parent) {
    ShowOnlyChild(parent, -1);
}

Object* FirstFreeChild(const Object& pool) {
    const auto free = std::ranges::find_if_not(pool.Children(), &Object::IsActive);
    return free == pool.Children().end() ? nullptr : *free;
}

void FillPool(Object& pool, int count, const Template& make) {
    // Each copy is hidden inside the template call, so it is already inactive when Instantiate
    // gets it back.
    const Template makeHidden = [&make](Object& parent) -> Object& {
        Object& item = make(parent);
        item.SetActive(false);
        return item;
    };
    for (int i = 0; i < count; ++i) pool.Instantiate(makeHidden);
}
