/*
 * Lays out and paints one text lazily: the setters only mark it stale, and measuring or painting
 * brings it up to date. `Measure` sets the text unwrapped and keeps its width and line count, then
 * `FitRectangle` shrinks, wraps or shortens it for the rectangle at hand. Both write into the one
 * `_type`, so a step that overwrites it for another purpose must also reset `_fittedTo`, or
 * painting would use type that was set for something else.
 */
#include "engine/widgets/Text.h"

#include "base/Text.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/text/Lettering.h"
#include "engine/widgets/text/Typesetter.h"

namespace Halvex {
namespace {

constexpr float SmallestShrink = 0.5f;
constexpr float ShrinkStep = 0.92f;
/// In canvas units: a rectangle that was sized for a text must hold it despite rounding.
constexpr float Tolerance = 0.5f;
constexpr Vec2 Unknown{-1, -1};

}  // namespace

const std::string& Text::Value() const {
    FollowLanguage();
    return _value;
}

void Text::SetText(std::string_view text) {
    _term.clear();
    if (text == _value) return;
    _value = text;
    Invalidate();
}

void Text::SetNumber(int64_t number) {
    const fmt::format_int digits(number);
    SetText({digits.data(), digits.size()});
}

void Text::SetTerm(std::string_view term) {
    if (term.empty()) return SetText({});
    _term = term;
    // No version is negative, so the next `FollowLanguage` is sure to translate the term.
    _languageVersion = -1;
    Invalidate();
}

TextStyle& Text::ChangeStyle() {
    Invalidate();
    return _style;
}

float Text::PreferredWidth() {
    Measure();
    return _value.empty() ? 0 : _unwrappedWidth * _style.Size;
}

float Text::PreferredHeight(float width) {
    const float lineHeight = SetType::LineHeight * _style.Size;
    const bool fitsUnwrapped = PreferredWidth() <= width + Tolerance;
    if (!_style.Wraps || fitsUnwrapped) return _unwrappedLines * lineHeight;
    if (_heightForWidth.x != width) {
        const TypeOptions options{.Width = (width + Tolerance) / _style.Size, .BreaksWords = true};
        Widgets::Get().Fonts().Set(_value, options, _type);
        _heightForWidth = {width, _type.Lines * lineHeight};
        // `_type` now holds the lines for this width, not for the rectangle, so the next
        // `FitRectangle` has to set it again.
        _fittedTo = Unknown;
    }
    return _heightForWidth.y;
}

bool Text::Overflows() {
    FitRectangle();
    const Vec2 excess = Extent() - Rectangle().Size();
    // `FitRectangle` already lets a text exceed by one tolerance, so only an excess beyond two of
    // them, 1 unit, counts.
    return _style.Overflow != TextOverflow::Spill && std::max(excess.x, excess.y) > 2 * Tolerance;
}

Vec2 Text::EndPoint() {
    FitRectangle();
    // Y points up from the text's top: with three lines the factor is -2.5, the middle of the
    // third.
    return TopLeft() + Vec2(_type.LastLineEnd, (0.5f - _type.Lines) * SetType::LineHeight) * _shownSize;
}

void Text::Paint(Painter& painter) {
    if (Value().empty() || _style.Tint.A <= 0) return;
    // A text that spills can show where its rectangle does not, as at the end of a field that was slid to its caret.
    if (!painter.Shows(Rectangle().Area()) && !painter.Shows(InkArea())) return;
    FitRectangle();
    PaintLettering(painter, _type, TopLeft(), _shownSize, _style);
}

void Text::FollowLanguage() const {
    const int version = Widgets::Get().LanguageVersion();
    if (std::exchange(_languageVersion, version) == version) return;
    if (!_term.empty()) _value = Translate(_term);
    // Even without a term, since the typesetter is told of the new language too and may set the
    // same characters differently.
    _measured = false;
}

void Text::Invalidate() {
    _measured = false;
    Rectangle().InvalidateLayout();
}

void Text::Measure() {
    // Has to come first, as a change of language clears `_measured`.
    FollowLanguage();
    if (std::exchange(_measured, true)) return;
    Widgets::Get().Fonts().Set(_value, {.Alignment = _style.Alignment.x}, _type);
    _unwrappedWidth = _type.Width;
    _unwrappedLines = _type.Lines;
    _heightForWidth = _fittedTo = Unknown;
}

void Text::FitRectangle() {
    Measure();
    // At least the tolerance on both axes, so it can never equal `Unknown`.
    const Vec2 room = glm::max(Rectangle().Size(), 0.0f) + Tolerance;
    if (std::exchange(_fittedTo, room) == room) return;
    _shownSize = _style.Size;

    if (_style.Overflow == TextOverflow::Ellipsis) {
        const int lines = _style.Wraps ? static_cast<int>(room.y / (SetType::LineHeight * _shownSize)) : 1;
        const TypeOptions options{room.x / _shownSize, _style.Alignment.x, true, std::max(lines, 1)};
        Widgets::Get().Fonts().Set(_value, options, _type);
    } else if (_style.Wraps) {
        FitWrapped(room);
    } else if (_style.Overflow == TextOverflow::Shrink) {
        // The unwrapped type is kept and only scaled: room for 0.8 of the width shows size 44 at
        // 35.2.
        const Vec2 fit = room / glm::max(Extent(), Tolerance);
        _shownSize *= std::clamp(std::min(fit.x, fit.y), SmallestShrink, 1.0f);
    }
}

/// Smaller type is better than a word broken in two, so that is the last resort, unless the style says otherwise.
void Text::FitWrapped(Vec2 room) {
    // With Shrink, size 44 goes 44, 40.48, 37.24 and so on, and `max` lands it exactly on 22,
    // which ends the loop. Otherwise the first pass is already the last resort.
    const float smallest = _style.Size * (_style.Overflow == TextOverflow::Shrink ? SmallestShrink : 1);
    while (true) {
        const bool lastResort = _shownSize <= smallest;
        const TypeOptions options{room.x / _shownSize, _style.Alignment.x, _style.BreaksWords || lastResort};
        Widgets::Get().Fonts().Set(_value, options, _type);
        if (lastResort || (Extent().x <= room.x && Extent().y <= room.y)) return;
        _shownSize = std::max(_shownSize * ShrinkStep, smallest);
    }
}

Vec2 Text::Extent() const {
    return Vec2(_type.Width, _type.Lines * SetType::LineHeight) * _shownSize;
}

Rect Text::InkArea() {
    FitRectangle();
    const Vec2 topLeft = TopLeft();
    return {topLeft - Vec2(0, Extent().y), topLeft + Vec2(Extent().x, 0)};
}

Vec2 Text::TopLeft() const {
    const Rect area = Rectangle().Area();
    return area.Min + (area.Size() - Extent()) * _style.Alignment + Vec2(0, Extent().y);
}

}  // namespace Halvex
