// One voice that plays packaged sounds.
#pragma once

#include <string>

#include "engine/core/Component.h"

// The name of a packaged sound, such as "click". Empty for none.
using Sound = std::string;

class AudioSource : public Component {
public:
    // Replaces what the voice was playing. `gain` applies on top of the voice's volume.
    void Play(const Sound& sound, float gain = 1);
    void Stop();
    void SetVolume(float volume);
    void SetMuted(bool muted);

    bool loop = false;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void ApplyVolume();

    int voice_ = -1;
    float volume_ = 1;
    float gain_ = 1;
    bool muted_ = false;
};
