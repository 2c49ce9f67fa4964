// A tab or switch with two looks, of which one shows.
#pragma once

#include "engine/core/Component.h"

class TabButton : public Component {
public:
    bool isOn() const { return on_; }
    void SetOn(bool on) {
        on_ = on;
        ChangeState();
    }
    void ChangeState() {
        if (Obj_ON) Obj_ON->SetActive(on_);
        if (Obj_OFF) Obj_OFF->SetActive(!on_);
    }

    Object* Obj_ON = nullptr;
    Object* Obj_OFF = nullptr;

private:
    void OnFirstRun() override { ChangeState(); }

    bool on_ = false;
};
