/*
 * Holds one voice number of the Speakers from OnCreated to OnDestroyed. Volume, gain and mute are
 * kept here, so values set before there is a voice take effect at the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speakers.h"

namespace {

Speakers& Output() {
    return Engine::Current().Get<Speakers>();
}

}  // namespace

void AudioSource::OnCreated() {
    voice_ = Output().TakeVoice();
}

void AudioSource::OnDestroyed() {
    Output().ReturnVoice(voice_);
}

void AudioSource::Play(const Sound& sound, float gain) {
    if (!IsLive()) return;
    gain_ = gain;
    // Set before the sound starts, or its beginning would be heard at the previous gain.
    ApplyVolume();
    Output().Play(voice_, sound, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) Output().Stop(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_ >= 0) Output().SetVolume(voice_, muted_ ? 0 : volume_ * gain_);
}
