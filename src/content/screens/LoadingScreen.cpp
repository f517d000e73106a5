/*
 * Builds the loading screen as one piece with its own canvas: a backdrop with rays, the title, a
 * bobbing crowd, a progress bar and a line of small notes. LoadingScreenViewModel gets the bar,
 * the percentage and the notes through its wiring, while the decoration is left unbound and runs
 * without it.
 */
#include "content/screens/LoadingScreen.h"

#include "content/kit/Kit.h"
#include "content/kit/Looks.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "ui/loading/LoadingScreenViewModel.h"

namespace Halvex {
namespace {

using namespace Kit;

// Has to stay above the sort order of the other canvases, or they would be drawn over the loading
// screen.
constexpr int SortOrder = 100;

Piece Runner(Color color, float height, Vec2 place, float phase) {
    return Picture("decor/runner")
        .Tint(color)
        .Size(height)
        .At(Align::Bottom, place)
        .With<Bob>({._reach = {0, 14}, ._period = 0.5f, ._phase = phase});
}

Piece Crowd() {
    // Listed from back to front, so the runners grow from 270 to 420 towards the viewer. Each has
    // a different phase, which keeps them from bobbing in step.
    const Piece crowd = Stack({
        Glow(Theme::Ink.WithAlpha(0.3f), 36).Size(820, 90).At(Align::Bottom, {0, -20}),
        Runner(Theme::Purple, 270, {-330, 50}, 0.2f),
        Runner(Theme::Orange, 270, {330, 50}, 0.7f),
        Runner(Theme::Green, 330, {-180, 25}, 0.5f),
        Runner(Theme::Yellow, 330, {180, 25}, 0.35f),
        Runner(Theme::Paper, 420, {0, 0}, 0),
    });
    return crowd.Size(1000, 440);
}

Piece Layout(LoadingScreenViewModel& screen) {
    auto& fields = screen.Wiring();
    const auto note = [](const char* text) { return Caption(text).Tint(Theme::Paper.WithAlpha(0.7f)); };
    const Piece progress = Column({
        Heading("0%", 56).Bind(fields._loadingText),
        Bar(Theme::Green).Height(68).Bind(fields._loadingBar),
    });
    return Stack({
        Backdrop(Theme::Blue)
            .Do([](SceneObject& object) { object.Get<Image>()->Style.CoversWindow = true; })
            .Holding({
                Rays(Theme::Paper.WithAlpha(0.3f), 1500).At(Align::Center, {0, 60}),
            }),
        Heading("HALVEX", 210).Tint(Theme::Yellow).At(Align::Center, {0, 440}).Turned(4),
        Crowd().At(Align::Center, {0, -40}),
        progress.AlongBottom({140, 290}),
        Row({
                note("Development").Bind(fields._developmentMode),
                note("Prototype").Bind(fields._prototypeMode),
                note("Offline").Bind(fields._offlineMode),
                note("").Bind(fields._appVersion),
            })
            .AlongBottom(Theme::Margin),
    });
}

}  // namespace

Piece LoadingScreen() {
    // The canvas is added to the composed object itself, so the sort order holds for everything in
    // the layout.
    return Compose<LoadingScreenViewModel>(Layout).Named("LoadingScreen").Do([](SceneObject& object) {
        object.Add<Canvas>(SortOrder);
    });
}

}  // namespace Halvex
