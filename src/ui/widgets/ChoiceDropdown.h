#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/DropdownButtons.h"

namespace Halvex {

struct ChoiceDropdownFields {
    /// Shows the choice.
    Ref<Text> _label;
    std::vector<std::string> _choiceTerms;
};

/// Holds one choice out of a list that drops down.
class ChoiceDropdown : public Wired<ChoiceDropdownFields, DropdownButton> {
public:
    size_t Value() const { return _value; }

    void Choose(size_t index) {
        _label->SetTerm(_choiceTerms.at(index));
        if (std::exchange(_value, index) != index) OnChanged.Raise();
    }

    Event<> OnChanged;

private:
    size_t _value = 0;
};

}  // namespace Halvex
