// The power-save screen, for a phone left idle: it slows the game to half speed (fast play keeps its own) and the frame
// rate to 10, mutes the sounds and covers the battle with a dark screen that shows the battery, the time and what the
// battle has earned since it opened. Sliding the slider to its end unlocks it. The speed and the frame rate are the
// game's rule (`GameSpeed`), so a game that something else has stopped stays stopped under it, and the frames come back
// to the game's own rate however the screen goes.
#pragma once

#include "playerdata/CryptValue.h"
#include "shell/widgets/Showable.h"

class Image;
class Label;
class Slider;

class Ctr_PowerSaveMode : public Showable {
public:
    void OnPointDown_Slider();
    void OnPointUp_Slider();
    void RefreshUI();

    Label *lbl_battery = nullptr, *lbl_date = nullptr, *lbl_time = nullptr;
    Label *lbl_gold = nullptr, *lbl_hunt = nullptr;
    Image* img_battery = nullptr;  // filled to the battery level
    Slider* slider_unlock = nullptr;

    // The gold and the kills when the screen opened.
    AppDefines::Crypt_Long CheckOn_Gold, CheckOn_Hunt;

private:
    void OnShown() override;
    void OnDisabled() override;

    bool IsSliding() const;
    Task RT_Refresh();
    void Unlock();
    void ShowBattery();
};
