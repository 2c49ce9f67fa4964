#include "playtest/Boxes.h"

#include "battle/CtrGaugeChr.h"
#include "battle/HitNumber.h"
#include "battle/MobSoulCtr.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Inspect.h"
#include "tables/TableRows.h"

namespace {

constexpr float ArtUnitsToWorld = 0.01f;
constexpr float Shown = 0.5f;

// From canvas units, whose origin is at the bottom left.
Rect FromTop(const Rect& box) {
    return {box.x, Engine::Current().screen.CanvasSize().y - box.Max().y, box.width, box.height};
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// The parts as they are posed now, on the canvas.
Rect FigureOnCanvas(const Animator& figure) {
    const Rect art = figure.PosedBounds();
    const Rect world = Rect::Between(art.Min() * ArtUnitsToWorld, art.Max() * ArtUnitsToWorld);
    return (Camera::Main()->WorldToCanvas() * figure.Owner().ToGlobal()).BoundsOf(world);
}

void AddCanvasBoxes(std::vector<DrawnBox>& boxes) {
    for (const PaintedObject& painted : PaintedOnCanvases()) {
        const Object& object = *painted.object;
        if (painted.opacity <= Shown) continue;
        if (auto* label = object.Find<Label>();
            label && !label->Text().empty() && label->color.a * painted.opacity > Shown) {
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
        if (const auto* bar = object.Find<CtrGaugeChr>();
            bar && !bar->isPlayer && bar->NowChr && bar->Obj_Gauge->IsLive()) {
            boxes.push_back({"bar", bar->NowChr->Owner().name, {}, FromTop(painted.bounds)});
        }
    }
}

void AddWorldBoxes(std::vector<DrawnBox>& boxes) {
    if (!WorldIsDrawn()) return;
    Object& root = Engine::Current().SceneRoot();
    root.ForEachBelow<ChrController>([&boxes](const ChrController& fighter) {
        const Animator* figure = fighter.Owner().Find<Animator>();
        if (!fighter.Owner().IsLive() || !figure || figure->color.a <= Shown) return;
        boxes.push_back(
            {"fighter", fighter.IsPlayer() ? "mage" : fighter.Owner().name, {}, FromTop(FigureOnCanvas(*figure))});
    });
    root.ForEachBelow<MobSoulCtr>([&boxes](const MobSoulCtr& soul) {
        if (!soul.Owner().IsLive()) return;
        Rect drawn;
        for (const Drawable* look : soul.renders) {
            const auto* figure = dynamic_cast<const Animator*>(look);
            if (figure && figure->Owner().IsLive() && figure->color.a > Shown)
                drawn = Union(drawn, FigureOnCanvas(*figure));
        }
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
