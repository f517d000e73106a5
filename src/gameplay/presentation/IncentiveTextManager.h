#pragma once

#include <string>
#include <vector>

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class IncentiveText;

/// Words of praise, from mild to wild. Each list needs at least one.
struct IncentiveTexts {
    std::vector<std::string> Texts1;
    std::vector<std::string> Texts2;
    std::vector<std::string> Texts3;
    std::string FeverMode;
};

struct IncentiveTextManagerFields {
    Ref<IncentiveText> _incentive;
    Ref<IncentiveText> _textIncentive;
    Ref<IncentiveText> _feverIncentive;
    Ref<IncentiveText> _comboIncentive;
    Ref<IncentiveText> _killIncentive;
    Asset<IncentiveTexts> _incentiveTexts;
    /// The largest tilt, either way.
    float kRandomRotationMax = 5;
};

/// Bounces praise onto the screen and fades it out. New praise cuts the last one short.
class IncentiveTextManager : public Wired<IncentiveTextManagerFields> {
public:
    void ShowIncentive();
    void ShowTextIncentive(const std::string& lowerText);
    void ShowTextIncentiveCombo(int combo);
    void ShowFeverIncentiveCombo(const std::string& lowerText);
    void ShowFeverIncentiveCombo(int combo);
    void ShowComboIncentive(int combo);
    void ShowKillIncentive(int points);

private:
    void ShowIncentive(IncentiveText& widget, const std::string& upper, const std::string& lower, float scale = 1);
    std::string Praise(int points) const;
};

}  // namespace Halvex
