/*
 * Serves chosen mail as title data, then taps through the mail list and the opened message as a
 * player would. Coins, visible texts and the unread count are checked along the way, and the clock
 * is skipped forward to let mail expire.
 */
#include "core/Service.h"
#include "core/time/TimeService.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/titledata/HalvexTitleData.h"
#include "social/mail/MailPopup.h"
#include "social/mail/ViewMailPopup.h"
#include "social/messaging/SeenService.h"
#include "support/OnlineTest.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::Not;

// The title doubles as the id that reading and claiming go by, so titles must differ within a
// test. A negative duration gives mail that has already expired.
HTDMailMessage Mail(const std::string& title, TimeSpan lasts) {
    HTDMailMessage mail{.UID = title, .Title = {.English = title}, .Message = {.English = "Thanks for playing!"}};
    mail.TimeExpires.Time = mail.TimeSent.Time + lasts;
    return mail;
}

class MailTest : public OnlineTest {
protected:
    void LaunchWith(std::vector<HTDMailMessage> mail) {
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        titleData.Mail.Messages = std::move(mail);
        // The mail must be in place before the launch for the client to start with it.
        Server.ServeTitleData(titleData);
        Launch();
        OpenList();
    }

    void OpenList() {
        OpenScreen<MailPopup>();
        RunSeconds(1);
    }
};

TEST_F(MailTest, AMailShowsItsBannerAndPaysEveryGiftOnce) {
    HTDMailMessage mail = Mail("Presents", days(1));
    mail.ShowBanner = true;
    mail.BannerURL = "{server}/portraits/banner";
    mail.BannerHeight = 1000;
    mail.Gifts.assign(6, {.IsCurrency = true, .CurrencyType = CurrencyType::SC, .Amount = 10});
    LaunchWith({mail});
    const int coins = State().SoftCurrency;

    Tap("OpenMail");
    const auto& popup = FindScreen<ViewMailPopup>()->Wiring();
    // The banner is shown some time after the popup opens, so its size is checked once it is
    // active.
    ASSERT_TRUE(Await([&] { return popup._bannerImage->Object().IsActive(); }));
    // The mail asks for a height of 1000 but gets 400.
    EXPECT_EQ(popup._bannerArea->Size().y, 400);

    Tap("Claim");
    // Waits just until the first coins arrive, so that the popup closes while gifts may still be
    // outstanding. All six gifts of 10 must still be paid, 60 in all.
    ASSERT_TRUE(Await([&] { return State().SoftCurrency > coins; }));
    FindScreen<ViewMailPopup>()->OnClosePressed();
    RunSeconds(1);
    EXPECT_EQ(State().SoftCurrency, coins + 60) << "closing the popup in the middle of the claim loses nothing";

    Relaunch();
    OpenList();
    Tap("OpenMail");
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Claim"));
    // The button can no longer be tapped, so its handler is called directly to show that a second
    // claim is refused as well.
    FindScreen<ViewMailPopup>()->OnClaimGiftPressed();
    ASSERT_TRUE(Await([&] { return Shows("MailGiftAlreadyClaimed"); }));
    EXPECT_EQ(State().SoftCurrency, coins + 60);
}

TEST_F(MailTest, TheListDropsWhatHasExpiredAndReadingLowersTheCount) {
    LaunchWith({Mail("Gone", -1h), Mail("Brief", 5h), Mail("Lasting", days(2))});
    EXPECT_THAT(Texts("MailPopup"), testing::AllOf(Not(Contains("Gone")), Contains("Brief"), Contains("Lasting")));
    // The expired mail is missing from the list but still counts as unread.
    EXPECT_EQ(Service<SeenService>::Get()->UnreadMail(), 3);

    Tap("OpenMail");
    Tap("Close", "ViewMailPopup");
    Tap("Close", "MailPopup");
    RunSeconds(0.5);
    EXPECT_EQ(Service<SeenService>::Get()->UnreadMail(), 2);

    // Six hours outlast the five of "Brief", which leaves "Lasting" alone in the list.
    Service<TimeService>::Get()->SkipForwardHour(6);
    OpenList();
    EXPECT_EQ(std::ranges::count(Ui(), "OpenMail", &UiItem::Name), 1);

    // Three more days outlast the two of "Lasting", so the list is empty.
    Service<TimeService>::Get()->SkipForwardDay(3);
    OpenList();
    EXPECT_TRUE(Shows("You have no mail."));
}

}  // namespace
}  // namespace Halvex
