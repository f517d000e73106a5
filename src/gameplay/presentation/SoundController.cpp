/*
 * Keeps the sound switch in the preferences and applies it as the listener's volume. OnCreate
 * passes the stored text through ToggleSound, so starting up and switching take the same path.
 */
#include "gameplay/presentation/SoundController.h"

#include "base/Text.h"
#include "core/Service.h"
#include "engine/audio/Audio.h"
#include "engine/device/Preferences.h"

namespace Halvex {
namespace {

constexpr std::string_view SoundKey = "sound";

}  // namespace

void SoundController::ToggleSound(std::string_view soundOn) {
    _muted = EqualsIgnoringCase(Trim(soundOn), "false");
    Preferences::Get().SetString(SoundKey, soundOn);
    Audio::Get().SetListenerVolume(_muted ? 0 : 1);
}

void SoundController::PlayClip(std::string_view clip) const {
    if (!_muted) PlaySound(clip);
}

// While muted, the value is kept but the listener stays silent.
void SoundController::SetVolume(float volume) {
    _volume = volume;
    if (!_muted) Audio::Get().SetListenerVolume(volume);
}

void SoundController::OnCreate() {
    Service<SoundController>::Register(this);
    const std::string stored = Preferences::Get().GetString(SoundKey);
    // With nothing stored, sound starts on, and ToggleSound writes that default back.
    ToggleSound(stored.empty() ? "true" : stored);
}

void SoundController::OnDestroy() {
    Service<SoundController>::Unregister(this, true);
}

}  // namespace Halvex
