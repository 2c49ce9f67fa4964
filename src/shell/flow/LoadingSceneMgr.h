// The way back into the game after a long pause, or after the cloud copy replaced the player. Behind a tip it frees
// memory, refreshes the remote configuration and checks that this install still has the account.
#pragma once

#include "engine/core/Component.h"

class Label;

class LoadingSceneMgr : public Component {
public:
    void BtnClick_Tip();

    Label* lbl_ver = nullptr;
    Label* lbl_Info = nullptr;

private:
    void OnFirstRun() override;
    Task CheckLoadGame();
    void ShowTip(int index);

    int NowTipIdx = 0;
};
