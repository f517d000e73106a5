#include "content/screens/Toasts.h"

#include "content/kit/AvatarPiece.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "social/notifications/NotificationService.h"
#include "social/notifications/Toasts.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex {
namespace {

using namespace Kit;

/// The toasts slide by short, fixed distances. This many canvas units to each of theirs clears the screen's edge.
constexpr float LaneScale = 2;
/// Above the tabs and the Play button, and far below the corner where popups are closed.
constexpr float BannerHeight = 490;
/// How far below the top edge feedback comes and goes: clear of the counters and titles at the top and of the Play
/// button, over the track on the home screen.
constexpr float FeedbackDepth = 980;

Piece Scaled(const Piece& piece, float scale) {
    return piece.Do([scale](SceneObject& object) { object.SetLocalScale(scale); });
}

Piece TopLane(Pieces toasts) {
    for (Piece& toast : toasts) toast = Scaled(toast, 1 / LaneScale);
    return Scaled(Stack(std::move(toasts)).Size(1).At(Align::Top), LaneScale);
}

Piece PlayerCard(PlayerNotification& toast, const Piece& news, const Piece& icon) {
    auto& fields = toast.Wiring();
    const Piece name = Label().Named("Sender").Aligned(Align::Left).Bind(fields._playerNameText);
    return Row({Avatar().Bind(fields._avatarDisplay), Column({name, news.Aligned(Align::Left)}).Gap(0).Flex(),
                icon.Size(110)})
        .Padding({28, 20})
        .Raised(Theme::Paper, Theme::PanelRadius)
        .Size(940, 190);
}

template <class Toast>
Piece FriendToast(const std::string& term, const Piece& icon) {
    return Compose<Toast>([=](Toast& toast) { return PlayerCard(toast, Caption(Term(term)).FontSize(40), icon); });
}

Piece ChatToast(ChatMessageNotification& toast) {
    return PlayerCard(toast, Caption().FontSize(40).Named("Message").Bind(toast.Wiring()._messageText), Icon("chat"));
}

Piece FeedbackToast(FeedbackNotification& toast) {
    auto& fields = toast.Wiring();
    return Row({Label().Named("Feedback").Tint(Theme::Paper).MaxWidth(880).Bind(fields._text)})
        .Padding({56, 0})
        .MinSize(420, 112)
        .Backed(Theme::Ink, Theme::Round)
        // What lies below it can still be pressed.
        .Do([](SceneObject& object) { object.Add<CanvasGroup>().TakesPointer = false; })
        .Bind(fields._canvasGroup);
}

Piece FeedbackLane(Pieces toasts) {
    return Stack(std::move(toasts)).Size(1).At(Align::Top, {0, -FeedbackDepth});
}

Piece NetworkBanner(NetworkNotification& banner) {
    auto& fields = banner.Wiring();
    fields._onlineSprite = "icons/globe";
    fields._offlineSprite = "icons/offline";
    fields._green = Theme::Green;
    fields._red = Theme::Red;
    return Stack({Picture().Size(84).At(Align::Left, {22, 0}).Bind(fields._icon)})
        .Raised(Theme::Green, Theme::CardRadius)
        .Bind(fields._background)
        .Size(196, 116)
        .At(Align::BottomRight, {0, BannerHeight});
}

Piece Views(NotificationService& service) {
    auto& fields = service.Wiring();
    return Stack({
        Compose<NetworkNotification>(NetworkBanner).Bind(fields._networkNotification),
        FeedbackLane({
            Compose<FeedbackNotification>(FeedbackToast).Bind(fields._feedbackNotification),
            Compose<ClipboardNotification>(FeedbackToast).Hidden(),
        }),
        TopLane({
            FriendToast<FriendInviteNotification>("toast-friend-invite", Icon("add-friend").Tint(Theme::Green))
                .Bind(fields._friendInviteNotification),
            FriendToast<FriendAcceptedNotification>("toast-friend-accepted", Icon("friends"))
                .Bind(fields._friendAcceptedNotification),
            Compose<ChatMessageNotification>(ChatToast).Bind(fields._chatMessageNotification),
        }),
    });
}

}  // namespace

Piece Toasts() {
    return Compose<NotificationService>(Views).Fill();
}

}  // namespace Halvex
