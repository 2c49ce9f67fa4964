/*
 * Plays sound effects over a fixed pool of channels, and music and one looping sound over a
 * channel of their own. PlaySFX takes the lowest free channel and notes it in PlayingSFX_List with
 * the clip's length; OnFrame counts that time down and drops the entry at zero, which frees the
 * channel. The sources are not asked whether they still play, so the list alone decides. OnCreated
 * makes the sources and must run before music, volume or mute calls.
 */
#include "shell/AudioMgr.h"

#include <bit>

#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"

namespace {

constexpr int ChannelCount = 16;
// A clip with more than this share of it still to play has only just started.
constexpr float FreshShare = 0.8f;

AudioSource* AddChannel(Object& parent, std::string name, bool loop) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.loop = loop;
    return &source;
}

}  // namespace

AudioMgr& AudioMgr::Instance() {
    if (AudioMgr* existing = InstanceOrNull()) return *existing;
    return Engine::Current().SceneRoot().AddChild("AudioMgr").Add<AudioMgr>();
}

void AudioMgr::OnCreated() {
    BGMChannel = AddChannel(Owner(), "BGMChannel", true);
    LoopAudioChannel = AddChannel(Owner(), "LoopAudioChannel", true);
    for (int i = 0; i < ChannelCount; ++i) {
        // The names run from AudioChannel00 to AudioChannel15.
        AudioChannel.push_back(AddChannel(Owner(), fmt::format("AudioChannel{:02}", i), false));
    }
}

void AudioMgr::InitAudioMgr(float volume) {
    LogInfo("AudioMgr Init!");
    SetVolume(volume);
}

void AudioMgr::PlaySFX(const Sound& clip, float vol) {
    // MuteSFX holds back new effects; those already playing go on.
    if (clip.empty() || MuteSFX || AudioChannel.empty()) return;
    const float length = Engine::Current().Get<Speakers>().LengthOf(clip);
    const auto hasJustStarted = [&](const PlayingClipInfo& playing) {
        // A clip of 2 seconds is refused while a copy of it has more than 1.6 seconds left, that
        // is, during its first 0.4 seconds.
        return playing.leftEndTime > FreshShare * length && playing.clip == clip;
    };
    if (std::ranges::any_of(PlayingSFX_List, hasJustStarted)) return;
    const int channel = FreeChannel();
    if (channel == ChannelCount) return;
    PlayingSFX_List.push_back({channel, clip, length});
    AudioChannel[channel]->Play(clip, vol);
}

// ChannelCount when all are busy.
int AudioMgr::FreeChannel() const {
    // One bit stands for each channel, and the count of trailing ones is the lowest free index.
    // With 0, 1 and 3 busy the bits are 1011, which gives 2; with all sixteen busy the result is
    // 16.
    unsigned busy = 0;
    for (const PlayingClipInfo& playing : PlayingSFX_List) busy |= 1u << playing.ch;
    return std::countr_one(busy);
}

void AudioMgr::OnFrame() {
    for (PlayingClipInfo& playing : PlayingSFX_List) playing.leftEndTime -= DeltaTime();
    std::erase_if(PlayingSFX_List, [](const PlayingClipInfo& playing) { return playing.leftEndTime <= 0; });
}

void AudioMgr::PlayBGM(const Sound& clip, float vol) {
    BGMChannel->SetVolume(vol);
    BGMChannel->Play(clip);
}

void AudioMgr::PlayLoopSFX(const Sound& clip, float vol) {
    LoopAudioChannel->SetVolume(vol);
    LoopAudioChannel->Play(clip);
}

void AudioMgr::SetVolume(float volume) {
    // Stores the new value and compares the old one, so an unchanged volume touches no channel.
    if (std::exchange(volume_, volume) == volume) return;
    BGMChannel->SetVolume(volume);
    for (AudioSource* channel : AudioChannel) channel->SetVolume(volume);
}

void AudioMgr::SetMute(bool mute) {
    if (std::exchange(isMute, mute) == mute) return;
    BGMChannel->SetMuted(mute);
    for (AudioSource* channel : AudioChannel) channel->SetMuted(mute);
}
