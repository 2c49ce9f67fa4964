/*
 * Plays sounds through SDL_mixer, using a voice's number as its channel number. Clips are looked
 * up by name and kept until the destructor. Voices are handed out and lengths are known even
 * without a device.
 */
#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

constexpr int VoiceCount = 32;

std::filesystem::path FileOf(const Sound& sound) {
    return AssetPath("sounds/" + sound + ".wav");
}

}  // namespace

Speakers::~Speakers() {
    if (!isOpen_) return;
    // The chunks go while the mixer is still open; then OpenDevice is undone in reverse.
    for (const auto& [sound, clip] : clips_) Mix_FreeChunk(clip.samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::OpenDevice() {
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) == 0;
    if (!isOpen_) return LogInfo("No audio device, playing without sound");
    Mix_AllocateChannels(VoiceCount);
}

Speakers::Clip& Speakers::ClipOf(const Sound& sound) {
    // The entry stays even when the file is missing, so the warning comes once and the length
    // remains 0.
    const auto [entry, isNew] = clips_.try_emplace(sound);
    if (isNew) {
        std::error_code missing;
        const auto size = std::filesystem::file_size(FileOf(sound), missing);
        if (missing) {
            LogWarning("No sound is named {}", sound);
        } else {
            // Two bytes a sample: a file of 88244 bytes has 88200 of samples, which is 1 second.
            entry->second.length = (static_cast<float>(size) - WavHeaderSize) / 2 / SampleRate;
        }
    }
    return entry->second;
}

int Speakers::TakeVoice() {
    const auto voice = std::find(voiceTaken_.begin(), voiceTaken_.end(), false) - voiceTaken_.begin();
    // With no free voice the search ends at the size, and the list grows by one. Voices from 32 on
    // are handed out but stay silent.
    if (voice == std::ssize(voiceTaken_)) voiceTaken_.emplace_back();
    voiceTaken_[voice] = true;
    return static_cast<int>(voice);
}

void Speakers::ReturnVoice(int voice) {
    Stop(voice);
    voiceTaken_[voice] = false;
}

void Speakers::Play(int voice, const Sound& sound, bool loop) {
    if (!isOpen_ || voice >= VoiceCount) return;
    Clip& clip = ClipOf(sound);
    if (!clip.samples) clip.samples = Mix_LoadWAV(FileOf(sound).c_str());
    if (clip.samples) Mix_PlayChannel(voice, clip.samples, loop ? -1 : 0);
}

void Speakers::Stop(int voice) {
    if (isOpen_ && voice < VoiceCount) Mix_HaltChannel(voice);
}

void Speakers::SetVolume(int voice, float volume) {
    if (isOpen_ && voice < VoiceCount) Mix_Volume(voice, Nearest<int>(volume * MIX_MAX_VOLUME));
}
