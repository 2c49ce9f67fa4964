/*
 * Ties an effect's life and sounds to its animation: events with "del" in the key destroy the
 * object, others go to PlayEventSound, and a timer set on each enabling ends the effect after one
 * length of its state.
 */
#include "battle/ObjAniEventMgr.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "shell/AudioMgr.h"

void ObjAniEventMgr::OnCreated() {
    animator_ = Owner().Find<Animator>();
    if (!animator_) return;
    animator_->onEvent = [this](const std::string& key) {
        if (key.find("del") != std::string::npos) return Owner().Destroy();
        PlayEventSound(key, sfxClip_List);
    };
}

void ObjAniEventMgr::OnEnabled() {
    // Without an animator the delay is 0, so an effect that has no art ends at once instead of
    // staying active.
    CallLater("AutoDisable_Invoke", animator_ ? animator_->StateLength() : 0, [this] { End(); });
}

void ObjAniEventMgr::End() {
    if (UseAutoDestroy) return Owner().Destroy();
    SetActive(false);
}

void PlayEventSound(std::string_view key, const std::vector<std::string>& clips) {
    const size_t separator = key.find('_');
    if (key.find("snd") == key.npos || separator == key.npos) return;
    // from_chars leaves the index as it is when no digits follow, so starting at the size makes a
    // bad number fail the range check below.
    size_t index = clips.size();
    std::from_chars(key.data() + separator + 1, key.data() + key.size(), index);
    if (index < clips.size()) PlaySFX(clips[index]);
}

Object& AddLastingEffect(Object& parent, const std::string& effect) {
    Object& object = parent.AddHiddenChild(effect);
    const std::string rig = "effects/" + effect;
    if (Animator::RigExists(rig)) object.Add<Animator>(rig).layer = EffectLayer;
    return object;
}

Object& AddOneShotEffect(Object& parent, const std::string& effect) {
    Object& object = AddLastingEffect(parent, effect);
    object.Add<ObjAniEventMgr>().UseAutoDestroy = false;
    return object;
}
