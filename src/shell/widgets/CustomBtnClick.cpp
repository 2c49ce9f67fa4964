/*
 * Answers the pointer with scale tweens, a sound and callbacks. A press marks the button as
 * pressed, and only a release that finds that mark plays the way back, so a press that was refused
 * has no release either.
 */
#include "shell/widgets/CustomBtnClick.h"

#include "engine/tween/Tween.h"
#include "shell/AudioMgr.h"
#include "shell/widgets/Raise.h"

void CustomBtnClick::OnPress() {
    if (Btn_Main && !Btn_Main->IsInteractable()) return;
    pressed_ = true;
    if (UseClickDownPlaySound) PlaySound();
    // Taken once only: a later press may come in the middle of a tween, and that passing scale
    // would become the new rest.
    if (!std::exchange(isSetScale, true)) set_localscale = Owner().scale;
    tween::Kill(Owner());
    ScaleTo(pointerDownSize);
    if (ObjClickOn) ObjClickOn->SetActive(true);
    Raise(CallBack_BtnDown);
    Raise(Event_BtnDown);
}

// A button that stopped being interactable under the finger still comes up again.
void CustomBtnClick::OnRelease() {
    if (!std::exchange(pressed_, false)) return;
    tween::Kill(Owner());
    ScaleTo(pointerUpSize);
    // The return waits for as long as the overshoot lasts, so the two tweens follow each other.
    if (pointerUpSize != 1) ScaleTo(1, animationSpeed);
    if (ObjClickOn) ObjClickOn->SetActive(false);
    Raise(CallBack_BtnUp);
    Raise(Event_BtnUp);
}

void CustomBtnClick::OnClick() {
    if (!UseClickDownPlaySound) PlaySound();
}

void CustomBtnClick::ScaleTo(float factor, float delay) {
    if (animationSpeed > 0) tween::Scale(Owner(), set_localscale * factor, animationSpeed).After(delay).OnRealTime();
}

void CustomBtnClick::PlaySound() const {
    if (!UsePlaySound) return;
    if (!snd_click.empty()) return PlaySFX(snd_click);
    if (UseDefaultClickSound) AudioMgr::Instance().PlayClickSFX();
}
