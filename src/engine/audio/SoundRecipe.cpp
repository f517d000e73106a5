/*
 * Synthesizes clips from layered notes that are read from JSON. A note is an oscillator's wave
 * shaped by an envelope, and it is added to whatever the clip already holds at that place. The sum
 * may reach any level until it is scaled to the recipe's peak at the end. The checks in `Describe`
 * also keep the arithmetic sound, for instance by ruling out an attack of 0.
 */
#include "engine/audio/SoundRecipe.h"

#include <span>

#include "base/JsonRecord.h"
#include "base/Math.h"
#include "base/Random.h"

namespace Halvex {

HALVEX_ENUM_NAMES(Timbre, Sine, Wood, Bell, Reed, Noise)

namespace {

constexpr float LoudestPeak = 0.6f;
constexpr float HighestNote = 108;
constexpr float LongestNote = 5;

float Hertz(float note) {
    // Twelve semitones double the frequency: note 69 is 440 Hz and note 81 is 880 Hz.
    return 440 * std::exp2((note - 69) / 12);
}

/// Starts and ends at 0, so that no note clicks.
float Envelope(const SoundLayer& layer, float time) {
    if (time < layer.Attack) return glm::smoothstep(0.0f, layer.Attack, time);
    // Falls from 1 at the end of the attack to 0 at the end of the note. Halfway through the decay
    // the level is already 0.5 cubed, or 0.125.
    const float left = (layer.Length - time) / (layer.Length - layer.Attack);
    return left * left * left;
}

/// The wave of one note, a sample at a time.
class Oscillator {
public:
    explicit Oscillator(Timbre timbre) : _timbre(timbre) {}

    /// `step` is in radians a sample. Overtones follow `level`, as those of a struck thing die first.
    float Next(float step, float level) {
        // Adding up steps keeps the wave continuous while a glide changes the frequency.
        _phase += step;
        switch (_timbre) {
            case Timbre::Sine: return Partial(1);
            // The overtone fades with the cube of the level, on top of the envelope itself: at
            // level 0.5 its share is 0.35 * 0.125, about 0.04.
            case Timbre::Wood: return Partial(1) + 0.35f * level * level * level * Partial(4);
            case Timbre::Bell: return Partial(1) + level * (0.3f * Partial(2) + 0.2f * level * Partial(2.76));
            case Timbre::Reed: return Partial(1) + level * (0.4f * Partial(2) + 0.25f * Partial(3));
            case Timbre::Noise: return NextNoise(step);
        }
        return 0;
    }

private:
    float Partial(double multiple) const { return static_cast<float>(std::sin(_phase * multiple)); }

    /// White noise through a two-pole resonator, of which the low side is the softer to listen to.
    float NextNoise(float step) {
        constexpr float Damping = 0.7f;
        constexpr float WidestStableStep = 1;
        const float tuning = std::min(step, WidestStableStep);
        _low += tuning * _band;
        // Uses the low value that was updated just above, not the previous one; the filter's
        // stability depends on this order.
        _band += tuning * (_random.Range(-1, 1) - _low - Damping * _band);
        // A higher tuning lets through a wider band and so more power; dividing by the root evens
        // out the loudness.
        return _low / std::sqrt(tuning);
    }

    Timbre _timbre;
    // Not wrapped at a full turn, because the bell's partial at 2.76 times the phase would jump
    // there.
    double _phase = 0;
    Random _random{1};
    float _low = 0;
    float _band = 0;
};

void AddNote(const SoundLayer& layer, float note, float sampleRate, std::span<float> samples) {
    Oscillator oscillator(layer.Timbre);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        // The glide is in semitones and grows evenly over the note: with a glide of 12, the pitch
        // is 6 semitones up at half the length.
        const float step = 2 * Pi * Hertz(note + layer.Glide * time / layer.Length) / sampleRate;
        const float level = Envelope(layer, time);
        samples[i] += layer.Gain * level * oscillator.Next(step, level);
    }
}

void Normalize(std::span<float> samples, float peak) {
    // Starts above 0 so that a silent clip is not divided by 0.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

void SoundLayer::Describe(JsonFields& fields) {
    fields.Named("Timbre, Notes, Start, Step, Length, Attack, Glide, Gain", Timbre, Notes, Start, Step, Length, Attack,
                 Glide, Gain);
    // The test for emptiness must come first, as `std::ranges::max` is undefined for an empty
    // range.
    fields.Check("Notes", !Notes.empty() && std::ranges::max(Notes) <= HighestNote, "notes up to 108")
        .Check("Start", Start >= 0, "0 or more")
        .Check("Step", Step >= 0, "0 or more")
        .Check("Length", Length <= LongestNote, "at most 5 seconds")
        .Check("Attack", Attack > 0 && Attack < Length, "a time between 0 and the length");
}

void SoundRecipe::Describe(JsonFields& fields) {
    fields("Peak", Peak).Required("Layers", Layers);
    fields.Check("Peak", Peak > 0 && Peak <= LoudestPeak, "a level above 0, up to 0.6");
}

std::vector<float> SoundRecipe::Synthesize(int sampleRate) const {
    const auto rate = static_cast<float>(sampleRate);
    std::vector<float> samples;
    for (const SoundLayer& layer : Layers) {
        const auto count = static_cast<size_t>(layer.Length * rate);
        float start = layer.Start;
        for (const float note : layer.Notes) {
            const auto first = static_cast<size_t>(start * rate);
            // Only ever grows the clip, with zeros, so notes may overlap or start together. At
            // 44100 Hz, two notes of 0.1 s that start 0.05 s apart need 2205 + 4410 = 6615
            // samples.
            samples.resize(std::max(samples.size(), first + count));
            // The span is made anew for each note, since resizing may have moved the samples.
            AddNote(layer, note, rate, std::span(samples).subspan(first, count));
            start += layer.Step;
        }
    }
    Normalize(samples, Peak);
    return samples;
}

}  // namespace Halvex
