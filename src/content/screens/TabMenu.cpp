/*
 * Builds the main menu: a row of pages that snaps sideways and a bar of six tab buttons along the
 * bottom. `Layout` puts the two together and binds them to one `MainTabMenu`, which hears of page
 * changes from the `ScrollSnap` and of presses through the buttons. The row of pages is empty
 * here; the menu gets a template for the page containers and a binding to the row that takes them.
 */
#include "content/screens/TabMenu.h"

#include "content/kit/Kit.h"
#include "content/screens/SocialPieces.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollSnap.h"
#include "engine/widgets/Text.h"
#include "ui/menu/MainMenuTabButton.h"
#include "ui/menu/MainTabMenu.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr float BarHeight = 184;
constexpr float IconSize = 108;
/// The bar and the indicator reach this far below the screen, so that only their upper corners are round.
constexpr float Overhang = 60;

// Lays out one button for all six tabs, with two exceptions: Play has `_showBackground` off, and
// Social carries an unseen badge.
Piece Tab(MainTabMenuType type, const std::string& icon, const std::string& term) {
    const auto layout = [=](MainMenuTabButton& tab) {
        auto& fields = tab.Wiring();
        fields._menuType = type;
        fields._showBackground = type != MainTabMenuType::Play;
        // The glow, the icon and the lock share one anchor 56 units above the bottom, so the lock
        // can replace the icon without a shift. Tabs other than Social put an empty piece in the
        // badge's place.
        const Piece content = Stack({
            Glow(Color::Hex(0x9AD4FF), 50).Size(110).At(Align::Bottom, {0, 56}).Bind(fields._highlightImage),
            Icon(icon, IconSize).At(Align::Bottom, {0, 56}).Bind(fields._icon),
            Icon("lock", IconSize).At(Align::Bottom, {0, 56}).Hidden().Bind(fields._lockedIcon),
            type == MainTabMenuType::Social
                ? Stack({UnseenBadge(SeenService::SeenType::Social)}).Size(IconSize).At(Align::Bottom, {0, 56})
                : Piece(),
            Heading(Term(term), 32).Height(42).AlongBottom({8, 10}).Bind(fields._text),
        });
        // The "soon" label is a sibling of the content, so greying or fading the content through
        // its own effect and canvas group leaves the label as it is.
        const Piece face = Stack({
            content.Fill()
                .With<CanvasGroup>()
                .WithDisabled<Greyscale>()
                .Bind(fields._container)
                .Bind(fields._canvasGroup)
                .Bind(fields._greyscaleEffect),
            Heading(Term("soon"), 34)
                .Tint(Theme::Yellow)
                .Size(140, 44)
                .At(Align::Top, {0, -4})
                .Turned(8)
                .Hidden()
                .Bind(fields._comingSoonText),
        });
        return face.With<Button>().OnPress(tab, &MainMenuTabButton::OnPressed);
    };
    return Compose<MainMenuTabButton>(layout).Named(fmt::format("{}Tab", EnumName(type))).Height(BarHeight).Flex();
}

Piece TabBar(MainTabMenuFields& fields) {
    using enum MainTabMenuType;
    auto& tabs = fields._allTabButtons;
    // The slab is set to block the pointer, so a press that misses the buttons stops at the bar
    // and does not reach the page behind it.
    const Piece slab =
        Shape(Theme::Ink, 44).Do([](SceneObject& object) { object.Get<Image>()->Style.BlocksPointer = true; });
    // The binds append to `_allTabButtons`, so the buttons are written down in the order in which
    // they stand on the bar.
    const Piece buttons = Row({
        Tab(Store, "store", "tab-store").Bind(tabs),
        Tab(Equipment, "shirt", "tab-equipment").Bind(tabs),
        Tab(Play, "race", "play").Bind(tabs),
        Tab(Social, "friends", "tab-social").Bind(tabs),
        Tab(Events, "trophy", "tab-events").Bind(tabs),
        Tab(Settings, "gear", "tab-settings").Bind(tabs),
    });
    // The indicator is 184 + 60 + 22 = 266 units high and starts 60 below the bar's bottom edge,
    // so it rises 22 above the bar. Its pivot is at the middle of its lower edge, so its
    // horizontal position is that of its centre.
    const Piece bar = Stack({
        slab.Fill({0, 0, 0, -Overhang}),
        Shape(Theme::Blue, 40)
            .Size(200, BarHeight + Overhang + 22)
            .At(Align::BottomLeft, {0, -Overhang})
            .Pivot(Align::Bottom)
            .Bind(fields._tabFocusIndicator),
        buttons.Gap(0).Fill(),
    });
    return bar.Named("Bar").Height(BarHeight).AlongBottom();
}

// The row is bound twice: to the `ScrollSnap` as the content it moves, and to the menu as the
// layout group for the pages. The layout keeps a reference to `menu`, which must be alive when it
// runs.
Piece Pages(MainTabMenu& menu) {
    return Compose<ScrollSnap>([&menu](ScrollSnap& snap) {
               snap.OnPageChanged.Subscribe(&menu, &MainTabMenu::OnSelectionChange);
               // Anchors at the bottom left and the top left stretch the row over its parent's
               // height, while its width stays free to grow with the pages.
               const auto fromTopToBottom = [](SceneObject& object) {
                   object.Get<AnchoredRect>()->SetAnchors(Align::BottomLeft, Align::TopLeft);
               };
               return Stack({Row()
                                 .Gap(0)
                                 .At(Align::Left)
                                 .Do(fromTopToBottom)
                                 .Floating()
                                 .Bind(snap.Wiring()._content)
                                 .Bind(menu.Wiring()._menuLayoutGroup)});
           })
        .Named("Pages")
        .Fill();
}

Piece Layout(MainTabMenu& menu) {
    auto& fields = menu.Wiring();
    // Each screen brings its own backdrop.
    fields._menuContainerPrefab = Piece("Page").AsTemplate();
    // The bar follows the pages in the stack, so it lies over their lower edge.
    return Stack({Pages(menu).Bind(fields._scrollSnap), TabBar(fields).Bind(fields._container)});
}

}  // namespace

Piece TabMenu() {
    return Compose<MainTabMenu>(Layout).Fill();
}

}  // namespace Halvex
