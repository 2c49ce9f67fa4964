// The packaged sounds and the device they are played on. Until the host opens the device, and where there is none,
// the game is silent and otherwise the same.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

struct Mix_Chunk;

class Speakers : public Subsystem {
public:
    // Sounds are packed as 16-bit mono WAV files of this rate, with the plain header.
    static constexpr int SampleRate = 44100;
    static constexpr int WavHeaderSize = 44;

    ~Speakers() override;

    void OpenDevice();
    // In seconds; 0 for a sound that isn't packaged.
    float LengthOf(const Sound& sound) { return ClipOf(sound).length; }

    int TakeVoice();
    void ReturnVoice(int voice);
    void Play(int voice, const Sound& sound, bool loop);
    void Stop(int voice);
    void SetVolume(int voice, float volume);

private:
    struct Clip {
        float length = 0;
        Mix_Chunk* samples = nullptr;  // Loaded when first heard.
    };

    Clip& ClipOf(const Sound& sound);

    std::unordered_map<Sound, Clip> clips_;
    std::vector<bool> voiceTaken_;
    bool isOpen_ = false;
};
