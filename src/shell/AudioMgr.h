// The scene's sound mixer. Every effect goes through its sixteen channels; one that has only just started, or finds
// every channel busy, is dropped.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Single.h"

class AudioMgr : public Single<AudioMgr> {
public:
    // Made on first use, in the current scene, and ends with it.
    static AudioMgr& Instance();

    void InitAudioMgr(float volume);
    void PlaySFX(const Sound& clip, float vol = 1);
    void PlayClickSFX() { PlaySFX(snd_defaultClick); }
    void SetDefaultClickSound(Sound clip) { snd_defaultClick = std::move(clip); }

    void PlayBGM(const Sound& clip, float vol);
    void SetBgmVolume(float vol) { BGMChannel->SetVolume(vol); }
    void StopBGM() { BGMChannel->Stop(); }
    void PlayLoopSFX(const Sound& clip, float vol);
    void StopLoopSFX() { LoopAudioChannel->Stop(); }

    // Both apply to the music and the effect channels, not to the looping one.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return isMute; }
    void SetMute(bool mute);

    struct PlayingClipInfo {
        int ch = -1;
        Sound clip;
        float leftEndTime = 0;
    };

    std::vector<PlayingClipInfo> PlayingSFX_List;
    Sound snd_defaultClick = "click";
    bool MuteSFX = false;

private:
    void OnCreated() override;
    void OnFrame() override;
    int FreeChannel() const;

    AudioSource* BGMChannel = nullptr;
    AudioSource* LoopAudioChannel = nullptr;
    std::vector<AudioSource*> AudioChannel;
    float volume_ = 1;
    bool isMute = false;
};

inline void PlaySFX(const Sound& clip, float vol = 1) {
    AudioMgr::Instance().PlaySFX(clip, vol);
}
