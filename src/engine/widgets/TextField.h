#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/widgets/Control.h"

namespace Halvex {

class Image;
class Text;

struct TextFieldFields {
    /// Fills a masked box, in which it is moved so that its end stays in view.
    Ref<Text> _text;
    Ref<Text> _placeholder;
    /// A child of the text.
    Ref<Image> _caret;
    /// In UTF-16 code units; 0 for none.
    int _characterLimit = 0;
    /// Shows a • for each character in place of the text, as for a code that others should not read over a shoulder.
    bool _masked = false;
};

/// Takes typed text while it has the focus, which a tap gives it, and Return, Escape or a touch elsewhere takes away.
class TextField final : public Wired<TextFieldFields, Control> {
public:
    const std::string& Value() const { return _value; }
    /// What the field shows of its value.
    std::string ShownValue() const;
    /// Cut to the limit. A change raises `OnChanged`, as typing does.
    void SetText(std::string_view text);
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    Text& Placeholder() const { return *_placeholder; }

    void Focus();
    void Unfocus();

    void OnTap() override { Focus(); }
    void OnLaidOut() override;

    Event<const std::string&> OnChanged;
    /// Return was pressed.
    Event<const std::string&> OnSubmitted;
    Event<> OnSelected;
    Event<> OnDeselected;

private:
    void OnCreate() override { ShowValue(); }
    void OnDisable() override { Unfocus(); }
    void OnUpdate() override;

    void Type(std::string_view typed);
    void DeleteLastCharacter();
    void ShowValue();

    std::string _value;
    bool _focused = false;
    float _lastEditTime = 0;
};

}  // namespace Halvex
