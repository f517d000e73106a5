#pragma once

#include <string>

#include "ui/framework/Popup.h"

namespace Halvex {

class Button;
class Text;
class TextField;

struct ChangeNameViewModelFields {
    Ref<TextField> _nameInput;
    Ref<Text> _titleText;
    Ref<Text> _bodyText;
    Ref<Button> _confirmButton;
    Ref<Text> _confirmButtonText;
};

/// Lets the player choose a new display name.
class ChangeNameViewModel : public Wired<ChangeNameViewModelFields, Popup> {
public:
    void Show();

    void InputCheck();
    void ConfirmName() { ValidateName(_name); }
    /// Renames the player, or tells them which rule the name breaks.
    void ValidateName(std::string name);

private:
    void OnEnable() override;

    /// The term of the first rule that the name breaks; empty when it keeps them all.
    std::string_view BrokenRule(const std::string& name) const;
    void OnRenamed(const std::string& name);

    std::string _name;
    bool _isAlphanumeric = false;
};

}  // namespace Halvex
