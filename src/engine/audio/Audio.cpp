/*
 * Turns requests for sound groups into mixer voices, at once or after a delay. `Play` checks the
 * name, so `Start` can rely on finding a recipe. `Update` has to run regularly, for it counts the
 * delays down and lets the mixer adjust its gain.
 */
#include "engine/audio/Audio.h"

#include "base/DataFiles.h"
#include "base/Files.h"
#include "base/Math.h"
#include "engine/audio/Mixer.h"

namespace Halvex {

Audio::Audio(std::unique_ptr<Mixer> mixer)
    : _mixer(std::move(mixer)), _recipes(LoadDataFiles<SoundRecipe>(AssetPath("sounds"))) {}

// Defined here because destroying the `unique_ptr` needs the complete `Mixer`, which the header
// only declares.
Audio::~Audio() = default;

void Audio::Play(std::string_view group, float pitch, float delay) {
    if (!_recipes.contains(group)) {
        Log::Error("There is no sound group \"{}\"", group);
        return;
    }
    if (_listenerVolume == 0) return;

    const Cue cue{std::string(group), pitch, delay};
    if (delay > 0) {
        _delayed.push_back(cue);
    } else {
        Start(cue);
    }
    // Raised at the time of the request, even if the sound itself is still delayed or there is no
    // mixer.
    OnPlayed.Raise(cue.Group);
}

void Audio::Stop(std::string_view group) {
    std::erase_if(_delayed, [group](const Cue& cue) { return cue.Group == group; });
    if (_mixer) _mixer->Stop(group);
}

void Audio::SetListenerVolume(float volume) {
    _listenerVolume = Clamp01(volume);
    if (_mixer) _mixer->SetVolume(_listenerVolume);
}

std::vector<std::string> Audio::Groups() const {
    std::vector<std::string> groups;
    for (const auto& [group, recipe] : _recipes) groups.push_back(group);
    return groups;
}

void Audio::Update(float seconds) {
    for (Cue& cue : _delayed) {
        cue.Delay -= seconds;
        if (cue.Delay <= 0) Start(cue);
    }
    // Uses the same test as the loop above, so exactly the cues that were just started are
    // dropped.
    std::erase_if(_delayed, [](const Cue& cue) { return cue.Delay <= 0; });
    if (_mixer) _mixer->Balance();
}

void Audio::Start(const Cue& cue) {
    if (!_mixer) return;
    // A clip is synthesized when its group first sounds, and the mixer keeps it for later plays.
    if (!_mixer->HasClip(cue.Group)) _mixer->AddClip(cue.Group, _recipes.at(cue.Group).Synthesize(Mixer::SampleRate));
    _mixer->Play(cue.Group, cue.Pitch);
}

void PlaySound(std::string_view group, float pitch, float delay) {
    Audio::Get().Play(group, pitch, delay);
}

}  // namespace Halvex
