#pragma once

#include <vector>

namespace Halvex {

class JsonFields;

enum class Timbre { Sine, Wood, Bell, Reed, Noise };

/// A run of notes on one instrument. Times are in seconds.
struct SoundLayer {
    Halvex::Timbre Timbre = Timbre::Sine;
    /// In semitones, 60 being middle C. For noise, the middle of its band.
    std::vector<float> Notes;
    float Start = 0;
    /// From the start of one note to the start of the next.
    float Step = 0;
    /// Of each note, which rises for `Attack` and dies away for the rest.
    float Length = 0.1f;
    float Attack = 0.004f;
    /// The semitones that each note slides by over its length.
    float Glide = 0;
    float Gain = 1;

    void Describe(JsonFields& fields);
};

/// How to make one sound group's clip.
struct SoundRecipe {
    /// The level of the clip's loudest sample.
    float Peak = 0.3f;
    std::vector<SoundLayer> Layers;

    void Describe(JsonFields& fields);
    std::vector<float> Synthesize(int sampleRate) const;
};

}  // namespace Halvex
