#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Halvex {

/// The player's sound switch.
class SoundController : public Component {
public:
    /// Stores the text as it is. "false" in any letter case is off, and anything else is on, at full volume.
    void ToggleSound(std::string_view soundOn);
    bool Muted() const { return _muted; }

    void PlayClip(std::string_view clip) const;
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnCreate() override;
    void OnDestroy() override;

    float _volume = 1;
    bool _muted = false;
};

}  // namespace Halvex
