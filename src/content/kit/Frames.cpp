/*
 * Builds what surrounds a screen's content: the scrim and holder of a popup, its usual panel, the
 * page of a tab, and canvases in the world. `PopupFrame` composes the panel and leaves the wiring
 * of the popup's fields to `PopupOver`, so a popup with another look can use that alone. The scrim
 * and the backdrop are held ahead of the content in their stacks and so lie behind it.
 */
#include "content/kit/Kit.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "ui/framework/Popup.h"

namespace Halvex::Kit {
namespace {

constexpr float PopupWidth = 940;
constexpr float HeaderHeight = 150;
constexpr Color BackdropShade{0.5f, 0.52f, 0.8f};

Piece Cover(std::string name, Color color, const ImageStyle& style) {
    return Piece(std::move(name), [=](SceneObject& object) { object.Add<Image>(color, style); }).Fill().Floating();
}

Piece PopupHeader(Piece title, Piece close, Color color) {
    // The title keeps this margin on both sides, though the button stands only at the right, so
    // that it stays centred.
    constexpr float titleMargin = Theme::TouchSize + 10;
    // An empty `close` stays empty through `At` and `Floating` and adds no child.
    const Piece header = Stack({
        title.Fill({titleMargin, 10}),
        close.At(Align::TopRight, {34, 34}).Floating(),
    });
    // The radius is the panel's less the 14 of padding that `PopupFrame` sets, so the two corners
    // run parallel.
    return header.Named("Header").Raised(color, Theme::PanelRadius - 14).Height(HeaderHeight);
}

}  // namespace

Piece Scrim() {
    return Cover("Scrim", Theme::Scrim, {.BlocksPointer = true, .CoversWindow = true}).With<CanvasGroup>();
}

Piece Backdrop(Color color) {
    return Cover("Backdrop", color, {.Shade = BackdropShade, .BlocksPointer = true});
}

Piece PopupOver(Popup& popup, Piece content) {
    auto& fields = popup.Wiring();
    return Stack({
        Scrim().Hidden().Bind(fields._scrimCanvasGroup),
        Stack({std::move(content)}).Named("Holder").Fill().Bind(fields._holder),
    });
}

Piece PopupFrame(Popup& popup, Piece title, Piece close, Pieces body, Color color) {
    const Piece content = Column(std::move(body)).Named("Body").Gap(32).Padding({30, 28, 30, 30});
    // The padding of 14 replaces the `Theme::Margin` that `Panel` sets. Only the width is fixed,
    // so the height can follow the body.
    return PopupOver(popup, Panel({PopupHeader(title, close, color), content}).Padding(14).Width(PopupWidth));
}

Piece TabPage(Piece title, Pieces body, Color color) {
    body.insert(body.begin(), std::move(title));
    const Insets margins{Theme::Margin, Theme::TopBarHeight, Theme::Margin, Theme::TabBarHeight + 2 * Theme::Gap};
    return Stack({Backdrop(color), Column(std::move(body)).Fill(margins)});
}

void AddScreens(SceneObject& scene, Pieces screens) {
    // It only carries the screens to the view stack, so it is never laid out or drawn.
    Stack(std::move(screens)).Named("Canvas").WithDisabled<Canvas>().With<ViewModelLocator>().AddTo(scene);
}

Piece InWorld(Piece piece, float scale, bool onTop) {
    return piece.Do([=](SceneObject& object) {
        object.Add<Canvas>(onTop ? Canvas::Space::WorldOnTop : Canvas::Space::World);
        // At a scale of 0.01 under an unscaled parent, a piece 200 units wide spans 2 world units.
        object.SetLocalScale(scale);
    });
}

}  // namespace Halvex::Kit
