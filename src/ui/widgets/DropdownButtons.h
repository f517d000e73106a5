#pragma once

#include <string>
#include <vector>

#include "base/Action.h"
#include "ui/widgets/UIButton.h"

namespace Halvex {

struct UIDropdownButtonFields {
    Ref<SceneObject> _dropdownContainer;
    std::vector<Ref<UIButton>> _dropdownButtons;
};

/// Opens a short list of actions, made of a fixed set of buttons. The next tap anywhere closes it.
class UIDropdownButton : public Wired<UIDropdownButtonFields> {
public:
    /// Empties the list.
    void Init();
    /// The buttons keep the colour that they were built with.
    void ShowButton(const std::string& buttonText, UIButton::Color color, Action<> onPressed);
    void OnPressed();

private:
    void OnDisable() override;

    size_t _buttonsUsed = 0;
};

struct DropdownButtonFields {
    Ref<SceneObject> _dropdownContainer;
};

/// Opens a list that the scene has filled. The next tap anywhere closes it.
class DropdownButton : public Wired<DropdownButtonFields> {
public:
    void OnPressed();

private:
    void OnDisable() override;
};

}  // namespace Halvex
