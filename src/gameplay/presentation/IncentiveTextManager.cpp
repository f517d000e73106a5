/*
 * Puts one piece of praise on screen at a time. Each public call picks a widget, its two lines and
 * a scale, and passes them to the private ShowIncentive. That blanks the five widgets, kills the
 * running tweens and starts a bounce, whose completion starts the fade. The widgets share two
 * tween ids, so a new call can stop the last one without knowing which widget it used.
 */
#include "gameplay/presentation/IncentiveTextManager.h"

#include "base/Text.h"
#include "engine/Chance.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "gameplay/presentation/IncentiveText.h"

namespace Halvex {
namespace {

constexpr char BounceId[] = "IncentiveTextBounceIn";
constexpr char FadeId[] = "IncentiveTextFadeOut";
constexpr float BounceScale = 1.4f;
constexpr float BounceSeconds = 0.8f;
constexpr float FadeSeconds = 0.6f;

constexpr int PointsForTexts2 = 3;
constexpr int PointsForTexts3 = 5;

constexpr float LargestTextScale = 1.6f;
constexpr float LargestFeverScale = 1.4f;
constexpr float ComboScale = 1.5f;

// Grows with the combo from 1 up to the given limit. A combo of 2 gives 0.3 + 0.9 = 1.2, while 5
// gives 1.65, which is cut to 1.6 for text and 1.4 for fever.
float ScaleFor(int combo, float largest) {
    return std::clamp(0.15f * static_cast<float>(combo) + 0.9f, 1.0f, largest);
}

std::string Times(int combo) {
    return fmt::format("x{}", combo);
}

void FadeOut(IncentiveText& widget) {
    TweenValue(widget, 1.0f, 0.0f, FadeSeconds, [&widget](float alpha) { widget.SetAlpha(alpha); }).WithId(FadeId);
}

}  // namespace

void IncentiveTextManager::ShowIncentive() {
    ShowIncentive(*_incentive, Praise(0), {});
}

void IncentiveTextManager::ShowTextIncentive(const std::string& lowerText) {
    ShowIncentive(*_textIncentive, Praise(0), lowerText);
}

void IncentiveTextManager::ShowTextIncentiveCombo(int combo) {
    ShowIncentive(*_textIncentive, Times(combo), Praise(combo), ScaleFor(combo, LargestTextScale));
}

void IncentiveTextManager::ShowFeverIncentiveCombo(const std::string& lowerText) {
    ShowIncentive(*_feverIncentive, Praise(0), lowerText);
}

void IncentiveTextManager::ShowFeverIncentiveCombo(int combo) {
    ShowIncentive(*_feverIncentive, Times(combo), "FEVER!", ScaleFor(combo, LargestFeverScale));
}

void IncentiveTextManager::ShowComboIncentive(int combo) {
    ShowIncentive(*_comboIncentive, Times(combo), "Combo!!!", ComboScale);
}

void IncentiveTextManager::ShowKillIncentive(int points) {
    ShowIncentive(*_killIncentive, fmt::format("x {0}", points), Praise(points));
}

void IncentiveTextManager::ShowIncentive(IncentiveText& widget, const std::string& upper, const std::string& lower,
                                         float scale) {
    // This has to come before Init, which sets the chosen widget back to full alpha. A widget that
    // has not been used yet ignores the call.
    for (const auto& each : {_incentive, _textIncentive, _feverIncentive, _comboIncentive, _killIncentive}) {
        each->SetAlpha(0);
    }
    KillTweensWithId(BounceId);
    KillTweensWithId(FadeId);

    widget.Init(lower, upper);
    SceneObject& object = widget.Object();
    object.SetLocalRotation(Euler(0, 0, Chance::ForEffects().Range(-kRandomRotationMax, kRandomRotationMax)));
    // Starts at 1.4 times the final scale and bounces down to it, so a combo at 1.5 begins at 2.1.
    object.SetLocalScale(BounceScale * scale);
    TweenScale(object, scale, BounceSeconds).WithEase(Ease::OutBounce).WithId(BounceId).OnComplete({&widget, [&widget] {
                                                                                                        FadeOut(widget);
                                                                                                    }});
}

// Draws a random word from the list for the points: up to 2 uses Texts1, 3 and 4 use Texts2, and 5
// or more uses Texts3. Callers without a count pass 0 for the mildest list.
std::string IncentiveTextManager::Praise(int points) const {
    const IncentiveTexts& texts = *_incentiveTexts;
    const auto& words = points < PointsForTexts2   ? texts.Texts1
                        : points < PointsForTexts3 ? texts.Texts2
                                                   : texts.Texts3;
    return ToUpper(words.at(Chance::ForEffects().Index(words.size()))) + "!";
}

}  // namespace Halvex
