#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex {

/// A sound device with a fixed number of voices, and the clips that it has been given.
class Mixer {
public:
    static constexpr int SampleRate = 44100;

    /// Null when the machine has no sound device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    /// A mixer that plays only into `Record`.
    static std::unique_ptr<Mixer> OpenLoopback();
    ~Mixer();

    bool HasClip(std::string_view name) const { return _clips.contains(name); }
    void AddClip(const std::string& name, std::span<const float> samples);

    /// With every voice busy, the one that started first gives way.
    void Play(const std::string& clip, float pitch);
    void Stop(std::string_view clip);
    void SetVolume(float volume);
    /// Turns the voices down just so far that they could not clip even if all their peaks met, and up again as they
    /// end.
    void Balance();

    /// The next stretch of a loopback mixer's output.
    std::vector<float> Record(float seconds);

private:
    struct Output;

    struct Clip {
        unsigned Buffer = 0;
        float Peak = 0;
    };

    struct Voice {
        unsigned Source = 0;
        std::string ClipName;
    };

    explicit Mixer(std::unique_ptr<Output> output);

    std::unique_ptr<Output> _output;
    std::map<std::string, Clip, std::less<>> _clips;
    /// In the order in which they last started.
    std::vector<Voice> _voices;
    float _gain = 1;
};

}  // namespace Halvex
