/*
 * Plays one fixed pulse per kind on the first haptic device, and raises the event for each request
 * even when no motor was opened.
 */
#include "engine/device/Haptics.h"

#include <SDL.h>

#include <array>

namespace Halvex {
namespace {

struct Pulse {
    float Strength;
    Uint32 Milliseconds;
};

/// In the order of `HapticKind`.
constexpr std::array<Pulse, 4> Pulses{{{0.2f, 10}, {0.35f, 20}, {0.6f, 40}, {1.0f, 80}}};

}  // namespace

Haptics::Haptics(bool headless) {
    // Headless is tested first, so such a game never starts SDL's haptics and `_motor` stays null.
    if (headless || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    _motor = SDL_HapticOpen(0);
    if (_motor) SDL_HapticRumbleInit(_motor);
}

Haptics::~Haptics() {
    if (_motor) SDL_HapticClose(_motor);
}

void Haptics::Play(HapticKind kind) {
    // MediumImpact has index 2, which gives strength 0.6 for 40 milliseconds.
    const Pulse& pulse = Pulses[static_cast<size_t>(kind)];
    if (_motor) SDL_HapticRumblePlay(_motor, pulse.Strength, pulse.Milliseconds);
    OnPlayed.Raise(kind);
}

}  // namespace Halvex
