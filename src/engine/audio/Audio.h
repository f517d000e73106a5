#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/System.h"
#include "engine/audio/SoundRecipe.h"

namespace Halvex {

class Mixer;

/// Plays the sound groups of assets/sounds by name. Without a sound device it is silent and otherwise the same.
class Audio : public System<Audio> {
public:
    /// Takes null for no sound device.
    explicit Audio(std::unique_ptr<Mixer> mixer);
    ~Audio();

    /// Raised with the group's name when it is asked for, unless the listener's volume is 0.
    Event<const std::string&> OnPlayed;

    /// A pitch of 2 is an octave up; the delay is in seconds. An unknown group is logged.
    void Play(std::string_view group, float pitch = 1, float delay = 0);
    /// Ends every voice of the group, also those that wait for their delay.
    void Stop(std::string_view group);

    /// From 0 to 1, over everything that plays.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);

    std::vector<std::string> Groups() const;

    void Update(float seconds);

private:
    struct Cue {
        std::string Group;
        float Pitch;
        float Delay;
    };

    void Start(const Cue& cue);

    std::unique_ptr<Mixer> _mixer;
    std::map<std::string, SoundRecipe, std::less<>> _recipes;
    std::vector<Cue> _delayed;
    float _listenerVolume = 1;
};

/// Short for `Audio::Get().Play`.
void PlaySound(std::string_view group, float pitch = 1, float delay = 0);

}  // namespace Halvex
