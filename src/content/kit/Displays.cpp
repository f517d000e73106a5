/*
 * Builds the pieces that show something without taking input: texts, pictures, and the bar, badge,
 * spinner and note composed of them. The text pieces differ only in the `TextStyle` that they hand
 * to `Lettered`. Their styles are starting values, which a later `Tint`, `FontSize` or `Wrapped`
 * in a chain changes on the finished component.
 */
#include "content/kit/Kit.h"
#include "content/kit/Looks.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Halvex::Kit {
namespace {

Piece Lettered(Words words, const TextStyle& style) {
    return Piece("Text", [words = std::move(words), style](SceneObject& object) {
        Text& text = object.Add<Text>(style);
        words.IsTerm ? text.SetTerm(words.Value) : text.SetText(words.Value);
    });
}

}  // namespace

Piece Label(Words words) {
    return Lettered(std::move(words), {.Size = 46, .Tint = Theme::Ink});
}

Piece Caption(Words words) {
    return Lettered(std::move(words), {.Size = 36, .Tint = Theme::FaintInk});
}

Piece Paragraph(Words words) {
    return Lettered(std::move(words), {.Size = 44, .Tint = Theme::Ink, .Wraps = true});
}

Piece Heading(Words words, float size) {
    return Lettered(std::move(words),
                    {.Size = size, .OutlineWidth = 0.085f, .ShadowDrop = 0.07f, .OutlineColor = Theme::Ink});
}

Piece Shape(Color color, float radius) {
    return Piece("Shape").Backed(color, radius);
}

Piece Picture(Sprite sprite, float radius) {
    // A radius of 0 keeps the whole sprite in view, which `Icon` relies on.
    const ImageStyle style{.CornerRadius = radius, .Fit = radius > 0 ? ImageFit::Cover : ImageFit::Contain};
    return Piece("Picture",
                 [sprite = std::move(sprite), style](SceneObject& object) { object.Add<Image>(sprite, style); });
}

Piece Icon(const std::string& name, float size) {
    return Picture(Sprite("icons/" + name)).Named("Icon").Size(size);
}

Piece Glow(Color color, float softness) {
    const ImageStyle style{.CornerRadius = Theme::Round, .Softness = softness};
    return Piece("Glow", [=](SceneObject& object) { object.Add<Image>(color, style); });
}

Piece Rays(Color color, float size) {
    // At 14 degrees a second, a full turn takes about 26 seconds.
    return Piece("Rays", [color](SceneObject& object) { object.Add<RayFan>(color); })
        .Size(size)
        .Floating()
        .With<Spin>({._degreesPerSecond = -14});
}

Piece Banner(Piece heading, Color color) {
    // The margins leave the heading 720 by 154 of the ribbon's 980 by 210, moved up by the larger
    // margin below.
    return Stack({Picture("decor/ribbon").Tint(color).Fill(), heading.Fill({130, 8, 130, 48})})
        .Named("Banner")
        .Size(980, 210);
}

Piece Bar(Color color) {
    return Compose<Slider>([color](Slider& slider) {
               // A bar only shows a value, so its slider takes no input.
               slider.SetInteractable(false);
               const Piece fill = Shape(color, Theme::Round).Named("Fill").Fill(7).Bind(slider.Wiring()._fill);
               // The fill is the first `Image` that a search from the bar meets, so `Tint` on the
               // bar colours the fill and not the groove.
               return Stack({fill}).With<Groove>();
           })
        .Named("Bar")
        .Height(56);
}

Piece Badge(Words words) {
    const Piece dot = Row({Label(std::move(words)).Named("BadgeText").FontSize(32).Tint(Theme::Paper)})
                          .Padding({12, 4})
                          .MinSize(48, 48);
    // The red dot is inset by 5 in a paper-coloured pill, which leaves a rim of that width.
    return Stack({dot.Backed(Theme::Red, Theme::Round).Fill(5)})
        .Named("Badge")
        .Backed(Theme::Paper, Theme::Round)
        .At(Align::TopRight, {14, 14})
        .Floating();
}

Piece Spinner(Color color) {
    // The picture turns inside the stack, once a second by the default of `Spin`, so the spinner's
    // own rectangle stays still.
    return Stack({Picture("decor/spinner").Tint(color).Fill().With<Spin>()}).Named("Spinner").Size(140);
}

Piece EmptyNote(const std::string& icon, Piece text) {
    return Column({Icon(icon, 220), std::move(text)}).Named("EmptyNote").Padding(Theme::Margin).Aligned(Align::Center);
}

}  // namespace Halvex::Kit
