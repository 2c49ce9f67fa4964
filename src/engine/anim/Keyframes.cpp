/*
 * Reads a curve and evaluates it; the constructor refuses keys that go back in time, because At
 * finds its place by binary search.
 */
#include "engine/anim/Keyframes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/Json.h"

namespace {

Ease EaseNamed(const std::string& name) {
    if (name == "smooth") return Ease::InOutSine;
    // A hold key needs no ease of its own, as its jump flag makes At skip the easing.
    if (name == "linear" || name == "hold") return Ease::Linear;
    if (name == "in") return Ease::InQuad;
    if (name == "out") return Ease::OutQuad;
    if (name == "back") return Ease::OutBack;
    throw std::runtime_error("unknown ease \"" + name + "\"");
}

}  // namespace

Keyframes::Keyframes(const Json& json, float fallback) : constant_(json.Float(fallback)) {
    if (!json.IsNull() && !json.IsNumber() && !json.IsArray()) throw std::runtime_error(json.Dump() + " is no curve");
    for (const Json& key : json.Items()) {
        if (!key[0].IsNumber() || !key[1].IsNumber())
            throw std::runtime_error(json.Dump() + " needs [time, value] keys");
        if (!keys_.empty() && key[0].Float() < keys_.back().time)
            throw std::runtime_error("the keys of " + json.Dump() + " go back in time");
        const std::string ease = key[2].String("smooth");
        keys_.push_back({key[0].Float(), key[1].Float(), EaseNamed(ease), ease == "hold"});
    }
}

float Keyframes::At(float time) const {
    if (keys_.empty()) return constant_;
    // Finds the first key later than the time, so of two keys at one time the second wins, and the
    // division below cannot be by zero. Before the first key and after the last, the nearest value
    // holds. Linear keys [0, 0] and [1, 10] give 2.5 at 0.25.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end() || next->jumps) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}
