/*
 * Builds the daily rewards popup and the welcome box. The popup shows a streak, a countdown and a
 * board of ten tiles joined by path strips, and the tile positions, strips and tutorial hand are
 * all worked out from PlaceOf. Each tile is a DailyRewardTile with its own wiring, and the popup's
 * view model reaches them through _dailyRewardSquares. Days count from 0 in the code and from 1 on
 * the screen.
 */
#include "content/screens/DailyRewardScreens.h"

#include "content/kit/Kit.h"
#include "content/kit/Looks.h"
#include "economy/daily/DailyRewardTile.h"
#include "economy/daily/DailyRewardsViewModel.h"
#include "economy/daily/DailyRewardsWelcomeBoxViewmodel.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr int Days = 10;
constexpr int DaysInRow = 3;
constexpr Vec2 TileSize{244, 196};
constexpr Vec2 TileGap{60, 48};
// Distance between the centres of neighbouring tiles: 244 + 60 = 304 across and 196 + 48 = 244
// down.
constexpr Vec2 TileStep = TileSize + TileGap;
// Takes off the gap after the last column and row: 304 * 3 - 60 = 852 wide and 244 * 4 - 48 = 928
// high. The 4 is the number of rows that ten days in threes need, so it must change along with
// Days or DaysInRow.
constexpr Vec2 BoardSize = TileStep * Vec2(DaysInRow, 4) - TileGap;
constexpr Color IdlePath = Color::Hex(0xD3DDF2);

/// The days snake down the board. The last, the grand prize, has a row to itself.
Vec2 PlaceOf(int day) {
    // The result is a tile's centre, measured from the board's centre with y upwards. Odd rows run
    // from right to left: day 3 is in row 1, column 2 - 0 = 2, which gives x = 304 and y = 366 -
    // 244 = 122.
    const int row = day / DaysInRow;
    const int column = row % 2 == 0 ? day % DaysInRow : DaysInRow - 1 - day % DaysInRow;
    // Day 9 would land in column 2, so its x is forced to 0 to centre the full-width tile.
    const float x = day == Days - 1 ? 0 : static_cast<float>(column - 1) * TileStep.x;
    return {x, (BoardSize.y - TileSize.y) / 2 - static_cast<float>(row) * TileStep.y};
}

Piece PathFrom(int day) {
    constexpr float Thickness = 30;
    // The end of a row leads straight down and can't use the sign of the difference. From day 8 at
    // x = 304 to day 9 at x = 0, that would give (-1, -1), a diagonal.
    const bool down = day % DaysInRow == DaysInRow - 1;
    const Vec2 direction = down ? Vec2(0, -1) : glm::sign(PlaceOf(day + 1) - PlaceOf(day));
    // Half a step from the tile's centre is the middle of the gap: 304 / 2 = 152, which is half a
    // tile (122) plus half a gap (30). The strip is as long as the gap it bridges, 60 across or 48
    // down.
    return Shape(IdlePath)
        .Size(down ? Thickness : TileGap.x, down ? TileGap.y : Thickness)
        .At(Align::Center, direction * TileStep / 2.0f);
}

Piece TileLayout(DailyRewardTile& tile, int day) {
    auto& fields = tile.Wiring();
    fields._completePathColour = Theme::Green;
    fields._defaultPathColour = IdlePath;

    const bool last = day == Days - 1;
    const Vec2 prizeOffset{0, 30};
    const Piece number = Stack({Label(std::to_string(day + 1)).FontSize(34).Tint(Theme::Paper)})
                             .Size(62)
                             .Backed(last ? Theme::Purple : Theme::Blue, Theme::Round);
    const Piece tick = Stack({Icon("check", 70)}).Size(100).Backed(Theme::Green, Theme::Round).With<CanvasGroup>();
    // The last tile gets rays far larger than itself, so they sit in a mask that trims them to the
    // tile.
    const Piece face = Stack({
        Shape(last ? Color::Hex(0xEEDBFF) : Theme::Mist, Theme::CardRadius).Fill(),
        Shape(Theme::Yellow, Theme::CardRadius).With<Shine>().Fill().Bind(fields._claimableBackgroundImage),
        last ? Stack({Rays(Theme::Paper, 760)}).With<Mask>().Fill({Theme::CardRadius, 0}) : Piece(),
        Picture().Size(112).At(Align::Center, prizeOffset).Bind(fields._rewardImage),
        tick.At(Align::Center, prizeOffset).Bind(fields._rewardClaimedGroup),
        Label().Named("Amount").Height(56).AlongBottom(18).Bind(fields._rewardValueText),
        Heading("", 38).Named("ClaimState").Height(50).AlongBottom({8, -24}).Bind(fields._claimRewardText),
        number.At(Align::TopLeft, {-14, 14}),
    });
    // The strip comes before the face and so lies behind it. The last day leads nowhere: it gets
    // an empty piece, and its _nextRewardPath is left unbound.
    const Piece parts = Stack({
        last ? Piece() : PathFrom(day).Bind(fields._nextRewardPath),
        Pressable(fmt::format("Day{}", day + 1), face).Fill().OnPress(tile, &DailyRewardTile::OnClick),
    });
    return parts.Size(last ? BoardSize.x : TileSize.x, TileSize.y).At(Align::Center, PlaceOf(day));
}

Piece TutorialGreyOut() {
    // CoversWindow lets the dimming reach past the board, although this piece is a child of it.
    const auto dim = [](SceneObject& object) { object.Add<Image>(Theme::Scrim, ImageStyle{.CoversWindow = true}); };
    const Piece hand = Icon("hand", 170)
                           .At(Align::Center, PlaceOf(0) + Vec2(170, -130))
                           .With<Bob>({._reach = {-12, 12}, ._period = 0.8f});
    return Stack({Piece("Dim", dim).Fill(), hand}).Named("Tutorial").With<CanvasGroup>().Fill().Hidden();
}

Piece Board(DailyRewardsViewModel& popup) {
    auto& fields = popup.Wiring();
    // Resized before the loop, which indexes up to Days - 1 and binds to the elements themselves.
    // Resizing after that could move the elements the pieces are bound to.
    fields._dailyRewardSquares.resize(Days);
    // From the last day to the first, which alone stands in front of the tutorial's grey-out.
    Pieces pieces;
    for (int day = Days - 1; day >= 0; --day) {
        if (day == 0) pieces.push_back(TutorialGreyOut().Bind(fields._tutorialGreyOut));
        const auto layout = [day](DailyRewardTile& tile) { return TileLayout(tile, day); };
        pieces.push_back(Compose<DailyRewardTile>(layout).Bind(fields._dailyRewardSquares[day]));
    }
    return Stack(std::move(pieces)).Size(BoardSize.x, BoardSize.y);
}

Piece Figure(const Piece& icon, const std::string& term, const Piece& value) {
    return Card({icon, Column({Caption(Term(term)).FontSize(32), value.Height(76)}).Gap(0).Flex()})
        .Gap(12)
        .Padding({20, 12})
        .Flex();
}

Piece DailyRewards(DailyRewardsViewModel& popup) {
    auto& fields = popup.Wiring();
    const Piece streak = Heading("0", 68).Named("Streak").Tint(Theme::Yellow).Bind(fields._dayStreakNumber);
    const Piece countdown = Label().Named("Countdown").FontSize(52).Bind(fields._timeRemaining);
    // The note is placed in a stack of the same fixed height, 56, so the popup keeps its size
    // while the note is hidden.
    const Piece note = Label(Term("daily-come-back")).FontSize(40).Height(56).Fill().Bind(fields._comebackTomorrow);
    return PopupFrame(popup, Heading(Term("daily-rewards")), CloseButton().OnPress(popup, &Popup::Hide),
                      {
                          Row({Figure(Icon("flame", 104), "daily-streak", streak),
                               Figure(Icon("hourglass", 104).Bind(fields._hourGlass), "daily-next-reward", countdown)}),
                          Board(popup),
                          Stack({note}).Height(56),
                      },
                      Theme::Orange);
}

Piece WelcomeBox(DailyRewardsWelcomeBoxViewmodel& box) {
    const Piece gift = Stack({Rays(Theme::Yellow, 760), Icon("gift", 380)}).Size(400);
    const Piece greeting = Column({gift, Banner(Heading(Term("daily-welcome"), 76), Theme::Orange)}).Gap(0);
    // The qualified call picks the Wiring of the Popup base, which is where _holder is found.
    return Stack({Stack({greeting}).Named("Holder").Fill().Bind(box.Popup::Wiring()._holder)});
}

}  // namespace

void BuildDailyRewardScreens(SceneObject& scene) {
    AddScreens(scene,
               {Screen<DailyRewardsViewModel>(DailyRewards), Screen<DailyRewardsWelcomeBoxViewmodel>(WelcomeBox)});
}

}  // namespace Halvex
