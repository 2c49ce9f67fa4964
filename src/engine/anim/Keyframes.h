// A number that changes over time by keys, each reached with an ease of its own.
#pragma once

#include <vector>

#include "engine/tween/Ease.h"

class Json;

class Keyframes {
public:
    explicit Keyframes(float constant = 0) : constant_(constant) {}
    // A number, or keys [time, value, ease]; null gives the fallback. Throws on anything else.
    Keyframes(const Json& json, float fallback);

    float At(float time) const;

private:
    struct Key {
        float time, value;
        Ease ease;
        bool jumps;  // the earlier value holds until this key's time
    };

    float constant_;
    std::vector<Key> keys_;
};
