// Components that turn showing, hiding and the events of the Animator on their object into calls that a scene sets.
// An animation event's key is the name of the function it calls.
#pragma once

#include <functional>

#include "shell/widgets/Showable.h"

class AutoDisable_N_AniEvent : public Showable {
public:
    explicit AutoDisable_N_AniEvent(float seconds = 0) : AutoDisableTime(seconds) {}

    void AutoDisable_Invoke();
    void OnEvent_Disable_Object() { SetActive(false); }
    void OnEvent_Destroy_Object() { Owner().Destroy(); }
    void OnEvent_AniEvent() const;

    float AutoDisableTime;  // game seconds from each showing until it hides; 0 for never
    std::function<void()> CallBack_Disable, AniEvent;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnDisabled() override;
};

class Self_AniEventMgr : public Component {
public:
    void Event_Object_DisAble() { SetActive(false); }
    void Event_Object_Destroy() { Owner().Destroy(); }

private:
    void OnCreated() override;
};

class CustomActiveEvent : public Showable {
public:
    std::function<void()> EnableEvent, DisableEvent;

private:
    void OnShown() override;
    void OnDisabled() override;
};
