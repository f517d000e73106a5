/*
 * Puts haptics behind one saved switch. The four strengths differ only in the kind they hand to
 * Play, which drops the request while the switch is off. EnableVibration changes the flag and the
 * stored record together, and OnStart reads the record back.
 */
#include "gameplay/presentation/VibrationController.h"

#include "core/Service.h"
#include "core/settings/DataStore.h"
#include "engine/device/Haptics.h"

namespace Halvex {
namespace {

constexpr std::string_view VibrationRecord = "vibration";

}  // namespace

void VibrationController::EnableVibration(bool enabled) {
    _vibration = enabled;
    Service<DataStore>::Get()->SetBool(VibrationRecord, enabled);
}

void VibrationController::LargeVibration() const {
    Play(HapticKind::HeavyImpact);
}

void VibrationController::MediumVibration() const {
    Play(HapticKind::MediumImpact);
}

void VibrationController::SmallVibration() const {
    Play(HapticKind::LightImpact);
}

void VibrationController::ButtonVibration() const {
    Play(HapticKind::Selection);
}

void VibrationController::OnCreate() {
    Service<VibrationController>::Register(this);
}

// Until this or EnableVibration runs, the switch is off and requests play nothing.
void VibrationController::OnStart() {
    _vibration = Service<DataStore>::Get()->GetBool(VibrationRecord);
}

void VibrationController::OnDestroy() {
    Service<VibrationController>::Unregister(this, true);
}

void VibrationController::Play(HapticKind kind) const {
    if (_vibration) Haptics::Get().Play(kind);
}

}  // namespace Halvex
