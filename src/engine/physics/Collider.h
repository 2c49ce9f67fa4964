// A shape that reports what it touches, in the world's plane, on each fixed step. Objects are moved by the game and
// never by their contacts: Box2D only finds the overlaps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Collider final : public Component {
public:
    enum class Shape { Box, Circle };

    // In the object's own units, about its position. A circle's diameter is the size's x.
    explicit Collider(Shape shape = Shape::Box, Vec2 size = {1, 1}) : shape(shape), size(size) {}

    Shape shape;
    Vec2 size;
    bool isTrigger = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

struct Collision {
    Collider* other;
    Vec2 point;
    Vec2 normal;  // from this collider towards the other
};

enum class ContactPhase { Enter, Stay, Exit };

// Hears the contacts of the colliders on its object. A contact is a trigger when either collider is one.
// When a collider is hidden or destroyed, its contacts end at once.
class ContactListener : public Component {
public:
    virtual void OnTrigger(ContactPhase phase, Collider& other) = 0;
    virtual void OnCollision(ContactPhase phase, const Collision& collision) = 0;
};
