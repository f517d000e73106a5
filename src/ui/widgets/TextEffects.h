#pragma once

#include "engine/scene/Component.h"

// Each works on the text of its own object.
namespace Halvex {

struct TextFlashFields {
    float _speed = 1;
    float _minAlpha = 0.3f;
};

/// Lets a text fade in and out.
class TextFlash : public Wired<TextFlashFields> {
private:
    void OnUpdate() override;
};

struct TextScaleWaveFields {
    float _speed = 1;
    float _amount = 0.3f;
};

/// Lets a text swell and shrink.
class TextScaleWave : public Wired<TextScaleWaveFields> {
private:
    void OnUpdate() override;
};

/// Keeps a rectangle as wide as its text.
class WidthFromText : public Component {
private:
    void OnUpdate() override;
};

}  // namespace Halvex
