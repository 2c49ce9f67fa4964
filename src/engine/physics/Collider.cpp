/*
 * Finds the overlapping pairs of enabled colliders on each fixed step and tells the listeners on
 * both objects. Colliders join and leave Contacts as they are enabled and disabled. A step first
 * gathers all overlaps, then sends Exit for pairs that have parted, and last Enter or Stay for
 * those found. The list of touching pairs carries over from one step to the next and decides
 * between the two.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"

namespace {

// A collider as Box2D sees it, placed in the world.
struct Outline {
    explicit Outline(const Collider& collider) : isCircle(collider.shape == Collider::Shape::Circle) {
        const Affine place = collider.Owner().ToGlobal();
        const Vec2 stretch{glm::length(place.xAxis), glm::length(place.yAxis)};
        // Box2D gets a shape with some extent even when the size or scale is zero. A circle uses
        // only x: size 2 stretched by 3 gives radius 3.
        const Vec2 half = glm::max(collider.size * stretch / 2.f, b2_linearSlop);
        circle.m_radius = half.x;
        box.SetAsBox(half.x, half.y);
        transform.Set({place.origin.x, place.origin.y}, std::atan2(place.xAxis.y, place.xAxis.x));
    }

    // A box has a radius too: the thin skin that Box2D keeps around polygons, which it needs to
    // place the contact point.
    float Radius() const { return isCircle ? circle.m_radius : box.m_radius; }

    bool isCircle;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Transform transform;
};

struct Contact {
    // Order is ignored, since FindContact may swap the two and colliders change places in the list
    // when enabled again.
    bool SamePair(const Contact& other) const {
        return std::minmax({a.Get(), b.Get()}) == std::minmax({other.a.Get(), other.b.Get()});
    }

    Handle<Collider> a, b;
    Vec2 point, normal;
};

std::optional<Contact> FindContact(Collider& first, Collider& second) {
    const Outline a(first), b(second);
    // Box2D's mixed test wants the polygon first. The swapped call has a box in front, so it goes
    // no deeper, and the normal still runs from the contact's a to its b.
    if (a.isCircle && !b.isCircle) return FindContact(second, first);
    b2Manifold manifold;
    if (a.isCircle) {
        b2CollideCircles(&manifold, &a.circle, a.transform, &b.circle, b.transform);
    } else if (b.isCircle) {
        b2CollidePolygonAndCircle(&manifold, &a.box, a.transform, &b.circle, b.transform);
    } else {
        b2CollidePolygons(&manifold, &a.box, a.transform, &b.box, b.transform);
    }
    if (manifold.pointCount == 0) return std::nullopt;
    b2WorldManifold world;
    world.Initialize(&manifold, a.transform, a.Radius(), b.transform, b.Radius());
    // Two boxes can touch at two points; only the first is reported.
    return Contact{&first, &second, {world.points[0].x, world.points[0].y}, {world.normal.x, world.normal.y}};
}

void Tell(Collider& own, ContactPhase phase, const Collision& collision) {
    // Indexed, with the size read again each time, because a listener may add components and so
    // move the list's storage.
    for (std::size_t i = 0; i < own.Owner().Components().size(); ++i) {
        auto* listener = dynamic_cast<ContactListener*>(own.Owner().Components()[i].get());
        if (!listener) continue;
        Engine::Current().Guarded([&] {
            if (own.isTrigger || collision.other->isTrigger) return listener->OnTrigger(phase, *collision.other);
            listener->OnCollision(phase, collision);
        });
    }
}

void TellBoth(ContactPhase phase, const Contact& contact) {
    Tell(*contact.a, phase, {contact.b, contact.point, contact.normal});
    Tell(*contact.b, phase, {contact.a, contact.point, -contact.normal});
}

// Listeners may hide colliders, so both lists can change during any call of TellBoth.
class Contacts : public Subsystem {
public:
    void Add(Collider& collider) { colliders_.push_back(&collider); }

    void Remove(Collider& collider) {
        std::erase(colliders_, &collider);
        EndWhere([&](const Contact& contact) { return contact.a == &collider || contact.b == &collider; });
    }

    void OnFixedStep() override {
        // A copy of its own, which stays whole while listeners enable or hide colliders.
        const std::vector<Contact> found = FindAll();
        EndWhere([&](const Contact& contact) { return !Holds(found, contact); });
        for (const Contact& contact : found) {
            // A listener called earlier in this loop may have hidden one of them. Its contacts
            // have ended by then, and must not enter again.
            if (!contact.a->IsLive() || !contact.b->IsLive()) continue;
            const bool isNew = !Holds(touching_, contact);
            // Listed before the listeners hear of it, so that hiding a collider during Enter finds
            // the contact and sends its Exit. The entry is not renewed on Stay: Exit carries the
            // point and normal of the Enter.
            if (isNew) touching_.push_back(contact);
            TellBoth(isNew ? ContactPhase::Enter : ContactPhase::Stay, contact);
        }
    }

private:
    static bool Holds(const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::any_of(list, [&](const Contact& listed) { return listed.SamePair(contact); });
    }

    std::vector<Contact> FindAll() const {
        std::vector<Contact> found;
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            // Stopping below i tests each pair once. The work grows with the square of the number
            // of colliders.
            for (std::size_t k = 0; k < i; ++k) {
                if (&colliders_[k]->Owner() == &colliders_[i]->Owner()) continue;
                if (const auto contact = FindContact(*colliders_[k], *colliders_[i])) found.push_back(*contact);
            }
        }
        return found;
    }

    // The contacts leave the list before anyone is told. A listener that hides a collider comes
    // back here, and would otherwise end the same contact twice.
    void EndWhere(const std::function<bool(const Contact&)>& ends) {
        std::vector<Contact> ended;
        std::ranges::copy_if(touching_, std::back_inserter(ended), ends);
        std::erase_if(touching_, ends);
        for (const Contact& contact : ended) TellBoth(ContactPhase::Exit, contact);
    }

    std::vector<Collider*> colliders_;
    std::vector<Contact> touching_;
};

}  // namespace

void Collider::OnEnabled() {
    Engine::Current().Get<Contacts>().Add(*this);
}

void Collider::OnDisabled() {
    Engine::Current().Get<Contacts>().Remove(*this);
}
