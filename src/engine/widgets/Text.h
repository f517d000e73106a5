#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/SetType.h"

namespace Halvex {

/// What becomes of a text that is too large for its rectangle.
enum class TextOverflow { Shrink, Ellipsis, Spill };

struct TextStyle {
    float Size = 44;
    Color Tint = Colors::White;
    Vec2 Alignment = Align::Center;
    bool Wraps = false;
    /// Of a wrapped text: a word too long for a line is broken at any character, rather than the type made smaller.
    bool BreaksWords = false;
    TextOverflow Overflow = TextOverflow::Shrink;

    /// As shares of the size; an outline can be up to 0.14 wide. The shadow is the outline again, dropped.
    float OutlineWidth = 0;
    float ShadowDrop = 0;
    Color OutlineColor = Colors::Black;
};

/// Draws plain text in the game's typeface, in any script. Nothing is laid out until it is shown or measured.
class Text final : public Widget {
public:
    explicit Text(TextStyle style = {}) : _style(style) {}

    const std::string& Value() const;
    void SetText(std::string_view text);
    void SetNumber(int64_t number);
    /// Shows the term's translation, and follows the language until another text is set.
    void SetTerm(std::string_view term);
    const std::string& Term() const { return _term; }

    const TextStyle& Style() const { return _style; }
    TextStyle& ChangeStyle();
    Color Tint() const { return _style.Tint; }
    void SetTint(Color tint) { _style.Tint = tint; }
    float Alpha() const { return _style.Tint.A; }
    void SetAlpha(float alpha) { _style.Tint.A = alpha; }

    /// At its full size, whatever its rectangle.
    float PreferredWidth();
    float PreferredHeight(float width);
    /// True when it sticks out of its rectangle, even shrunk.
    bool Overflows();
    /// The middle of the last line's right end, in the object's space.
    Vec2 EndPoint();

    float ContentWidth() override { return PreferredWidth(); }
    float ContentHeight(float width) override { return PreferredHeight(width); }
    void Paint(Painter& painter) override;

private:
    void FollowLanguage() const;
    void Invalidate();
    void Measure();
    void FitRectangle();
    void FitWrapped(Vec2 room);
    Vec2 Extent() const;
    /// Where the lines are set, which a text that spills can have partly outside its rectangle.
    Rect InkArea();
    Vec2 TopLeft() const;

    TextStyle _style;
    std::string _term;
    mutable std::string _value;
    mutable int _languageVersion = -1;
    mutable bool _measured = false;

    SetType _type;
    float _unwrappedWidth = 0;
    int _unwrappedLines = 1;
    /// The last answer of `PreferredHeight`, as (width, height).
    Vec2 _heightForWidth;
    /// The rectangle that `_type` and `_shownSize` were made for.
    Vec2 _fittedTo;
    float _shownSize = 0;
};

}  // namespace Halvex
