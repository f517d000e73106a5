#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// The voice of one object, silent while it is switched off. A clip is the name of a sound group.
class AudioSource : public Component {
public:
    void PlayOnce(std::string_view clip) const {
        if (IsRunning()) PlaySound(clip);
    }
};

}  // namespace Halvex
