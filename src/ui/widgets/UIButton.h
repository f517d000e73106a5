#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Button;
class Text;

struct UIButtonFields {
    Ref<Text> _buttonText;
    Ref<Button> _button;
};

/// A button and its label, for lists that fill them in from code.
class UIButton : public Wired<UIButtonFields> {
public:
    enum class Color { Grey, Green, Red, Orange };

    Text& ButtonText() const { return *_buttonText; }
    Halvex::Button& Button() const { return *_button; }
};

}  // namespace Halvex
