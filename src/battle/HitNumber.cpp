#include "battle/HitNumber.h"

#include <algorithm>
#include <map>

#include "battle/CtrGaugeChr.h"
#include "battle/FrameClearance.h"
#include "battle/InGameUiMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"

namespace {

// World units above the head where a column starts, times the fighter's growth as a boss.
constexpr float OverHead = 1.4f;
constexpr float Spacing = 6;  // between two numbers of a column
constexpr float Rise = 30;    // of each number over its life
constexpr float PopSeconds = 0.15f, FadeInSeconds = 0.1f, SlideSeconds = 0.1f;
constexpr float FadeFrom = 0.6f;  // of its life
// How far a column may step aside from over its fighter's middle, each way: short of 150, the farthest that still
// reads as over it.
constexpr float Asides[] = {0, 40, 80, 120, 145};
// Stepping aside costs more than moving down as far: the column stays over its fighter. Moving up costs more still:
// up there it would stand among the frame's buttons.
constexpr float AsideCost = 2, UpCost = 3;

float Progress(Ease ease, float seconds, float duration) {
    return seconds >= duration ? 1 : Eased(ease, std::max(seconds, 0.f) / duration);
}

double GameNow() {
    return Engine::Current().time.game;
}

float OverlapArea(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.width * both.height;
}

}  // namespace

void HitNumber::SetVictim(ChrController& chr) {
    victim_ = &chr;
    victimKey_ = &chr;
    victimName_ = chr.IsPlayer() ? "mage" : chr.Owner().name;
}

void HitNumber::OnCreated() {
    label_ = Owner().FindBelow<Label>();
}

void HitNumber::OnEnabled() {
    shownAt_ = GameNow();
    cutShort_ = false;
    opacity_ = 0;  // until it is placed
    anchor_ = Vec2(Owner().Position());
    layout_ = Owner().FindAbove<HitNumberLayout>();
    if (layout_) layout_->Admit(*this);
}

void HitNumber::OnFrame() {
    if (cutShort_ || Age() >= life_) SetActive(false);
}

float HitNumber::Age() const {
    return static_cast<float>(GameNow() - shownAt_);
}

Vec2 HitNumber::TextSize() const {
    return label_ ? label_->TextSize() : Owner().place.size;
}

void HitNumber::Apply(Painter& painter, const Rect& rect) {
    if (!layout_) return;
    layout_->Arrange(Engine::Current().time.frame);
    const Vec2 drawn = painter.state.transform * rect.Center();
    painter.state.transform = Affine::From(center_, 0, Vec2(scale_)) * Affine::From(-drawn) * painter.state.transform;
    painter.state.opacity *= opacity_;
}

struct HitNumberLayout::Column {
    std::vector<HitNumber*> numbers;  // the newest first
    Vec2 anchor{0};                   // the middle of its bottom edge, where it would stand over its fighter
    Vec2 size{0};
    float line = 0;
    Rect placed;
};

void HitNumberLayout::Admit(HitNumber& newcomer) {
    newcomer.order_ = ++shown_;
    stale_ = true;
    std::vector<HitNumber*> fellows;
    Owner().ForEachBelow<HitNumber>([&](HitNumber& number) {
        if (&number != &newcomer && number.IsLive() && number.victimKey_ == newcomer.victimKey_) {
            fellows.push_back(&number);
        }
    });
    std::ranges::sort(fellows, {}, &HitNumber::order_);
    for (size_t i = 0; i + Capacity <= fellows.size(); ++i) fellows[i]->SetActive(false);
}

void HitNumberLayout::Arrange(int64_t frame) {
    if (frame == arranged_ && !stale_) return;
    arranged_ = frame;
    stale_ = false;

    std::map<const void*, Column> byVictim;
    Owner().ForEachBelow<HitNumber>([&](HitNumber& number) {
        if (number.IsLive()) byVictim[number.victimKey_].numbers.push_back(&number);
    });
    std::vector<Column*> columns;
    for (auto& [key, column] : byVictim) {
        std::ranges::sort(column.numbers, std::greater{}, &HitNumber::order_);
        columns.push_back(&column);
    }
    // The longest standing first, so that a column keeps its place when another comes beside it.
    std::ranges::sort(columns, {}, [](const Column* column) { return column->numbers.back()->order_; });

    std::vector<Rect> taken;
    for (Column* column : columns) {
        HitNumber& newest = *column->numbers.front();
        const ChrController* victim = newest.victim_;
        if (victim && victim->Owner().IsLive()) {
            const Rect figure = Battle().ToScreen(*victim->AniPlayer);
            const Vec2 overHead =
                Battle().ToScreen(victim->PointAt(BodyPoint::myHead) + Vec3(0, OverHead * victim->SizeRate(), 0));
            column->anchor = {figure.IsEmpty() ? overHead.x : figure.Center().x, overHead.y};
        } else {
            column->anchor = newest.anchor_;
        }
        for (const HitNumber* number : column->numbers) column->size = glm::max(column->size, number->TextSize());
        column->line = column->size.y + Spacing;
        // Room for a full column keeps it from jumping as numbers come; where there is none, room for those it has,
        // and in a crowd for fewer still: the oldest are cut short, and where not even one has room, all are.
        column->size.y = Capacity * column->line + Rise;
        const auto roomFor = [&](std::ptrdiff_t count) {
            Column shorter = *column;
            shorter.size.y = static_cast<float>(count) * column->line + Rise;
            const bool clear = Place(shorter, taken) == 0;
            if (clear) column->placed = shorter.placed;
            return clear;
        };
        auto kept = std::ssize(column->numbers);
        if (Place(*column, taken) > 0) {
            while (kept > 0 && !roomFor(kept)) --kept;
        }
        for (auto cut = kept; cut < std::ssize(column->numbers); ++cut) {
            column->numbers[cut]->cutShort_ = true;
            column->numbers[cut]->opacity_ = 0;
        }
        column->numbers.resize(kept);
        // The others keep clear of what it shows, not of the room it keeps for more.
        if (kept > 0) {
            taken.push_back({column->placed.x, column->placed.y, column->placed.width,
                             static_cast<float>(kept) * column->line + Rise});
        }

        // Each number that came after pushes it up by a line as it pops up.
        float lift = 0;
        for (HitNumber* number : column->numbers) {
            number->anchor_ = column->anchor;
            const float age = number->Age();
            const float rise = Rise * Progress(Ease::OutCubic, age, number->life_);
            number->center_ = {column->placed.Center().x, column->placed.y + lift + rise + number->TextSize().y / 2};
            number->scale_ = Lerp(0.6f, 1.f, Progress(Ease::OutBack, age, PopSeconds));
            number->opacity_ =
                Progress(Ease::Linear, age, FadeInSeconds) *
                (1 - Progress(Ease::InQuad, age - FadeFrom * number->life_, (1 - FadeFrom) * number->life_));
            lift += column->line * Progress(Ease::OutCubic, age, SlideSeconds);
        }
    }
}

// Over its fighter where that is clear; else as near as it is clear, down or up past what it would meet, or a little
// aside; where nothing is clear, where it meets the least. Answers how much it meets there: 0 when it is clear.
float HitNumberLayout::Place(Column& column, const std::vector<Rect>& taken) const {
    const Rect room = room_.GlobalRect();
    const float floor = room.y;
    const float ceiling = room_.Parent() ? room_.Parent()->GlobalRect().Max().y : room.Max().y;
    const float screenWidth = Engine::Current().screen.CanvasSize().x;

    std::vector<Rect> obstacles = taken;
    for (const Rect& box : frame_clearance::Obstacles()) {
        if (box.Max().y > floor) obstacles.push_back(box);
    }
    const ChrController* victim = column.numbers.front()->victim_;
    for (const Object* bar : Frame().Trnas_GaugeEnemys->Children()) {
        if (bar->IsLive() && bar->Get<CtrGaugeChr>().Obj_Gauge->IsLive()) obstacles.push_back(bar->GlobalRect());
    }
    if (!victim || !victim->IsPlayer()) obstacles.push_back(Battle().ToScreen(*Mage().AniPlayer));

    std::vector<float> heights{column.anchor.y};
    for (const Rect& box : obstacles) {
        heights.push_back(box.y - frame_clearance::Gap - column.size.y);
        heights.push_back(box.Max().y + frame_clearance::Gap);
    }
    std::erase_if(heights, [&](float y) { return y < floor || y + column.size.y > ceiling; });
    if (heights.empty()) heights.push_back(std::clamp(column.anchor.y, floor, ceiling - column.size.y));

    const float half = column.size.x / 2;
    float bestCost = std::numeric_limits<float>::max(), bestMet = std::numeric_limits<float>::max();
    for (const float y : heights) {
        for (const float aside : Asides) {
            for (const float side : {-1.f, 1.f}) {
                const float x = std::clamp(column.anchor.x + side * aside, half, std::max(half, screenWidth - half));
                const Rect box{x - half, y, column.size.x, column.size.y};
                float met = 0;
                for (const Rect& obstacle : obstacles) {
                    if (frame_clearance::Meet(box, obstacle)) met += 1 + OverlapArea(box, obstacle);
                }
                const float cost = (y > column.anchor.y ? UpCost : 1) * std::abs(y - column.anchor.y) +
                                   AsideCost * std::abs(x - column.anchor.x);
                if (met < bestMet || (met == bestMet && cost < bestCost)) {
                    bestMet = met;
                    bestCost = cost;
                    column.placed = box;
                }
                if (aside == 0) break;
            }
        }
    }
    return bestMet;
}
