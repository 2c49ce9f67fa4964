// The first scene. It keeps the title up while the player loads, asks once for the privacy agreement, and enters the
// game when nothing more is to be answered.
#pragma once

#include "engine/core/Component.h"

class Label;

class LogoMgr : public Component {
public:
    void BtnClick_AgreePrivacy();
    void BtnClick_ShowPrivacy();

    Label* lbl_ver = nullptr;
    Object* Obj_PanAgree = nullptr;

private:
    void OnFirstRun() override;
    Task CheckLoadGame();
};
