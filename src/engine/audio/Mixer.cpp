#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "base/Log.h"

namespace Halvex {
namespace {

constexpr size_t VoiceCount = 32;
constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 8;

bool IsPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

/// A device with its context made current.
struct Mixer::Output {
    ALCdevice* Device;
    ALCcontext* Context = nullptr;

    Output(ALCdevice* device, std::vector<ALCint> attributes) : Device(device) {
        // The limiter keeps a pile of sounds from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (Device) Context = alcCreateContext(Device, attributes.data());
        if (Context) alcMakeContextCurrent(Context);
    }

    ~Output() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) alcCloseDevice(Device);
    }
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    auto output = std::make_unique<Output>(alcOpenDevice(nullptr), std::vector<ALCint>());
    if (output->Context) return std::unique_ptr<Mixer>(new Mixer(std::move(output)));

    Log::Info("There is no sound device: the game will be silent");
    return nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY, SampleRate};
    return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), format)));
}

Mixer::Mixer(std::unique_ptr<Output> output) : _output(std::move(output)), _voices(VoiceCount) {
    for (Voice& voice : _voices) alGenSources(1, &voice.Source);
}

Mixer::~Mixer() {
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.Source);
    for (const auto& [name, buffer] : _clips) alDeleteBuffers(1, &buffer);
}

void Mixer::AddClip(const std::string& name, std::span<const float> samples) {
    ALuint& buffer = _clips[name];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 SampleRate);
}

void Mixer::Play(const std::string& clip, float pitch) {
    auto chosen = std::ranges::find_if_not(_voices, IsPlaying, &Voice::Source);
    if (chosen == _voices.end()) chosen = _voices.begin();
    std::rotate(chosen, chosen + 1, _voices.end());

    Voice& voice = _voices.back();
    voice.Clip = clip;
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(_clips.at(clip)));
    alSourcef(voice.Source, AL_PITCH, std::clamp(pitch, LowestPitch, HighestPitch));
    alSourcePlay(voice.Source);
}

void Mixer::Stop(std::string_view clip) {
    for (const Voice& voice : _voices) {
        if (voice.Clip == clip) alSourceStop(voice.Source);
    }
}

void Mixer::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

std::vector<float> Mixer::Record(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * SampleRate));
    alcRenderSamplesSOFT(_output->Device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace Halvex
