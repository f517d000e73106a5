/*
 * Plays clips through a fixed pool of OpenAL sources, to the speakers or into memory. OpenAL calls
 * act on the current context, so an `Output` must exist before the sources are made and outlive
 * them. Starting a voice moves it to the back of the pool, which keeps the pool in order of age.
 * The gain shared by the voices follows from the peaks of those that are playing.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"

namespace Halvex {
namespace {

constexpr size_t VoiceCount = 32;
constexpr float Ceiling = 0.9f;
constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 8;

bool IsPlaying(ALuint source) {
    // Preset so that a query that fails reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

/// A device with its context made current.
struct Mixer::Output {
    ALCdevice* Device;
    ALCcontext* Context = nullptr;

    Output(ALCdevice* device, const ALCint* attributes) : Device(device) {
        if (Device) Context = alcCreateContext(Device, attributes);
        if (Context) alcMakeContextCurrent(Context);
    }

    ~Output() {
        if (Context) {
            // A context should not be current while it is destroyed, and the device can close only
            // after its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) alcCloseDevice(Device);
    }
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    auto output = std::make_unique<Output>(alcOpenDevice(nullptr), nullptr);
    if (output->Context) return std::unique_ptr<Mixer>(new Mixer(std::move(output)));

    Log::Info("There is no sound device: the game will be silent");
    return nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
    return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), format)));
}

Mixer::Mixer(std::unique_ptr<Output> output) : _output(std::move(output)), _voices(VoiceCount) {
    for (Voice& voice : _voices) alGenSources(1, &voice.Source);
}

Mixer::~Mixer() {
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds.
    // `_output` is a member and so is destroyed after this body, which leaves the context alive
    // for these calls.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.Source);
    for (const auto& [name, clip] : _clips) alDeleteBuffers(1, &clip.Buffer);
}

void Mixer::AddClip(const std::string& name, std::span<const float> samples) {
    Clip& clip = _clips[name];
    for (const float sample : samples) clip.Peak = std::max(clip.Peak, std::abs(sample));
    alGenBuffers(1, &clip.Buffer);
    alBufferData(clip.Buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 SampleRate);
}

void Mixer::Play(const std::string& clip, float pitch) {
    auto chosen = std::ranges::find_if_not(_voices, IsPlaying, &Voice::Source);
    // The front voice is the one that started longest ago. With A, B, C all busy, A is taken and
    // the order becomes B, C, A.
    if (chosen == _voices.end()) chosen = _voices.begin();
    std::rotate(chosen, chosen + 1, _voices.end());

    Voice& voice = _voices.back();
    voice.ClipName = clip;
    // OpenAL does not let a source change its buffer while it plays.
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(_clips.at(clip).Buffer));
    alSourcef(voice.Source, AL_PITCH, std::clamp(pitch, LowestPitch, HighestPitch));
    alSourcePlay(voice.Source);
    // Comes after the start, so that the new voice's peak is counted.
    Balance();
}

void Mixer::Stop(std::string_view clip) {
    for (const Voice& voice : _voices) {
        if (voice.ClipName == clip) alSourceStop(voice.Source);
    }
}

void Mixer::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void Mixer::Balance() {
    float peaks = 0;
    for (const Voice& voice : _voices) {
        if (IsPlaying(voice.Source)) peaks += _clips.at(voice.ClipName).Peak;
    }
    // Three voices that peak at 0.6 add up to 1.8 and get a gain of 0.9 / 1.8 = 0.5. Sums up to
    // 0.9 give exactly 1, so quiet moments are not amplified.
    const float gain = Ceiling / std::max(peaks, Ceiling);
    if (std::exchange(_gain, gain) == gain) return;
    for (const Voice& voice : _voices) alSourcef(voice.Source, AL_GAIN, gain);
}

std::vector<float> Mixer::Record(float seconds) {
    // The loopback format is mono, so one float is one frame: half a second takes 22050.
    std::vector<float> samples(static_cast<size_t>(seconds * SampleRate));
    alcRenderSamplesSOFT(_output->Device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace Halvex
