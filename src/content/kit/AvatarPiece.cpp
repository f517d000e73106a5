/*
 * Builds the square player avatar out of kit pieces and binds its parts to the fields of an
 * `AvatarDisplay`. The measures derive from the one `size`, so the avatar keeps its look when
 * scaled. Presses on the inner button go to `AvatarDisplay::OnPressed`, unless `PlainAvatar` has
 * shut the pointer out.
 */
#include "content/kit/AvatarPiece.h"

#include "content/kit/Kit.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex::Kit {
namespace {

Piece Portrait(AvatarDisplayFields& fields, float size) {
    // At size 140 the radius is 28: the frame's 35 less the 7 by which the portrait is inset, so
    // the rim stays equally wide round the corners.
    const float radius = size * 0.2f;
    // The player's colour is fully saturated; the light patch keeps a character of the same hue apart from it.
    return Stack({
        Shape(Theme::Grey, radius).Fill().Bind(fields._avatarBG),
        Glow(Colors::White.WithAlpha(0.7f), size * 0.2f).Fill(size * 0.14f),
        Picture({}, radius).Named("Portrait").Fill().Bind(fields._playerAvatarImage),
        Spinner(Theme::Paper).Size(size * 0.5f).Bind(fields._loadingSpinner),
    });
}

Piece LevelTag(AvatarDisplayFields& fields, float height) {
    // The minimum width equals the height, so a single digit does not make the tag narrower than
    // it is high.
    return Row({Label().Named("Level").FontSize(height * 0.66f).Bind(fields._levelText)})
        .Padding({height * 0.2f, 0})
        .MinSize(height, height)
        .Backed(Theme::Yellow, Theme::Round);
}

}  // namespace

Piece Avatar(float size) {
    const auto layout = [size](AvatarDisplay& avatar) {
        auto& fields = avatar.Wiring();
        // At size 140, `tag` is 42.4 and `out` about 8.5, the distance by which the small pieces
        // overhang the corners.
        const float tag = 20 + size * 0.16f;
        const float out = tag * 0.2f;
        const Piece face = Stack({
            Portrait(fields, size).Fill(size * 0.05f),
            Picture().Named("Flag").Size(tag * 1.1f).At(Align::BottomLeft, {-out, -out}).Bind(fields._playerAvatarFlag),
            LevelTag(fields, tag).At(Align::BottomRight, {out, -out}),
            Icon("friends", tag).At(Align::TopRight, {out, out}).Hidden().Bind(fields._socialConnectImage),
        });
        return Pressable("Avatar", face.Backed(Theme::Paper, size * 0.25f).Size(size))
            .OnPress(avatar, &AvatarDisplay::OnPressed);
    };
    return Compose<AvatarDisplay>(layout).Named("Avatar").Size(size);
}

Piece PlainAvatar(float size) {
    return Avatar(size).Do([](SceneObject& object) { object.Add<CanvasGroup>().TakesPointer = false; });
}

}  // namespace Halvex::Kit
