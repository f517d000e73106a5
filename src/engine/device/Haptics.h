#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "engine/System.h"

struct _SDL_Haptic;

namespace Halvex {

enum class HapticKind { Selection, LightImpact, MediumImpact, HeavyImpact };
HALVEX_ENUM_NAMES(HapticKind, Selection, LightImpact, MediumImpact, HeavyImpact)

/// Short pulses of the device's rumble motor, where it has one.
class Haptics : public System<Haptics> {
public:
    explicit Haptics(bool headless);
    ~Haptics();

    Event<HapticKind> OnPlayed;

    void Play(HapticKind kind);

private:
    _SDL_Haptic* _motor = nullptr;
};

}  // namespace Halvex
