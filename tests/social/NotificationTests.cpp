/*
 * Shows toasts in a launched game and reads them off the screen at chosen moments. Time passes by
 * RunSeconds and RunUntil, and the waits add up, so changing one shifts what the later checks of
 * that test see. News of players waits its turn, feedback is dropped while another toast is up,
 * and the network banner comes regardless.
 */
#include "core/Service.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "shared/player/EntityData.h"
#include "social/notifications/NotificationService.h"
#include "social/notifications/Toasts.h"
#include "social/profiles/HalvexProfile.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

class NotificationTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static NotificationService& Notifications() { return *Service<NotificationService>::Get(); }

    static SharedProfile Player(const std::string& name) {
        return std::make_shared<HalvexProfile>(name, name, ProfileEntityData{.EquipedCharacter = "character-cat"},
                                               ReadOnlyEntityData{.DisplayName = name});
    }

    /// Empty unless the text is wholly inside the window.
    std::string Showing(std::string_view name) {
        const std::optional<UiItem> item = Find(name);
        return item && item->Rect.y >= 0 ? item->Text : "";
    }
};

TEST_F(NotificationTest, NewsOfPlayersTakesTurnsAndIsCutToLength) {
    // Names keep 12 characters and messages 20 before the dots: "Thirteen-long" has 13 and loses
    // its g, "Twelve-long!" stays whole, and "This is one too long." has 21 and loses its full
    // stop.
    Notifications().ShowChatNotification(Player("Thirteen-long"), "Exactly twenty long.");
    // A null profile takes no turn: the accepted request is the next to show.
    Notifications().ShowFriendInviteNotification(nullptr);
    Notifications().ShowFriendAcceptedNotification(Player("Twelve-long!"));
    Notifications().ShowChatNotification(Player("Ann"), "This is one too long.");

    RunSeconds(1);
    EXPECT_EQ(Showing("Sender"), "Thirteen-lon...");
    EXPECT_EQ(Showing("Message"), "Exactly twenty long.");
    ShowFeedback("Lost");
    RunSeconds(1);
    EXPECT_FALSE(Shows("Lost"));

    RunSeconds(2.5);
    EXPECT_EQ(Showing("Sender"), "Twelve-long!");
    EXPECT_TRUE(Shows("accepted your friend request"));
    RunSeconds(3.5);
    EXPECT_EQ(Showing("Message"), "This is one too long...");
    RunSeconds(3);
    EXPECT_FALSE(Find("Sender") || Notifications().IsShowingNotification());
}

TEST_F(NotificationTest, FeedbackThatFollowsASlideOutStays) {
    ShowFeedback("First");
    ShowFeedback("Dropped");
    RunSeconds(1);
    EXPECT_EQ(Showing("Feedback"), "First");

    // Stops at the first moment with nothing showing, so the next feedback comes right on the
    // heels of the slide-out.
    ASSERT_TRUE(RunUntil([&] { return !Notifications().IsShowingNotification(); }, 0.7));
    ShowFeedback("Second");
    RunSeconds(1.2);
    EXPECT_EQ(Showing("Feedback"), "Second");
    RunSeconds(1);
    EXPECT_FALSE(Find("Feedback"));
}

TEST_F(NotificationTest, FeedbackInEveryLanguageFitsAndLeavesTheHomeScreensControlsAndCountersInSight) {
    // The toast's backing reaches this far beyond its text.
    constexpr Vec2 Margin{30, 16};
    // Widens the text by the margin on each side; z is the width and w the height. A text at x =
    // 100 that is 200 wide covers 70 to 330, and a control that starts at 330 just clears it.
    const auto overlap = [&](const Vec4& text, const Vec4& other) {
        return text.x - Margin.x < other.x + other.z && other.x < text.x + text.z + Margin.x &&
               text.y - Margin.y < other.y + other.w && other.y < text.y + text.w + Margin.y;
    };
    for (const Language& language : Languages) {
        Localization::Get().SetLanguageCode(language.Code);
        for (const char* term : {"offline", "copied-to-clipboard"}) {
            ShowFeedback(Translate(term));
            RunSeconds(0.7);
            const std::optional<UiItem> toast = Find("Feedback");
            ASSERT_TRUE(toast) << language.Code << " " << term;
            EXPECT_FALSE(toast->Overflows) << language.Code << " " << term;
            for (const char* kept : {"SCBalance", "HCBalance", "Avatar", "DailyRewards", "Play"}) {
                EXPECT_FALSE(overlap(toast->Rect, Find(kept)->Rect)) << kept << ", " << language.Code << " " << term;
            }
            // Feedback asked for while another shows is dropped, so each must be gone before the
            // next.
            ASSERT_TRUE(RunUntil([&] { return !Find("Feedback"); }, 2));
        }
    }
}

TEST_F(NotificationTest, TheNetworkBannerComesWhateverElseIsShowing) {
    const auto banner = [] { return Notifications().Object().GetInChildren<NetworkNotification>(); };
    // Keeps the screen busy, as it must be for other feedback to be dropped.
    ShowFeedback("Busy");
    Service<NetworkService>::Get()->OnNetworkServiceStatusChanged.Raise(NetworkService::ConnectionType::Disconnected);
    RunSeconds(3.9);
    EXPECT_TRUE(banner());
    RunSeconds(0.7);
    EXPECT_FALSE(banner());
}

}  // namespace
}  // namespace Halvex
