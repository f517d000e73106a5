/*
 * Builds the small pieces that the social screens share. The badge, the status line and the shield
 * each wrap a layout in `Compose`, which creates the component and lets the layout bind widgets
 * into its wiring. `ClanSummaryRow` creates no component for itself but binds into a struct of the
 * caller's, and `DropdownList` binds nothing, so its caller has to keep hold of it to open it.
 */
#include "content/screens/SocialPieces.h"

#include "content/kit/Kit.h"
#include "core/config/ConfigFinder.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "social/clans/ClanConfigs.h"
#include "social/clans/ClanSummary.h"
#include "social/notifications/NotificationBadge.h"
#include "social/profiles/OnlineStatusUI.h"

namespace Halvex {

using namespace Kit;

// Fills its parent and floats, so it has no size of its own: put it in a stack that has one.
Piece UnseenBadge(SeenService::SeenType type) {
    const auto layout = [type](NotificationBadge& badge) {
        auto& fields = badge.Wiring();
        fields._seenType = type;
        return Stack({Badge().Named("Unseen").Hidden().Bind(fields._container).Bind(fields._countText)});
    };
    return Compose<NotificationBadge>(layout).Fill().Floating();
}

Piece OnlineStatusLine() {
    const auto layout = [](OnlineStatusUI& status) {
        auto& fields = status.Wiring();
        const Piece pill = Row({
            Shape(Theme::Green, Theme::Round).Size(22).Bind(fields._onlineIcon),
            Shape(Theme::Mist, Theme::Round).Size(22).Bind(fields._offlineIcon),
            Label().Named("OnlineStatus").FontSize(28).Tint(Colors::White).MaxWidth(400).Bind(fields._statusText),
        });
        // The outer row holds the pill at the left, so the backing reaches just around the dot and
        // the text instead of along the whole line.
        return Row({pill.Gap(10).Padding({16, 2}).Backed(Theme::FaintInk, Theme::Round)}).Aligned(Align::Left);
    };
    return Compose<OnlineStatusUI>(layout);
}

// The icon scales with the shield: at a size of 126 it is about 68 wide and sits about 5 above the
// centre.
Piece ClanShield(float size) {
    const auto layout = [size](ClanBadge& badge) {
        auto& fields = badge.Wiring();
        // Read when the layout runs and dereferenced unchecked, so the clan badge configuration
        // with its default entry must be loaded by then.
        const ClanBadgeConfig& usual = *ConfigFinder::Instance()->ClanBadgesConfig()->DefaultBadgeConfig;
        const Piece icon = Picture(usual.ClanIcon).Size(size * 0.54f).At(Align::Center, {0, size * 0.04f});
        // The negative fill lets the marker stand out 8 units on each side of the shield. Both
        // pictures carry a `Shine` that starts switched off and is bound apart from the picture.
        return Stack({
            Shape(Theme::Yellow, Theme::CardRadius).Fill(-8).Floating().Hidden().Bind(fields._activeMarker),
            Picture(usual.ClanBackground)
                .Size(size)
                .WithDisabled<Shine>()
                .Bind(fields._clanBackground)
                .Bind(fields._backgroundShiny),
            icon.WithDisabled<Shine>().Bind(fields._clanIcon).Bind(fields._iconShiny),
        });
    };
    return Compose<ClanBadge>(layout).Size(size);
}

// Binds straight into `summary`, which must therefore outlive the built row. The two lines take 60
// + 44 = 104 units with no gap, which fits beside the 126-unit shield.
Piece ClanSummaryRow(ClanSummary& summary, Piece end) {
    const Piece words = Column({
        Label().Named("ClanName").Aligned(Align::Left).Ellipsis().Height(60).Bind(summary._clanName),
        Caption()
            .Named("ClanDescription")
            .FontSize(32)
            .Aligned(Align::Left)
            .Ellipsis()
            .Height(44)
            .Bind(summary._clanDescription),
    });
    return Row({ClanShield(126).Bind(summary._clanBadge), words.Gap(0).Flex(), std::move(end)}).Padding({24, 12});
}

// Its top right corner is pinned 12 units below the parent's bottom right corner, so a longer list
// grows downwards and to the left is where `width` extends.
Piece DropdownList(Pieces entries, float width) {
    return Column(std::move(entries))
        .Named("Dropdown")
        .Gap(14)
        .Padding(18)
        .Backed(Theme::Ink, Theme::PanelRadius)
        .Width(width)
        .At(Align::BottomRight, {0, -12})
        .Pivot(Align::TopRight)
        .Floating()
        .Hidden();
}

}  // namespace Halvex
