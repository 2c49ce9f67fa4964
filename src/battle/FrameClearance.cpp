#include "battle/FrameClearance.h"

#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Inspect.h"

namespace frame_clearance {

namespace {

constexpr double RefreshSeconds = 0.1;
// A box that is pushed down more often than this is caught between two obstacles; it stays where it came to.
constexpr int MostMoves = 12;

struct Gathered : Subsystem {
    std::vector<Rect> boxes;
    double at = -1;
};

// The fight's own pools, whose items move with the fighters.
bool IsOfTheFight(const Object& object) {
    const InGameMgr* battle = InGameMgr::InstanceOrNull();
    const InGameUiMgr* ui = battle ? battle->GameUiMgr : nullptr;
    if (!ui) return false;
    for (const Object* pool : {ui->Trnas_GaugeEnemys, ui->TR_DmgEnemys, ui->TR_DmgPlayers, ui->TR_ActTextAvoid}) {
        if (pool && object.IsWithin(*pool)) return true;
    }
    return false;
}

void Gather(std::vector<Rect>& boxes) {
    boxes.clear();
    for (const Control* control : LiveControls()) {
        if (!IsOfTheFight(control->Owner())) boxes.push_back(control->Owner().GlobalRect());
    }
    for (Label* label : LiveLabels()) {
        if (label->Text().empty() || IsOfTheFight(label->Owner())) continue;
        boxes.push_back(label->Owner().ToGlobal().BoundsOf(label->TextRect()));
    }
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
        Gather(gathered.boxes);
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
