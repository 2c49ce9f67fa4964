#include "battle/FrameClearance.h"

#include <array>
#include <typeinfo>
#include <unordered_map>

#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace frame_clearance {

namespace {

constexpr double RefreshSeconds = 0.1;
// A box that is pushed down more often than this is caught between two obstacles; it stays where it came to.
constexpr int MostMoves = 12;

// What a kind of component is to the walk below, found out once for each kind: a dynamic_cast of every component
// on the canvases to each of the three was most of the walk's time.
struct Kind {
    bool control = false;
    bool label = false;
    bool group = false;
};

struct Gathered : Subsystem {
    std::vector<Rect> boxes;
    double at = -1;
    std::unordered_map<const std::type_info*, Kind> kinds;  // Kept for the engine's life: the kinds are few.
};

// One walk down the live canvases, in the tree order that LiveControls and LiveLabels give, with each object's
// frame carried down from its parent's (as Object::ToGlobal works it out, so the boxes are the same to the bit).
// It leaves out what is inactive or wholly clear, and the fight's own pools, whose items move with the fighters.
class Gatherer {
public:
    Gatherer(Gathered& gathered, std::vector<Rect>& labels)
        : kinds_(gathered.kinds), controls_(gathered.boxes), labels_(labels) {
        const InGameMgr* battle = InGameMgr::InstanceOrNull();
        if (const InGameUiMgr* ui = battle ? battle->GameUiMgr : nullptr) {
            pools_ = {ui->Trnas_GaugeEnemys, ui->TR_DmgEnemys, ui->TR_DmgPlayers, ui->TR_ActTextAvoid};
        }
    }

    void Walk(const Object& root) { Visit(root, root.ToGlobal(), root.LocalRect()); }

private:
    const Kind& KindOf(const Component& component) {
        const auto [kind, added] = kinds_.try_emplace(&typeid(component));
        if (added) {
            kind->second = {dynamic_cast<const Control*>(&component) != nullptr,
                            dynamic_cast<const Label*>(&component) != nullptr,
                            dynamic_cast<const CanvasGroup*>(&component) != nullptr};
        }
        return kind->second;
    }

    void Visit(const Object& object, const Affine& toGlobal, const Rect& rect) {
        if (!object.IsActive() || std::ranges::find(pools_, &object) != pools_.end()) return;
        // The first of each, as Object::Find gives it.
        const Control* control = nullptr;
        Label* label = nullptr;
        const CanvasGroup* group = nullptr;
        for (const auto& component : object.Components()) {
            const Kind& kind = KindOf(*component);
            if (kind.control && !control) control = dynamic_cast<const Control*>(component.get());
            if (kind.label && !label) label = dynamic_cast<Label*>(component.get());
            if (kind.group && !group) group = dynamic_cast<const CanvasGroup*>(component.get());
        }
        if (group && group->alpha <= 0) return;
        if (control && !control->controlName.empty()) controls_.push_back(toGlobal.BoundsOf(rect));
        if (label && !label->Text().empty()) labels_.push_back(toGlobal.BoundsOf(label->TextRectIn(rect)));
        for (const Object* child : object.Children()) {
            Visit(*child, toGlobal * child->ToParent(rect), child->LocalRectIn(rect));
        }
    }

    std::unordered_map<const std::type_info*, Kind>& kinds_;
    std::vector<Rect>& controls_;
    std::vector<Rect>& labels_;
    std::array<const Object*, 4> pools_{};
};

void Gather(Gathered& gathered) {
    std::vector<Rect>& boxes = gathered.boxes;
    boxes.clear();
    std::vector<Rect> labels;
    Gatherer gatherer(gathered, labels);
    for (const Canvas* canvas : Canvas::Live()) gatherer.Walk(canvas->Owner());
    boxes.insert(boxes.end(), labels.begin(), labels.end());
    // The boss's timer is a bar without a text.
    if (const InGameMgr* battle = InGameMgr::InstanceOrNull(); battle && battle->GameUiMgr) {
        for (const Object* panel : {battle->GameUiMgr->Obj_PanGaugeBoss, battle->GameUiMgr->Obj_PanGaugeStage}) {
            if (panel && panel->IsLive()) boxes.push_back(panel->GlobalRect());
        }
    }
}

}  // namespace

const std::vector<Rect>& Obstacles() {
    Engine& engine = Engine::Current();
    Gathered& gathered = engine.Get<Gathered>();
    const double now = engine.time.real;
    if (gathered.at < 0 || now - gathered.at >= RefreshSeconds || now < gathered.at) {
        Gather(gathered);
        gathered.at = now;
    }
    return gathered.boxes;
}

bool Meet(const Rect& a, const Rect& b, float gap) {
    return a.x < b.Max().x + gap && b.x < a.Max().x + gap && a.y < b.Max().y + gap && b.y < a.Max().y + gap;
}

Rect HeldBelow(Rect box) {
    for (int move = 0; move < MostMoves; ++move) {
        const auto met =
            std::ranges::find_if(Obstacles(), [&box](const Rect& obstacle) { return Meet(box, obstacle); });
        if (met == Obstacles().end()) break;
        box.y = met->y - Gap - box.height;
    }
    return box;
}

}  // namespace frame_clearance
