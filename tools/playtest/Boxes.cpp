/*
 * Measures what the current frame shows and judges whether the fight can be read. DrawnBoxes
 * gathers canvas things first and then, while a battle is drawn, the fighters and souls of the
 * world; both halves drop what is half transparent or fainter and flip their boxes to a top-left
 * origin. FightRules::Breaches sorts such a list by kind and compares numbers and bars with the
 * rest. The two halves are tied by name: a number carries its victim's name, which has to match
 * the name of a fighter's box.
 */
#include "playtest/Boxes.h"

#include <fmt/format.h>

#include "battle/CtrGaugeChr.h"
#include "battle/HitNumber.h"
#include "battle/MobSoulCtr.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Inspect.h"
#include "tables/TableRows.h"

namespace {

// Compared strictly, so something at exactly half opacity counts as not drawn.
constexpr float Shown = 0.5f;

// From canvas units, whose origin is at the bottom left.
Rect FromTop(const Rect& box) {
    // The top edge becomes y: on a canvas 1000 high, a box from y 100 to 150 comes out at y 850,
    // still 50 high.
    return {box.x, Engine::Current().screen.CanvasSize().y - box.Max().y, box.width, box.height};
}

// An empty box adds nothing, so a union can be built up from a default Rect without being
// stretched to the origin.
Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// The label, control and gauge tests are independent, so one object can give several boxes of
// different kinds.
void AddCanvasBoxes(std::vector<DrawnBox>& boxes) {
    for (const PaintedObject& painted : PaintedOnCanvases()) {
        const Object& object = *painted.object;
        if (painted.opacity <= Shown) continue;
        // The label's own alpha multiplies the opacity it is painted with: 0.8 times 0.6 is 0.48,
        // so that text is left out although both factors are above a half.
        if (auto* label = object.Find<Label>();
            label && !label->Text().empty() && label->color.a * painted.opacity > Shown) {
            // The box is that of the text and not of the object, so blank space around a short
            // text can't count as a collision.
            const Rect box = FromTop(painted.transform.BoundsOf(label->TextRect()));
            if (const auto* number = object.FindAbove<HitNumber>()) {
                boxes.push_back({"number", number->VictimName(), label->Text(), box});
            } else {
                boxes.push_back({"text", object.name, label->Text(), box});
            }
        }
        if (const auto* control = object.Find<Control>(); control && !control->controlName.empty()) {
            boxes.push_back({"control", control->controlName, {}, FromTop(painted.bounds)});
        }
        // The player's gauge is left out, so every bar here is an enemy's. NowChr must be set
        // because the bar takes its name from that fighter.
        if (const auto* bar = object.Find<CtrGaugeChr>();
            bar && !bar->isPlayer && bar->NowChr && bar->Obj_Gauge->IsLive()) {
            boxes.push_back({"bar", bar->NowChr->Owner().name, {}, FromTop(painted.bounds)});
        }
    }
}

void AddWorldBoxes(std::vector<DrawnBox>& boxes) {
    // Battle() is used below to project onto the screen, so nothing is collected without a battle
    // manager.
    if (!WorldIsDrawn() || !InGameMgr::InstanceOrNull()) return;
    Object& root = Engine::Current().SceneRoot();
    root.ForEachBelow<ChrController>([&boxes](const ChrController& fighter) {
        const Animator* figure = fighter.Owner().Find<Animator>();
        if (!fighter.Owner().IsLive() || !figure || figure->color.a <= Shown) return;
        const Rect drawn = Battle().ToScreen(*figure);
        // The player is always called "mage", whatever its object is named, because Breaches looks
        // it up under that word.
        if (!drawn.IsEmpty())
            boxes.push_back({"fighter", fighter.IsPlayer() ? "mage" : fighter.Owner().name, {}, FromTop(drawn)});
    });
    root.ForEachBelow<MobSoulCtr>([&boxes](const MobSoulCtr& soul) {
        if (!soul.Owner().IsLive()) return;
        Rect drawn;
        // A soul is drawn by several parts; its box spans the animated ones that are live and
        // opaque enough, and other drawables are passed over.
        for (const Drawable* look : soul.renders) {
            const auto* figure = dynamic_cast<const Animator*>(look);
            if (figure && figure->Owner().IsLive() && figure->color.a > Shown)
                drawn = Union(drawn, Battle().ToScreen(*figure));
        }
        // Without a table row the soul goes by its object's name.
        const TableData_Mob* mob = soul.NowSoulMob();
        if (!drawn.IsEmpty()) boxes.push_back({"soul", mob ? mob->_id : soul.Owner().name, {}, FromTop(drawn)});
    });
}

}  // namespace

std::vector<DrawnBox> DrawnBoxes() {
    std::vector<DrawnBox> boxes;
    AddCanvasBoxes(boxes);
    AddWorldBoxes(boxes);
    return boxes;
}

namespace {

constexpr float FarthestAcross = 150;
constexpr float MostOverlap = 0.1f;

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.width * box.height;
}

// Answers whether the two boxes have a non-empty intersection.
bool Meet(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// Gives, for instance, number "125" (mage) at [10, 20, 30, 40], the last four being x, y, width
// and height in whole units.
std::string Described(const DrawnBox& drawn) {
    const std::string what = drawn.text.empty() ? drawn.name : fmt::format("\"{}\" ({})", drawn.text, drawn.name);
    return fmt::format("{} {} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", drawn.kind, what, drawn.box.x, drawn.box.y,
                       drawn.box.width, drawn.box.height);
}

}  // namespace

std::vector<std::string> FightRules::Breaches(const std::vector<DrawnBox>& boxes) {
    std::vector<const DrawnBox*> numbers, bars, frame, fighters;
    std::map<std::string, std::vector<Rect>> seen;
    for (const DrawnBox& drawn : boxes) {
        if (drawn.kind == "number") numbers.push_back(&drawn);
        if (drawn.kind == "bar") bars.push_back(&drawn);
        if (drawn.kind == "control" || drawn.kind == "text") frame.push_back(&drawn);
        if (drawn.kind == "fighter") seen[drawn.name].push_back(drawn.box);
    }
    // A fighter in this frame replaces all its remembered places; one that is gone keeps its old
    // ones, so a number that outlives its victim still has something to be measured from.
    for (auto& [name, places] : seen) lastSeen_[name] = places;

    std::vector<std::string> breaches;
    const auto breach = [&breaches](const DrawnBox& a, std::string_view how, const std::string& b) {
        breaches.push_back(fmt::format("{} {} {}", Described(a), how, b));
    };
    // An amount is recognised by its centre lying inside some bar, since by kind and name it is a
    // text like others.
    const auto isBarAmount = [&bars](const DrawnBox& text) {
        return std::ranges::any_of(bars, [&text](const DrawnBox* bar) { return bar->box.Contains(text.box.Center()); });
    };
    for (size_t i = 0; i < numbers.size(); ++i) {
        const DrawnBox& number = *numbers[i];
        for (const DrawnBox* other : frame) {
            if (Meet(number.box, other->box)) breach(number, "meets", Described(*other));
        }
        for (const DrawnBox* bar : bars) {
            if (Meet(number.box, bar->box)) breach(number, "meets", Described(*bar));
        }
        if (number.name != "mage") {
            // Indexing adds an empty entry when no mage is drawn. That can't wipe the remembered
            // places, as they were copied above.
            for (const Rect& mage : seen["mage"]) {
                if (Meet(number.box, mage)) breach(number, "meets", "the mage");
            }
        }
        // Starting after i compares each pair once. With areas of 400 and 900 the limit is 40, so
        // a shared area of 41 is a breach.
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            const float smaller = std::min(Area(number.box), Area(numbers[j]->box));
            if (Area(number.box.Intersection(numbers[j]->box)) > MostOverlap * smaller) {
                breach(number, "overlaps", Described(*numbers[j]));
            }
        }
        // Monsters of one id share a list, and being near any of them is enough. A victim never
        // seen has an empty list, so its number is a breach. Only the distance across between
        // centres counts, and exactly 150 still passes.
        const auto& places = lastSeen_[number.name];
        const bool near = std::ranges::any_of(places, [&number](const Rect& place) {
            return std::abs(place.Center().x - number.box.Center().x) <= FarthestAcross;
        });
        if (!near) breach(number, "stands far across from", fmt::format("every {}", number.name));
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        const DrawnBox& bar = *bars[i];
        for (const DrawnBox* other : frame) {
            // Only texts are excused, and an amount is excused for every bar, not just its own; a
            // control inside a bar remains a breach.
            if (other->kind == "text" && isBarAmount(*other)) continue;
            if (Meet(bar.box, other->box)) breach(bar, "meets", Described(*other));
        }
        for (size_t j = i + 1; j < bars.size(); ++j) {
            if (Meet(bar.box, bars[j]->box)) breach(bar, "meets", Described(*bars[j]));
        }
    }
    return breaches;
}
