#pragma once

#include "base/Color.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace Halvex {

/// How a picture meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };

struct ImageStyle {
    /// Half of the shorter side, or more, gives a pill or a disc.
    float CornerRadius = 0;
    /// How far the edge of a shape is blurred, for shadows and glows.
    float Softness = 0;
    /// Multiplies the tint more and more towards the bottom edge.
    Color Shade = Colors::White;
    ImageFit Fit = ImageFit::Contain;
    bool BlocksPointer = false;
    /// Fills the whole window, whatever its rectangle and the masks above it: for scrims and backdrops.
    bool CoversWindow = false;
};

/// Draws a sprite, or a plain rounded shape. An image that was made for a sprite is empty while it has none.
class Image final : public Widget {
public:
    explicit Image(Color tint, ImageStyle style = {}) : Style(style), _tint(tint), _isShape(true) {}
    explicit Image(Sprite sprite = {}, ImageStyle style = {}) : Style(style), _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.A; }
    void SetAlpha(float alpha) { _tint.A = alpha; }

    /// How much of it shows, from the left: held within 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    /// The part of the world's x and y in which nothing shows through it; empty unless it is a plain backdrop.
    Rect OpaqueBounds(const Cascade& cascade) const;

    void Affect(Cascade& cascade) const override;
    void Paint(Painter& painter) override;
    bool StopsPointerAt(Vec2 worldPoint) const override;

    ImageStyle Style;

private:
    Rect WindowArea() const;

    Sprite _sprite;
    Color _tint;
    float _fillAmount = 1;
    bool _isShape = false;
};

}  // namespace Halvex
