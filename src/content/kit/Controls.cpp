/*
 * Builds the kit's buttons and its text field. A button is a stack with `Button` and `ButtonLook`,
 * and the look animates the stack's first child, so the visible face has to be held first.
 * `TextButton`, `IconButton` and `CloseButton` are slab buttons with other contents, while
 * `Pressable` makes a button of a piece that brings its own look.
 */
#include "content/kit/Kit.h"
#include "content/kit/Looks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace Halvex::Kit {
namespace {

constexpr float ButtonRadius = 36;
constexpr Color FaceShade{0.88f, 0.92f, 0.94f};

// Needs the face's `Image`, so it has to run after `Raised` has added it.
void ShadeFace(SceneObject& face) {
    face.Get<Image>()->Style.Shade = FaceShade;
}

// A face that was given a size on either axis keeps its rectangle, as the avatar's does; one sized
// on neither is stretched over the button.
void FillUnlessSized(SceneObject& object) {
    AnchoredRect& rect = *object.Get<AnchoredRect>();
    if (rect.FitsContent(0) && rect.FitsContent(1)) rect.Stretch();
}

// Typed text spills instead of shrinking, and the mask in `InputField` cuts it off.
void KeepFontSize(SceneObject& object) {
    object.Get<Text>()->ChangeStyle().Overflow = TextOverflow::Spill;
}

}  // namespace

Piece SlabButton(std::string name, Color color, Pieces children) {
    const Piece gloss = Shape(Colors::White.WithAlpha(0.28f), Theme::Round).Height(12).AlongTop({26, 9}).Floating();
    // Being the first child, the gloss lies behind the button's contents.
    children.insert(children.begin(), gloss);
    const Piece face = Row(std::move(children)).Named("Face").Gap(16).Padding({32, 12}).Raised(color, ButtonRadius);
    return Stack({face.Do(ShadeFace).Fill({0, 0, 0, Lip::UsualDepth})})
        .Named(std::move(name))
        .MinSize(Theme::TouchSize, Theme::TouchSize)
        .With<Button>()
        .With<ButtonLook>();
}

Piece TextButton(std::string name, Words words, Color color) {
    return SlabButton(std::move(name), color, {Heading(std::move(words), 52).Named("Label")}).MinSize(260, 136);
}

Piece IconButton(std::string name, const std::string& icon, Color color) {
    // The padding reaches the face's row, since the outer stack has no `LinearLayout` of its own.
    return SlabButton(std::move(name), color, {Icon(icon, 72)}).Padding(0).Size(Theme::TouchSize, Theme::TouchSize + 8);
}

Piece Pressable(std::string name, Piece face) {
    // The middle stack has no `Lip`, so a press squeezes it, whatever the face is made of.
    return Stack({Stack({face.Do(FillUnlessSized)}).Fill()}).Named(std::move(name)).With<Button>().With<ButtonLook>();
}

Piece CloseButton() {
    return IconButton("Close", "close", Theme::Red);
}

Piece InputField(std::string name, Words placeholder, int characterLimit) {
    const auto layout = [=](TextField& field) {
        auto& fields = field.Wiring();
        fields._characterLimit = characterLimit;
        const Piece caret = Shape(Theme::Blue, 3).Size(6, 56).Floating().Bind(fields._caret);
        // The typed text is held ahead of the placeholder, so `Wrapped` on the finished field
        // finds it first.
        const Piece box = Stack({
            Label().Aligned(Align::Left).Do(KeepFontSize).Holding({caret}).Fill().Bind(fields._text),
            Caption(placeholder).FontSize(42).Wrapped().Aligned(Align::Left).Fill().Bind(fields._placeholder),
        });
        return Stack({Shape(Theme::Mist, Theme::CardRadius - 5).Fill(5), box.With<Mask>().Fill({32, 12}).Floating()})
            .Backed(Theme::Grey, Theme::CardRadius);
    };
    return Compose<TextField>(layout).Named(std::move(name)).MinSize(300, Theme::TouchSize);
}

}  // namespace Halvex::Kit
