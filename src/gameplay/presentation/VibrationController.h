#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

enum class HapticKind;

/// The player's haptics switch, and the four strengths that play while it is on.
class VibrationController : public Component {
public:
    bool Vibration() const { return _vibration; }
    void EnableVibration(bool enabled);

    void LargeVibration() const;
    void MediumVibration() const;
    void SmallVibration() const;
    void ButtonVibration() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Play(HapticKind kind) const;

    bool _vibration = false;
};

}  // namespace Halvex
