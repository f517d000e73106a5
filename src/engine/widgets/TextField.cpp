/*
 * Edits a single string at its end: keystrokes, deletion and callers all go through `SetText`,
 * which repairs, cuts and compares the value before `ShowValue` passes it to the text, placeholder
 * and caret. One field at a time has the focus, recorded in `Widgets`, and `OnLaidOut` slides the
 * text so that the caret stays in view.
 */
#include "engine/widgets/TextField.h"

#include "base/Text.h"
#include "engine/device/Clock.h"
#include "engine/device/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widgets.h"

namespace Halvex {
namespace {

constexpr float BlinkPeriod = 1;
constexpr char32_t MaskCharacter = U'•';

}  // namespace

void TextField::SetText(std::string_view text) {
    std::string value = ValidUtf8(text);
    if (_characterLimit > 0) value = Utf16Prefix(value, _characterLimit);
    if (value == _value) return;
    _value = value;
    ShowValue();
    // Raises the local copy, since a listener may call `SetText` and change `_value` meanwhile.
    OnChanged.Raise(value);
}

std::string TextField::ShownValue() const {
    return _masked ? EncodeUtf8(std::u32string(DecodeUtf8(_value).size(), MaskCharacter)) : _value;
}

void TextField::Focus() {
    if (_focused || !IsRunning()) return;
    // Before this field is entered, as `Unfocus` clears `FocusedField` and the input's text focus.
    if (const Ref<TextField> other = Widgets::Get().FocusedField) other->Unfocus();
    Widgets::Get().FocusedField = this;
    _focused = true;
    Input::Get().SetTextFocus(true);
    ShowValue();
    OnSelected.Raise();
}

void TextField::Unfocus() {
    if (!std::exchange(_focused, false)) return;
    Widgets::Get().FocusedField = nullptr;
    Input::Get().SetTextFocus(false);
    ShowValue();
    OnDeselected.Raise();
}

void TextField::OnLaidOut() {
    AnchoredRect& text = _text->Rectangle();
    AnchoredRect& caret = _caret->Rectangle();
    const Vec2 end = _text->EndPoint();
    caret.Object().SetLocalPosition({end + Vec2(caret.Size().x / 2, 0), 0});

    const Vec2 beyondRight{end.x + caret.Size().x - text.Area().Max.x, 0};
    const Vec2 belowBottom{0, text.Area().Min.y - (end.y - caret.Size().y / 2)};
    // Set outright, not added to the last shift: an end at 110 with a caret 4 wide and an edge at
    // 100 gives 14 to the left.
    text.SetAnchoredPosition(glm::max(belowBottom, 0.0f) - glm::max(beyondRight, 0.0f));
}

void TextField::OnUpdate() {
    if (!_focused) return;
    _caret->SetAlpha(std::fmod(Clock::Time() - _lastEditTime, BlinkPeriod) < BlinkPeriod / 2 ? 1 : 0);

    for (const Keystroke& keystroke : Input::Get().Typed()) {
        // A listener may have taken the focus, or Return just did; the rest of the keystrokes is
        // dropped.
        if (!_focused) return;
        if (const auto* typed = std::get_if<std::string>(&keystroke)) {
            Type(*typed);
            continue;
        }
        const Key key = std::get<Key>(keystroke);
        if (key == Key::Backspace) DeleteLastCharacter();
        if (key == Key::Return) OnSubmitted.Raise(std::string(_value));
        if (key == Key::Return || key == Key::Escape) Unfocus();
    }
}

void TextField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(typed);
    // Before the erasing, which would drop the line break: "a\nb" becomes "a b".
    std::ranges::replace(characters, U'\n', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    SetText(_value + EncodeUtf8(characters));
}

void TextField::DeleteLastCharacter() {
    std::u32string characters = DecodeUtf8(_value);
    if (!characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters));
}

void TextField::ShowValue() {
    // Restarts the blink, so the caret is visible for half a second after an edit.
    _lastEditTime = Clock::Time();
    _text->SetText(ShownValue());
    _placeholder->SetEnabled(_value.empty());
    _caret->SetEnabled(_focused);
}

}  // namespace Halvex
