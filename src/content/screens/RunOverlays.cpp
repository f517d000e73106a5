/*
 * Lays out what is shown over a run: the progress display, the screens for winning and failing,
 * and the short words of praise. `BuildGameMenuScene` adds the three screens to a scene, and each
 * layout binds its pieces to the wiring of the view model it receives. Smaller layouts such as
 * `ZoneStrip` and `PopsIn` are shared between them. The praise is separate: `PraiseTexts` returns
 * a piece with its own manager, which the main canvas places among its layers.
 */
#include "content/screens/RunOverlays.h"

#include "content/kit/Kit.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gameplay/presentation/IncentiveText.h"
#include "gameplay/presentation/IncentiveTextManager.h"
#include "ui/run/InGameViewModel.h"
#include "ui/run/LevelCompleteStars.h"
#include "ui/run/LevelProgressBar.h"
#include "ui/run/ResultScreens.h"
#include "ui/run/ZoneProgressViewModel.h"
#include "ui/widgets/AnimateOnEnable.h"

namespace Halvex {
namespace {

using namespace Kit;

// `ZoneStrip` makes this many marks up front, whatever the length of the zone, and binds each to
// `_zoneViewModels`.
constexpr int MostLevelsInAZone = 8;

/// A number on a disc with a dark rim.
Piece Medal(Color color, float size) {
    // The parts scale with `size`. At 112 the coloured disc is inset by 7.84, which leaves the
    // dark rim, and the number has a font size of 56 in a box inset by 15.68.
    return Stack({Shape(color, Theme::Round).Fill(size * 0.07f), Heading("", size * 0.5f).Fill(size * 0.14f)})
        .Backed(Theme::Ink, Theme::Round)
        .Size(size);
}

// The fade lasts a third as long as the scaling, 0.15 against 0.45 seconds. Callers use `delay` to
// stagger the parts: in `Fail` the banner starts at 0, the icon at 0.1 and the buttons at 0.15.
Piece PopsIn(const Piece& piece, float delay) {
    return piece.With<CanvasGroup>().With<AnimateOnEnable>({._duration = 0.45f,
                                                            ._startDelay = delay,
                                                            ._startScale = 0.6f,
                                                            ._easeType = Ease::OutBack,
                                                            ._fadeIn = true,
                                                            ._fadeDuration = 0.15f});
}

// The three looks come from layers: with both shapes hidden the pale backing shows a level still
// to come, and the yellow shape lies in front of the green one, so it wins if both are visible.
Piece ZoneMark(ZoneViewModel& mark) {
    auto& fields = mark.Wiring();
    const Piece face = Stack({
        Shape(Theme::Green, Theme::Round).Named("Complete").Fill().Bind(fields._completeImage),
        Shape(Theme::Yellow, Theme::Round).Fill().Bind(fields._currentImage),
    });
    return face.Backed(Theme::Paper.WithAlpha(0.35f), Theme::Round).Size(56, 24);
}

// Both `InGame` and `Win` compose this strip, each with a `ZoneProgressViewModel` of its own, so a
// change here shows on both screens.
Piece ZoneStrip(ZoneProgressViewModel& strip) {
    auto& fields = strip.Wiring();
    const Piece mark = Compose<ZoneViewModel>(ZoneMark).Bind(fields._zoneViewModels);
    return Chip({
        Heading(Term("zone"), 34),
        Heading("", 34).Bind(fields._currentZone),
        Row(Pieces(MostLevelsInAZone, mark)).Gap(8).Padding({8, 0}),
        Heading("", 34).Bind(fields._nextZone),
    });
}

Piece ProgressBar(LevelProgressBar& bar) {
    auto& fields = bar.Wiring();
    // The bar is inset by 84 at each side while the medals are 112 wide, so its ends run 28 under
    // them. The medals must come after the bar to cover those ends. In the full size of 820 by
    // 112, the bar is 652 wide and 68 high.
    const Piece parts = Stack({
        Bar(Theme::Yellow).Fill({84, 22}).Bind(fields._progressBar),
        Heading("0%", 40).Fill().Bind(fields._percentText),
        Medal(Theme::Blue, 112).At(Align::Left).Bind(fields._levelText),
        Medal(Theme::Grey, 112).At(Align::Right).Bind(fields._nextLevelText),
        Picture("decor/pointer").Size(40).At(Align::TopLeft, {90, 20}).Bind(fields._youMarker),
    });
    return parts.Size(820, 112);
}

Piece InGame(InGameViewModel& screen) {
    auto& fields = screen.Wiring();
    return Stack({
        Compose<LevelProgressBar>(ProgressBar).At(Align::Top, {0, -50}).Bind(fields._levelProgressBar),
        Compose<ZoneProgressViewModel>(ZoneStrip).At(Align::Top, {0, -160}).Bind(fields._zoneProgressViewModel),
    });
}

// Only the full star is bound to `star`. The hollow one stays in place behind it, so a star that
// was not earned shows as an outline once the full one is hidden.
Piece StarSlot(Ref<Image>& star, float size, Vec2 place, float tilt) {
    const Piece hollow = Icon("star-empty", size).Tint(Colors::White.WithAlpha(0.5f));
    return Stack({hollow, Icon("star", size).Named("Star").Bind(star)}).At(Align::Center, place).Turned(tilt);
}

Piece Stars(LevelCompleteStars& stars) {
    auto& fields = stars.Wiring();
    // The outer stars mirror each other, with offsets of -220 and 220 and tilts of 14 and -14,
    // while the middle one is larger and upright. The rays are 860 wide in a box of 800, so they
    // spill over its sides.
    const Piece row = Stack({
        Rays(Colors::White.WithAlpha(0.7f), 860),
        StarSlot(fields._star1, 190, {-220, -30}, 14),
        StarSlot(fields._star2, 250, {0, 10}, 0),
        StarSlot(fields._star3, 190, {220, -30}, -14),
    });
    return row.Size(800, 270);
}

Piece LargeButton(std::string name, Words words, Color color) {
    return TextButton(std::move(name), std::move(words), color).FontSize(80).Size(660, 190);
}

Piece Win(LevelCompleteViewModel& screen) {
    auto& fields = screen.Wiring();
    const Piece buttons = Column({
        LargeButton("Continue", Term("continue"), Theme::Green)
            .With<Shine>()
            .OnPress(screen, &LevelCompleteViewModel::OnContinuePressed),
        TextButton("Retry", Term("retry"), Theme::Blue)
            .MinSize(400, 130)
            .Hug()
            .OnPress(screen, &LevelCompleteViewModel::OnRetryPressed),
    });
    // The banner hangs from the top but pivots on its centre, so it grows from its middle as it
    // pops in. The buttons pop in as one group, 0.15 seconds after the banner.
    return Stack({
        Compose<LevelCompleteStars>(Stars).At(Align::Top, {0, -50}).Bind(fields._levelCompleteStars),
        PopsIn(Banner(Heading(Term("level-complete"), 76), Theme::Blue), 0)
            .At(Align::Top, {0, -400})
            .Pivot(Align::Center),
        Compose<ZoneProgressViewModel>(ZoneStrip).At(Align::Bottom, {0, 430}).Bind(fields._zoneProgress),
        PopsIn(buttons, 0.15f).At(Align::Bottom, {0, 60}),
    });
}

Piece Fail(FailedViewModel& screen) {
    const Piece buttons = Column({
        LargeButton("Retry", Term("retry"), Theme::Green).OnPress(screen, &FailedViewModel::OnRetryPressed),
        TextButton("Skip", Term("skip-level"), Theme::Orange)
            .Hug()
            .OnPress(screen, &FailedViewModel::OnSkipLevelPressed)
            .Bind(screen.Wiring()._skipButton),
    });
    // The scrim has a start scale of 1, so it fades without growing; a smaller scale would bare
    // the screen's edges while it plays. The skip button is bound so that the view model can
    // control it, while retry is not.
    return Stack({
        Scrim()
            .Tint(Color::Hex(0x2B1F7A, 0.45f))
            .With<AnimateOnEnable>({._startScale = 1, ._fadeIn = true, ._fadeDuration = 0.3f}),
        PopsIn(Icon("dizzy", 340), 0.1f).At(Align::Center, {0, 480}).Turned(-8),
        PopsIn(Banner(Heading(Term("level-failed"), 84), Theme::Red), 0).At(Align::Center, {0, 190}),
        PopsIn(buttons, 0.15f).At(Align::Bottom, {0, 260}),
    });
}

/// It stands against the sky, where it hides none of the track ahead.
Piece Praise(Color color) {
    // The colour is copied into the lambda, as the layout may run after this function has
    // returned. Both lines start empty and the whole piece starts hidden, so nothing shows until
    // it is given words and switched on.
    return Compose<IncentiveText>([color](IncentiveText& praise) {
               auto& fields = praise.Wiring();
               return Column({Heading("", 96).Tint(color).Bind(fields._textUpper),
                              Heading("", 60).Bind(fields._textLower)})
                   .Gap(0);
           })
        .Width(720)
        .At(Align::Top, {0, -330})
        .Pivot(Align::Center)
        .With<CanvasGroup>()
        .Hidden();
}

Piece PraiseLayout(IncentiveTextManager& manager) {
    auto& fields = manager.Wiring();
    // The word lists are set here, before the pieces are made, and are held through a shared
    // pointer. The words are literals and do not go through `Term`, so they are not translated.
    fields._incentiveTexts = std::make_shared<IncentiveTexts>(IncentiveTexts{
        .Texts1 = {"Nice", "Good", "Neat", "Cool"},
        .Texts2 = {"Great", "Super", "Awesome"},
        .Texts3 = {"Amazing", "Incredible", "Unstoppable"},
        .FeverMode = "Fever",
    });
    // The five pieces share one place and differ in colour and in the field they are bound to, so
    // two that show at once overlap, with the later one in front.
    return Stack({
        Praise(Theme::Yellow).Bind(fields._incentive),
        Praise(Theme::Green).Bind(fields._textIncentive),
        Praise(Theme::Orange).Bind(fields._feverIncentive),
        Praise(Theme::Purple).Bind(fields._comboIncentive),
        Praise(Theme::Red).Bind(fields._killIncentive),
    });
}

}  // namespace

void BuildGameMenuScene(SceneObject& scene) {
    AddScreens(scene,
               {Screen<InGameViewModel>(InGame), Screen<LevelCompleteViewModel>(Win), Screen<FailedViewModel>(Fail)});
}

Piece PraiseTexts() {
    return Compose<IncentiveTextManager>(PraiseLayout).Fill();
}

}  // namespace Halvex
