// The resume screen, shown on the way back from a long pause: behind a tip it stops the battle (a dungeon in progress
// is given up), frees memory, starts the stage again, fades the game in and closes. It waits on real time only, so
// that it closes even when the game came back stopped.
#pragma once

#include <string>
#include <vector>

#include "shell/widgets/Showable.h"

class Label;

class Ctr_ResumeLoad : public Showable {
public:
    void BtnClick_Tip();
    // Nothing in the game calls it.
    void ReloadGame();

    Label* lbl_Info = nullptr;
    std::vector<std::string> Strs_Tip_Kor;  // localized
    int NowTipIdx = 0;

private:
    void OnFirstShown() override;
    void OnShown() override;

    void ShowTip(int index);
    Task RT_Resume();
};
