// A damage number or a miss over the fighter that it is about. The numbers of one fighter stand in a short column over
// it: the newest pops up at the bottom and pushes the others up, and a fourth cuts the oldest short (in a crowd with no
// room for three, a third or a second does), so that a burst of hits stays legible without leaving its fighter. A
// column keeps clear of the frame's buttons and texts, of every enemy's bar, of the mage when it is an enemy's, and of
// the other fighters' columns, by moving down or a little aside; its place is worked out when it is drawn, every frame,
// as it follows its fighter.
#pragma once

#include <string>

#include "battle/ChrController.h"
#include "engine/ui/CanvasEffect.h"

class HitNumberLayout;
class Label;

class HitNumber : public CanvasEffect {
public:
    // Seconds from popping up to gone, in game time.
    explicit HitNumber(float life) : life_(life) {}

    void SetVictim(ChrController& chr);
    // The fighter's name, kept when it has left the field: "mage" or a monster's id.
    const std::string& VictimName() const { return victimName_; }

    void Apply(Painter& painter, const Rect& rect) override;

private:
    friend class HitNumberLayout;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    float Age() const;
    Vec2 TextSize() const;

    float life_;
    ChrController::Ref victim_;
    const void* victimKey_ = nullptr;  // the same fighter's numbers share a column, also once it is gone
    std::string victimName_;
    double shownAt_ = 0;
    Label* label_ = nullptr;
    HitNumberLayout* layout_ = nullptr;

    // Kept by the layout between frames.
    Vec2 center_{0};
    float scale_ = 1, opacity_ = 1;
    Vec2 anchor_{0};         // where its fighter's column stood, for when the fighter has gone
    uint64_t order_ = 0;     // of showing, over all columns
    bool cutShort_ = false;  // hides at the next frame; drawn clear until then
};

// On the parent of the numbers' pools: arranges them in their columns.
class HitNumberLayout : public Component {
public:
    static constexpr int Capacity = 3;

    // `room` is where the battle is seen, which the columns keep above the floor of.
    explicit HitNumberLayout(const Object& room) : room_(room) {}

    // Cuts short the oldest of the newcomer's column when that is full.
    void Admit(HitNumber& newcomer);
    // Brings every number's place up to this frame.
    void Arrange(int64_t frame);

private:
    struct Column;

    float Place(Column& column, const std::vector<Rect>& taken) const;

    const Object& room_;
    int64_t arranged_ = -1;
    uint64_t shown_ = 0;
    bool stale_ = true;
};
