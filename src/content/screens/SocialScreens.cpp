/*
 * Builds the social page, its two tabs and the screens under them as one flat list for
 * `AddScreens`. `TabWithScreens` ties a tab to its screens through a shared reference that the
 * tab's layout fills and the screens' callbacks read, so the order of the list matters. In the
 * friends list, `FriendRows` gives the scroller templates for its cells, a friend's cell holds a
 * `PlayerBar`, and the bar ends in the widgets from `BarEnd`. The offline overlay fills the same
 * area as the tabs.
 */
#include "content/screens/SocialScreens.h"

#include "content/kit/AvatarPiece.h"
#include "content/kit/Kit.h"
#include "content/screens/ChatScreens.h"
#include "content/screens/ClanScreens.h"
#include "content/screens/SocialPieces.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/connectivity/OfflineOverlay.h"
#include "social/clans/ClansTabViewModel.h"
#include "social/friends/FriendScroller.h"
#include "social/friends/FriendsListViewModel.h"
#include "social/friends/FriendsTabViewModel.h"
#include "social/notifications/NotificationBadge.h"
#include "social/profiles/OnlineStatusUI.h"
#include "social/profiles/ProfileBarWidgetArea.h"
#include "social/tabs/SocialTabMenu.h"
#include "social/tabs/SocialViewModel.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex {
namespace {

using namespace Kit;
using SeenType = SeenService::SeenType;

constexpr Color PageColor = Color::Hex(0x2BC4C9);

// Gives the bar's right end four separate areas, for messages, invite answers, adding a friend and
// claiming a reward. Each is bound to its own field, so the component can switch them
// independently.
Piece BarEnd(ProfileBarWidgetArea& area) {
    auto& fields = area.Wiring();
    // Decline and accept are bound as one area, so the pair appears and disappears together.
    const Piece answers = Row({
        IconButton("Decline", "close", Theme::Red)
            .Size(Theme::TouchSize)
            .OnPress(area, &ProfileBarWidgetArea::OnDeclineFriendInvite),
        IconButton("Accept", "check", Theme::Green)
            .Size(Theme::TouchSize)
            .OnPress(area, &ProfileBarWidgetArea::OnAcceptFriendInvite),
    });
    return Row({
        Stack({Icon("chat", 84), UnseenBadge(SeenType::FriendChatChannel).Bind(fields._newMessagesBadge)})
            .Bind(fields._messageArea),
        answers.Gap(12).Bind(fields._inviteArea),
        IconButton("AddFriend", "add-friend")
            .OnPress(area, &ProfileBarWidgetArea::OnAddFriend)
            .Hidden()
            .Bind(fields._addFriendArea),
        IconButton("ClaimReward", "gem", Theme::Yellow)
            .OnPress(area, &ProfileBarWidgetArea::OnClaimReferralReward)
            .Bind(fields._claimRewardArea),
    });
}

/// A press on the bar goes to `onPressed`, and one on its avatar opens the profile.
Piece PlayerBar(std::string name, void (ProfileButtonWidget::*onPressed)()) {
    // Copies the member pointer, which lets one layout serve two uses: friends' bars pass
    // `OnPressed`, the player's own bar passes `OnProfilePressed`.
    const auto layout = [onPressed](ProfileButtonWidget& widget) {
        auto& fields = widget.Wiring();
        const Piece who = Column({
            Label().Named("Name").Aligned(Align::Left).Ellipsis().Height(58).Bind(fields._displayNameText),
            OnlineStatusLine().Bind(fields._onlineStatus),
        });
        // `With<Button>` gives the card the button whose presses `OnPress` then forwards to the
        // widget.
        return Card({Avatar(Theme::TouchSize).Bind(fields._avatarDisplay), who.Gap(0).Flex(),
                     Compose<ProfileBarWidgetArea>(BarEnd).Bind(fields._widgetArea)})
            .Padding({20, 2})
            .With<Button>()
            .OnPress(widget, onPressed);
    };
    return Compose<ProfileButtonWidget>(layout).Named(std::move(name));
}

Piece FriendCell(FriendCellView& cell) {
    return Stack({PlayerBar("Friend", &ProfileButtonWidget::OnPressed).Fill().Bind(cell.Wiring()._profileWidget)});
}

Piece HeaderCell(FriendHeaderCellView& cell) {
    auto& fields = cell.Wiring();
    // `UnseenBadge` takes its size from its parent, so this stack reserves 44 by 30 units for it
    // beside the caption.
    const Piece counter = Stack({UnseenBadge(SeenType::None).Bind(fields._badge)}).Size(44, 30);
    return Row({Caption().FontSize(40).Bind(fields._text), counter}).Gap(8).Padding({12, 0}).Aligned(Align::Left);
}

Piece FriendRows(FriendScroller& scroller) {
    auto& fields = scroller.Wiring();
    // The two cells are handed over as templates, not placed in the tree below. The list starts
    // without rows, and the scroller has what it needs to make them.
    fields._friendCellViewPrefab = Compose<FriendCellView>(FriendCell).AsTemplate();
    fields._headerCellViewPrefab = Compose<FriendHeaderCellView>(HeaderCell).AsTemplate();
    return Stack({
        List().Fill().Bind(fields._list),
        EmptyNote("friends", Paragraph(Term("friends-empty"))).Width(800).Floating().Bind(fields._emptyNote),
    });
}

// The sheet flexes over the height that the 140-unit button row leaves. Inside it the scroller
// flexes in turn between the player's own bar and the online count.
Piece FriendsList(FriendsListViewModel& list) {
    auto& fields = list.Wiring();
    const Piece sheet = Panel({
        PlayerBar("OwnProfile", &ProfileButtonWidget::OnProfilePressed).Height(140).Bind(fields._ownProfileWidget),
        Compose<FriendScroller>(FriendRows).Flex().Bind(fields._friendScroller),
        Caption().Named("OnlineFriends").Bind(fields._onlineFriendsText),
    });
    const Piece invite =
        SlabButton("InviteFriends", Theme::Green, {Icon("add-friend", 72), Heading(Term("invite-friends"), 50)});
    const Piece clanInvite = IconButton("ClanInvite", "clan", Theme::Purple).Size(150, 140);
    const Piece page = Column({
        sheet.Padding(28).Flex(),
        Row({invite.Height(140).Flex().OnPress(list, &FriendsListViewModel::OnInviteFriendsPressed),
             clanInvite.OnPress(list, &FriendsListViewModel::OnClanInvitePressed)}),
    });
    return page.Gap(36);
}

/// A tab, followed by the screens that it will take into its own view stack. They stand beside it in the scene, where
/// start-up finds them.
template <class Tab>
Pieces TabWithScreens(Pieces screens) {
    // Empty until the tab is laid out, which happens after this function has returned. The
    // callbacks own it jointly through the shared pointer, so it lives as long as they do.
    const auto tab = std::make_shared<Ref<Tab>>();
    for (Piece& screen : screens) {
        // `Do` gives back the extended piece, so the result has to be stored. The view models are
        // appended in the order in which the callbacks run.
        screen =
            screen.Do([tab](SceneObject& object) { (*tab)->Wiring()._viewModels.push_back(object.Get<ViewModel>()); });
    }
    const auto layout = [tab](Tab& built) {
        *tab = built;
        return Stack().With<ViewStack>().Bind(built.Wiring()._viewStack);
    };
    // The tab goes in front so that its layout fills the reference before a screen's callback uses
    // it. Inserting it after the loop also keeps the tab out of its own `_viewModels`.
    screens.insert(screens.begin(), Screen<Tab>(layout));
    return screens;
}

Piece TabButton(SocialTabs type, const std::string& icon, const std::string& term, SeenType unseen) {
    // Copies `icon` and `term`, since the strings they refer to are temporaries of the caller and
    // are gone when the layout runs.
    const auto layout = [=](SocialTabButton& tab) {
        auto& fields = tab.Wiring();
        fields._menuType = type;
        fields._selectedColor = Theme::Blue;
        fields._unselectedColor = Theme::Ink;
        const Piece button =
            SlabButton(fmt::format("{}Tab", EnumName(type)), Theme::Blue, {Icon(icon, 84), Heading(Term(term), 50)});
        // The badge stands beside the button, not inside it, so the canvas group and the greyscale
        // effect are on the button alone. The effect starts switched off.
        return Stack({
            button.Fill()
                .OnPress(tab, &SocialTabButton::OnPressed)
                .Bind(fields._buttonImage)
                .With<CanvasGroup>()
                .Bind(fields._canvasGroup)
                .WithDisabled<Greyscale>()
                .Bind(fields._greyscaleEffect),
            UnseenBadge(unseen),
        });
    };
    return Compose<SocialTabButton>(layout).Height(136).Flex();
}

// Both buttons are bound to the same field, Clans before Friends, yet the page opens on Friends
// because `_defaultTab` says so, not the order. The empty stack below takes the remaining height
// for the menu's content.
Piece Tabs(SocialTabMenu& menu) {
    auto& fields = menu.Wiring();
    fields._defaultTab = SocialTabs::Friends;
    return Column({
        Row({TabButton(SocialTabs::Clans, "clan", "clans", SeenType::ClansTab).Bind(fields._tabButtons),
             TabButton(SocialTabs::Friends, "friends", "friends", SeenType::FriendsTab).Bind(fields._tabButtons)}),
        Stack().Flex().Bind(fields._menuContainer),
    });
}

// Both states share one panel: the offline note with its button is visible at first, the spinner
// hidden. The spacers above and below split the spare height and so keep the panel in the middle.
Piece OfflinePanel(OfflineOverlay& overlay) {
    auto& fields = overlay.Wiring();
    const Piece offline = Column({
        EmptyNote("offline", Paragraph(Term("social-offline"))),
        TextButton("Reconnect", Term("reconnect")).OnPress(overlay, &OfflineOverlay::OnReconnectPressed),
    });
    const Piece connecting = Column({Spinner(), Label(Term("connecting"))}).Aligned(Align::Center).Padding({0, 150});
    const Piece panel =
        Panel({offline.Bind(fields._offlineContainer), connecting.Hidden().Bind(fields._connectingContainer)});
    return TabPage(Heading(Term("tab-social"), 84), {Spacer(), panel, Spacer()}, PageColor);
}

Piece SocialPage(SocialViewModel& page) {
    auto& fields = page.Wiring();
    // The overlay comes after the tabs and fills the same area, with a page and a title of its
    // own. The page beneath it is given no heading.
    return Stack({
        TabPage({}, {Compose<SocialTabMenu>(Tabs).Flex().Bind(fields._tabMenu)}, PageColor).Fill(),
        Compose<OfflineOverlay>(OfflinePanel).Fill().Bind(fields._offlinePanel),
    });
}

}  // namespace

// Each tab and its screens are added as a block, friends first, and the page that holds the tabs
// comes last. Keep the order within a block, since the screens' callbacks depend on their tab.
void BuildSocialScreens(SceneObject& scene) {
    Pieces screens =
        TabWithScreens<FriendsTabViewModel>({Screen<FriendsListViewModel>(FriendsList), FriendChatScreen()});
    for (const Piece& screen : TabWithScreens<ClansTabViewModel>({FindClansScreen(), ClanChatScreen()}))
        screens.push_back(screen);
    screens.push_back(Screen<SocialViewModel>(SocialPage));
    AddScreens(scene, std::move(screens));
}

}  // namespace Halvex
