// Turns the contacts of the colliders on its object into calls that a scene sets.
#pragma once

#include <functional>

#include "engine/physics/Collider.h"

// Passes each contact on to one of six handlers, chosen by the kind of contact and its phase. Both
// overrides hand their three handlers to Relay, which picks one and calls it within the physics
// callback itself, and a handler left empty is skipped.
class CustomCollision2DEvent : public ContactListener {
public:
    using TriggerEventCollider = std::function<void(Collider& other)>;
    using CollisionEventCollider = std::function<void(const Collision& collision)>;

    void OnTrigger(ContactPhase phase, Collider& other) override {
        Relay(phase, other, OnTriggerEnterEvent, OnTriggerStayEvent, OnTriggerExitEvent);
    }
    void OnCollision(ContactPhase phase, const Collision& collision) override {
        Relay(phase, collision, OnCollisionEnterEvent, OnCollisionStayEvent, OnCollisionExitEvent);
    }

    TriggerEventCollider OnTriggerEnterEvent, OnTriggerStayEvent, OnTriggerExitEvent;
    CollisionEventCollider OnCollisionEnterEvent, OnCollisionStayEvent, OnCollisionExitEvent;

private:
    // Payload is deduced as Collider or as const Collision, so one body serves both kinds. The
    // order of the handlers matters: they share a type, and swapped ones would still compile.
    template <class Payload, class Event>
    static void Relay(ContactPhase phase, Payload& payload, const Event& enter, const Event& stay, const Event& exit) {
        const Event& event = phase == ContactPhase::Enter ? enter : phase == ContactPhase::Stay ? stay : exit;
        if (event) event(payload);
    }
};
