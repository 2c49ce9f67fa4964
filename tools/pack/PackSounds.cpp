// A small synthesiser. content/sounds/README.md describes its parameters.

#include <algorithm>
#include <set>

#include "engine/audio/Speakers.h"
#include "pack/Pack.h"

namespace {

constexpr float Rate = Speakers::SampleRate;
// In seconds, counted from the start of the sound to the end of a note. An echo may run on beyond
// it.
constexpr float LongestSound = 4;
constexpr float LoudestPeak = 0.9f;

using Samples = std::vector<float>;

// A number, or a [from, to] pair that glides evenly in pitch.
float Glide(const Json& value, float t, float fallback) {
    if (!value.IsArray()) return value.Float(fallback);
    return value[0].Float() * std::pow(value[1].Float() / value[0].Float(), t);
}

// `phase` is in cycles.
float WaveAt(const std::string& wave, double phase, Random& noise) {
    const auto partial = [phase](double ratio) { return static_cast<float>(std::sin(phase * ratio * 2 * Pi)); };
    if (wave == "sine") return partial(1);
    if (wave == "triangle") return partial(1) - partial(3) / 9 + partial(5) / 25;
    if (wave == "square") return partial(1) + partial(3) / 3 + partial(5) / 5;
    if (wave == "saw") return partial(1) + partial(2) / 2 + partial(3) / 3 + partial(4) / 4 + partial(5) / 5;
    if (wave == "bell") return partial(1) + partial(2.76) * 0.3f + partial(5.4) * 0.1f;
    if (wave == "noise") return noise.Float(-1, 1);
    throw std::runtime_error("unknown wave \"" + wave + "\"");
}

// A two-pole low-pass filter with a little resonance.
struct LowPass {
    float low = 0, band = 0;

    float Filter(float input, float cutoff) {
        // This kind of filter becomes unstable at high cutoffs. The cap holds step at about 0.87,
        // twice the sine of a seventh of pi.
        const float step = 2 * std::sin(Pi * std::min(cutoff, Rate / 7) / Rate);
        low += step * band;
        band += step * (input - low - 0.9f * band);
        return low;
    }
};

void AddNote(Samples& samples, const Json& layer, float start, float semitones) {
    const std::string wave = layer["wave"].String("sine");
    const float length = layer["length"].Float(0.2f), attack = layer["attack"].Float(0.004f);
    if (start < 0 || length <= 0 || start + length > LongestSound) throw std::runtime_error("length is out of range");
    const size_t first = Cut<int>(start * Rate), count = Cut<int>(length * Rate);
    // Notes are added on top of what is there, so the buffer may grow but must never shrink.
    samples.resize(std::max(samples.size(), first + count));

    const Json &pitch = layer["pitch"], &cutoff = layer["lowpass"], &vibrato = layer["vibrato"];
    // Twelve semitones double the pitch, and seven raise it about one and a half times.
    const float gain = layer["gain"].Float(1), decay = layer["decay"].Float(2), ratio = std::exp2(semitones / 12);
    // Seeded by the note's place, so the same source gives the same noise on each run.
    Random noise(first);
    LowPass filter;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = i / Rate, t = time / length;
        // Vibrato is [times a second, depth]: [6, 0.02] sways the pitch by 2 percent six times a
        // second.
        const float wobble = 1 + vibrato[1].Float() * std::sin(time * vibrato[0].Float() * 2 * Pi);
        // The phase is summed step by step, so that a gliding pitch bends the wave without a jump.
        phase += Glide(pitch, t, 440) * ratio * wobble / Rate;
        // A straight rise over the attack, times a fall to zero at the note's end. With a decay of
        // 2, a quarter is left halfway.
        const float envelope = std::min(1.f, time / attack) * std::pow(1 - t, decay);
        const float value = WaveAt(wave, phase, noise);
        samples[first + i] += gain * envelope * (cutoff.IsNull() ? value : filter.Filter(value, Glide(cutoff, t, 0)));
    }
}

void AddLayer(Samples& samples, const Json& layer) {
    float start = layer["start"].Float();
    // A layer without notes plays once, at its own pitch. Otherwise the notes [0, 4, 7] with a
    // step of 0.1 begin at 0, 0.1 and 0.2 seconds after the layer's start.
    for (const Json& note : layer.Has("notes") ? layer["notes"].Items() : Json::Array{0}) {
        AddNote(samples, layer, start, note.Float());
        start += layer["step"].Float();
    }
}

void AddEcho(Samples& samples, float delay, float feedback) {
    const size_t gap = Cut<int>(delay * Rate);
    samples.resize(samples.size() + gap * 3);
    // Runs forwards over its own output, so echoes are echoed in turn: a feedback of 0.5 gives
    // 0.5, 0.25 and 0.125. The three added gaps leave room for these.
    for (size_t i = gap; i < samples.size(); ++i) samples[i] += samples[i - gap] * feedback;
}

Samples Synthesise(const Json& sound) {
    Samples samples;
    for (const Json& layer : sound["layers"].Items()) AddLayer(samples, layer);
    if (sound.Has("echo")) AddEcho(samples, sound["echo"][0].Float(), sound["echo"][1].Float());

    const float peak = sound["peak"].Float(0.4f);
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (peak <= 0 || peak > LoudestPeak) throw std::runtime_error("peak is out of range");
    // Also catches a sound without layers. Past this line there is at least one sample and the
    // division by loudest is sound.
    if (!(loudest > 0)) throw std::runtime_error("it is silent");

    constexpr float FadeOut = 0.005f * Rate;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The last 5 milliseconds fade to exactly zero, as a sudden stop would click.
        samples[i] *= peak / loudest * std::min(1.f, (samples.size() - 1 - i) / FadeOut);
    }
    return samples;
}

std::string EncodeWav(const Samples& samples) {
    std::string wav;
    // Lowest byte first, as WAV wants it: 16 in four bytes is 16, 0, 0, 0.
    const auto put = [&wav](int64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };
    const int64_t dataSize = std::ssize(samples) * 2;
    wav += "RIFF";
    // This size leaves out the eight bytes of "RIFF" and of the size itself.
    put(Speakers::WavHeaderSize - 8 + dataSize, 4);
    wav += "WAVEfmt ";
    put(16, 4);  // Size of the format block.
    put(1, 2);   // Plain samples.
    put(1, 2);   // Channels.
    put(Speakers::SampleRate, 4);
    put(Speakers::SampleRate * 2, 4);
    put(2, 2);   // Bytes a sample.
    put(16, 2);  // Bits a sample.
    wav += "data";
    put(dataSize, 4);
    // Synthesise keeps peaks at or below 0.9, so values stay within about 29490 and fit 16 bits.
    for (float sample : samples) put(Nearest<int16_t>(sample * 32767), 2);
    return wav;
}

}  // namespace

void PackSounds(const PackPaths& paths) {
    std::filesystem::remove_all(paths.assets / "sounds");
    std::set<std::string> names;
    for (const auto& file : ListSources(paths.Content() / "sounds", ".json")) {
        const Json sounds = ReadJsonSource(file);
        for (const auto& [name, sound] : sounds.Members()) {
            try {
                // Names must differ across all the files, because each one becomes a .wav in the
                // same folder.
                if (!names.insert(name).second) throw std::runtime_error("another file has a sound of this name");
                WriteAsset(paths.assets / "sounds" / (name + ".wav"), EncodeWav(Synthesise(sound)));
            } catch (const std::runtime_error& error) {
                throw PackError(file, name + ": " + error.what());
            }
        }
    }
}
