// The feel of a button: it shrinks while pressed, overshoots when let go, and clicks.
#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

class CustomBtnClick : public PointerHandler {
public:
    void OnPress() override;
    void OnRelease() override;
    void OnClick() override;

    bool UsePlaySound = true;
    Sound snd_click;
    bool UseDefaultClickSound = false;   // when there is no snd_click
    bool UseClickDownPlaySound = false;  // sound at the press, not at the click
    float animationSpeed = 0.1f;         // real seconds for each change of scale; 0 for none
    float pointerDownSize = 0.82f;
    float pointerUpSize = 1.1f;
    Object* ObjClickOn = nullptr;  // shown while pressed
    std::function<void()> CallBack_BtnDown, CallBack_BtnUp;
    std::function<void()> Event_BtnDown, Event_BtnUp;

    // The scale at rest, taken from the object at the first press unless it is set already.
    Vec2 set_localscale{1, 1};
    bool isSetScale = false;

private:
    void OnFirstRun() override { Btn_Main = Owner().Find<Button>(); }
    void ScaleTo(float factor, float delay = 0);
    void PlaySound() const;

    Button* Btn_Main = nullptr;
    bool pressed_ = false;
};
