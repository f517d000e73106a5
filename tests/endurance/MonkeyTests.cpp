/*
 * Lets the monkey play for long stretches, once offline and once against a server with a neighbour
 * and outages. Both tests share one loop of rounds and pass in what happens between short
 * stretches of play. The loop stops after a round in which a failure was recorded, and at the end
 * the monkey must find its way home.
 */
#include "endurance/Monkey.h"
#include "endurance/Neighbour.h"
#include "endurance/Trial.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

constexpr int FramesToARound = 600;
// A round of 600 frames has at most 20 interruptions, and fewer when Play runs over.
constexpr int FramesBetweenInterruptions = 30;

/// The length counts frames.
class MonkeyTest : public OnlineTest {
protected:
    MonkeyTest() {
        Options.Seed = Trial::Seed();
        Options.IdentityName = "Monkey";
    }

    /// Between rounds the game is now and then closed wherever it stands, and opened some hours later on another level.
    void PlayRounds(const std::function<void()>& interrupt) {
        Options.Now = DateTime::Parse("2030-01-31T10:00:00Z");
        Launch();
        // Looked at only between rounds, so the last round is played to its end even if the length
        // is passed within it.
        while (Player.FramesPlayed() < Trial::Length(2 * FramesToARound) && !HasFailure()) {
            for (const int end = Player.FramesPlayed() + FramesToARound; Player.FramesPlayed() < end;) {
                Player.Play(FramesBetweenInterruptions);
                interrupt();
            }
            if (Fate.OneIn(8)) {
                Quit();
                // Starting at 10:00 on the last day of January, 14 hours or more lead into the
                // next month.
                Options.Now = *Options.Now + std::chrono::hours(Fate.Between(1, 40));
                SetPreference("level", Fate.Between(1, 45));
            } else if (Fate.OneIn(2)) {
                Player.GoHome();
            }
        }
        Player.GoHome();
        fmt::print("{} frames; taps: {}\n", Player.FramesPlayed(), ToJson(Player.Taps()).Compact());
    }

    Monkey Player{*this, Trial::Seed()};
    Dice Fate{~Trial::Seed()};
};

TEST_F(MonkeyTest, OfflineNothingBreaksAndHomeCanAlwaysBeReached) {
    Options.Online = false;
    Options.ServerUrl.clear();
    PlayRounds([] {});
}

TEST_F(MonkeyTest, OnlineWithANeighbourAndOutagesNothingBreaksAndHomeCanAlwaysBeReached) {
    HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
    titleData.Features.MessagingFeatures.AllowEmotes = true;
    titleData.Features.MultiplayerFeatures.AllowPVP = true;
    Server.ServeTitleData(titleData);

    Neighbour neighbour(Server.Url(), Trial::Seed());
    // The monkey may now type the neighbour's id into a text field by itself.
    Player.Vocabulary.push_back(neighbour.MasterId);
    PlayRounds([&] {
        neighbour.Pester(State().MasterPlayerID);
        // Asked about every 30 frames, so an outage comes once in some 4500 frames on average.
        if (!Fate.OneIn(150)) return;
        Server.Kill();
        // The frames without a server, up to 300 or a little more, count towards the round as
        // well.
        Player.Play(Fate.Between(1, FramesToARound / 2));
        Server.Restart();
    });
}

}  // namespace
}  // namespace Halvex
