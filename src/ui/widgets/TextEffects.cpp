/*
 * Sets alpha, scale or width afresh each frame, keeping nothing between frames.
 */
#include "ui/widgets/TextEffects.h"

#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void TextFlash::OnUpdate() {
    const Ref<Text> text = Object().Get<Text>();
    // The sine's -1 to 1 becomes 0 to 1, so alpha runs from _minAlpha to 1.
    text->SetAlpha(Lerp(_minAlpha, 1.0f, 0.5f * std::sin(Clock::Time() * _speed) + 0.5f));
}

void TextScaleWave::OnUpdate() {
    Object().SetLocalScale(1 + std::sin(Clock::Time() * _speed) * _amount);
}

void WidthFromText::OnUpdate() {
    const Ref<Text> text = Object().Get<Text>();
    text->Rectangle().SetWidth(text->PreferredWidth());
}

}  // namespace Halvex
