/*
 * Connects showing, hiding and animation events to actions on the object and to callbacks. The two
 * animator listeners hook in when they are created and compare each event's key with the names
 * they know; other keys pass without effect.
 */
#include "shell/widgets/EventRelays.h"

#include "engine/anim/Animator.h"
#include "shell/widgets/Raise.h"

namespace {

constexpr std::string_view kAutoDisable = "AutoDisable_Invoke";

// Whoever listened before goes on hearing the events too.
void ListenToAnimator(const Object& object, std::function<void(const std::string& key)> hear) {
    auto* animator = object.Find<Animator>();
    if (!animator) return;
    // The old handler moves into the new one, so several components on one object form a chain in
    // which the earliest listener hears a key first.
    animator->onEvent = [earlier = std::move(animator->onEvent), hear = std::move(hear)](const std::string& key) {
        if (earlier) earlier(key);
        hear(key);
    };
}

}  // namespace

void AutoDisable_N_AniEvent::OnCreated() {
    ListenToAnimator(Owner(), [this](const std::string& key) {
        if (key == "OnEvent_Disable_Object") OnEvent_Disable_Object();
        if (key == "OnEvent_Destroy_Object") OnEvent_Destroy_Object();
        if (key == "OnEvent_AniEvent") OnEvent_AniEvent();
    });
}

void AutoDisable_N_AniEvent::OnShown() {
    if (AutoDisableTime > 0) CallLater(kAutoDisable, AutoDisableTime, [this] { AutoDisable_Invoke(); });
}

void AutoDisable_N_AniEvent::OnDisabled() {
    // Without this, a countdown left from an earlier showing could cut the next one short.
    CancelCall(kAutoDisable);
}

void AutoDisable_N_AniEvent::AutoDisable_Invoke() {
    // Hidden before the callback runs, so a callback that shows the object again isn't undone.
    SetActive(false);
    Raise(CallBack_Disable);
}

void AutoDisable_N_AniEvent::OnEvent_AniEvent() const {
    Raise(AniEvent);
}

void Self_AniEventMgr::OnCreated() {
    ListenToAnimator(Owner(), [this](const std::string& key) {
        if (key == "Event_Object_DisAble") Event_Object_DisAble();
        if (key == "Event_Object_Destroy") Event_Object_Destroy();
    });
}

void CustomActiveEvent::OnShown() {
    Raise(EnableEvent);
}

void CustomActiveEvent::OnDisabled() {
    Raise(DisableEvent);
}
