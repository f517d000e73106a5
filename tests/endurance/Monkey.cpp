/*
 * Plays the game with random touches, keys, pauses and restarts, and finds the way back to the
 * home screen. The choices come from one set of dice, so a seed repeats them as long as the game
 * reacts alike. Commands pass through Do, which logs them, sends them to the game and adds up
 * their frames. That sum decides when Play ends, while GoHome goes by steps and by whether Play
 * can be tapped.
 */
#include "endurance/Monkey.h"

#include "base/Log.h"
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/damage/Damage.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainMenuViewModel.h"

namespace Halvex {
namespace {

// The order of these names sets no priority, since the search goes by the order of the controls on
// the screen.
constexpr std::string_view WaysOut[] = {"Close", "Back", "Cancel", "No", "OK", "Continue", "Retry", "PlayTab"};
/// More than the longest run, or the opening of a pinata, takes.
constexpr int MostStepsHome = 400;
// With 400 steps, the way home may take 8000 frames of waiting, besides those of the taps.
constexpr int FramesToAStep = 20;
constexpr int LongestWait = 400;

std::string PathOf(const UiItem& control) {
    return control.Screen + "/" + control.Name;
}

}  // namespace

void Monkey::Play(int frames) {
    // The end is counted from the frames already played, and a deed or wait once begun is not cut
    // short. Play may therefore run over by some hundred frames.
    for (const int end = _framesPlayed + frames; _framesPlayed < end;) {
        if (Input::Get().HasTextFocus() && !_dice.OneIn(4)) TypeOrPressAKey();
        DoSomething();
        // Hasty fingers find other faults than patient ones, which alone get past an animation.
        Wait(_dice.OneIn(2) ? _dice.Between(0, 2) : _dice.Between(3, 25));
        // Without these, no countdown would run out, and the 0 key would end nearly every run before its finish.
        if (_dice.OneIn(_game.State().InProgress ? 10 : 80)) Wait(_dice.Between(1, LongestWait));
    }
}

void Monkey::GoHome() {
    for (int step = 0; step < MostStepsHome; ++step) {
        // Called in each step, so that GoHome also works on a game that has not been started or is
        // just restarting.
        _game.Launch();
        if (_game.CanTap("Play")) return;
        StepTowardsHome();
        Wait(FramesToAStep);
    }
    // What remains can only be waiting for the network.
    const auto isHome = [this] {
        StepTowardsHome();
        return _game.CanTap("Play");
    };
    // If Play is still out of reach, this last tap is what throws.
    if (!_game.Await(isHome)) _game.Tap("Play");
}

void Monkey::DoSomething() {
    // The limits are running totals out of 1000: 500 for controls, 300 for taps anywhere, 120 for
    // drags, 20 each for mail, keys and pauses, 12 for the 0 key, 6 for a screenshot and 2 for a
    // restart. A roll of 995 takes a screenshot.
    const size_t roll = _dice.Index(1000);
    if (roll < 500) return TapAControl();
    if (roll < 800) return TapAt(Anywhere());
    if (roll < 920) return Drag();
    if (roll < 940) return OpenTheMail();
    if (roll < 960) return TypeOrPressAKey();
    if (roll < 980) return Pause();
    if (roll < 992) return Do("key 0", 1);
    if (roll < 998) return static_cast<void>(Renderer::Get().Screenshot(Edges::Plain));
    Restart();
}

// Of a few controls, the one least tried: that leads to the screens that chance alone would seldom reach.
void Monkey::TapAControl() {
    const std::vector<UiItem> controls = Controls();
    if (controls.empty()) return;
    const UiItem control =
        std::min({_dice.Pick(controls), _dice.Pick(controls), _dice.Pick(controls)},
                 [this](const UiItem& a, const UiItem& b) { return _taps[PathOf(a)] < _taps[PathOf(b)]; });
    ++_taps[PathOf(control)];
    Log::Info("Monkey: aims at {}", PathOf(control));
    // All taps go to the place where the control was first seen, so later ones may hit whatever
    // has appeared there since.
    for (int taps = _dice.OneIn(8) ? _dice.Between(2, 8) : 1; taps > 0; --taps) TapAt(control.Center());
}

void Monkey::Drag() {
    Vec2 finger = Anywhere();
    Do(fmt::format("down {} {}", finger.x, finger.y));
    for (int moves = _dice.Between(1, 5); moves > 0; --moves) {
        Wait(_dice.Between(1, 8));
        finger += Vec2{_dice.Range(-150, 150), _dice.Range(-150, 150)};
        Do(fmt::format("move {} {}", finger.x, finger.y));
    }
    // One drag in four leaves the finger down, and the next deeds meet a touch that is still held.
    if (!_dice.OneIn(4)) Do("up");
}

void Monkey::TypeOrPressAKey() {
    if (Input::Get().HasTextFocus() && !_dice.OneIn(4)) {
        // Written as JSON, the text is quoted and escaped, so quotes or line breaks in it cannot
        // split the command.
        return Do("type " + Json(_dice.OneIn(3) ? AwkwardText(_dice) : _dice.Pick(Vocabulary)).Compact(), 1);
    }
    Do(fmt::format("key {}", _dice.Pick(std::array{"Return", "Backspace", "Escape", "Space"})), 1);
}

void Monkey::Pause() {
    Do("pause");
    Wait(_dice.Between(0, 5));
    Do("resume");
}

// Home keeps the mail's button hidden, so no finger could.
void Monkey::OpenTheMail() {
    if (!_game.CanTap("Play")) return;
    Log::Info("Monkey: opens the mail");
    Service<UIService>::Get()->Object().GetInChildren<MainMenuViewModel>()->OnDevMessagesPressed();
}

void Monkey::Restart() {
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    if (!loading || !loading->HasFinished()) return;
    Log::Info("Monkey: restarts the game");
    loading->UnloadAllScenesAndRestart(ReloadGameReason::NewUpdate);
}

void Monkey::StepTowardsHome() {
    const std::vector<UiItem> controls = Controls();
    // Searched from the end, so the last match wins: of PlayTab, OK and Close in this order, Close
    // is tapped.
    const auto wayOut =
        std::find_first_of(controls.rbegin(), controls.rend(), std::begin(WaysOut), std::end(WaysOut),
                           [](const UiItem& control, std::string_view name) { return control.Name == name; });
    if (wayOut != controls.rend()) return TapAt(wayOut->Center());
    // Without a known way out, chance has to find one. Pick is not reached when the list is empty.
    TapAt(controls.empty() || _dice.OneIn(2) ? Anywhere() : _dice.Pick(controls).Center());
}

void Monkey::Do(const std::string& command, int frames) {
    Log::Info("Monkey: {}", command);
    _game.Do(command);
    // The frames are what the caller states and are not measured, so the number must fit the
    // command.
    _framesPlayed += frames;
}

void Monkey::Wait(int frames) {
    Do(fmt::format("frames {}", frames), frames);
}

void Monkey::TapAt(Vec2 position) {
    Do(fmt::format("tap {} {}", position.x, position.y), 2);
}

Vec2 Monkey::Anywhere() {
    // Two fractions scaled to the window: 0.5 and 0.25 in a window of 400 by 800 give 200, 200.
    // The braces fix the order of the two rolls.
    return Vec2{_dice.Value(), _dice.Value()} * Vec2(Window::Get().Width(), Window::Get().Height());
}

std::vector<UiItem> Monkey::Controls() {
    std::vector<UiItem> items = UiItem::AllVisible();
    std::erase_if(items, [](const UiItem& item) { return !item.Control; });
    return items;
}

}  // namespace Halvex
