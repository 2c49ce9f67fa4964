// A drop's icon. It hops out of a monster, flies to its counter and pays what it carries on arrival. A mana icon stays
// where it fell: its looks call EndAct_GetMana when their animation ends.
#pragma once

#include <string>
#include <vector>

#include "battle/ChrController.h"
#include "engine/tween/Ease.h"

class Image;

class DropItemCtr : public Component {
public:
    enum class Kind { Gold, Stone, Gem, Soul, Mana };

    // `first` pays the stage's gold; `hitVal` is gold or stones. A soul is only shown: the caller grants it.
    void SetDropItem(ChrController& chr, bool first, const std::string& soul, int64_t hitVal);
    void SetDropMana();
    void EndAct_GetMana();

    // What an arriving icon does for the player, for a drop that found no free icon.
    static void Credit(Kind kind, bool first, int64_t hitVal);

    Kind kind = Kind::Gold;
    std::string snd_get;
    std::vector<Image*> img_souls;
    std::vector<Color> colors_grade;  // Indexed by the grade itself.
    Curve moveCurve;
    float Delay_Disable = 1;

private:
    void ActionDropItem(const ChrController& chr);
    void ActionMoveItem();
    Vec2 Destination() const;
    void SetItemPlayer();

    bool isFirst = false;
    int64_t NowHitVal = 0;
    int NowMana = 0;
};
