// An HP or MP bar: a front fill that jumps to the value and a trailing one that follows it. The mage's two stay in the
// frame; an enemy's hangs over its fighter's head wherever that is (held just below the frame's buttons and texts where
// a big boss's head reaches up among them), hides while the fighter is out of view (a wave that waits beyond the
// screen's edge), and frees itself when the fighter falls or leaves the field.
#pragma once

#include "battle/ChrController.h"

class Image;
class Label;

class CtrGaugeChr : public Component {
public:
    // In canvas units.
    static constexpr Vec2 EnemyBarSize(bool boss) { return boss ? Vec2(150, 40) : Vec2(120, 28); }

    int64_t NowHPMP() const;
    float NowRate_HPMP() const;

    void InitInfo(ChrController& chr, bool boss);
    void SetInfo(float leftPer);
    // A change without the trailing fill.
    void SetCure(float leftPer);
    void SetHeal(int64_t cure);
    void ClearGauge();

    Object* Obj_Gauge = nullptr;  // What an enemy's bar shows: the fills and the label.
    Image *img_gauge = nullptr, *img_gaugeFront = nullptr;
    Label* lbl_leftHp = nullptr;
    Label* lbl_heal = nullptr;  // Optional; its object hides itself.
    ChrController::Ref NowChr;
    bool isPlayer = false;
    bool isMP_Mode = false;
    bool isBoss = false;

private:
    void OnEnabled() override { InitView(); }
    void OnFrame() override;

    void InitView();
    void ShowValue(bool withLabel);
    void Follow();
    void ReleaseIfFallen();
    void Release();

    float nowAddY = 0;
};
