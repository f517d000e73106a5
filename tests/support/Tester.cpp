/*
 * Turns test steps into text commands for `Ask`, which each kind of tester implements, and turns
 * the JSON answers into records. A refused command becomes an exception in `Do`. Nothing moves in
 * the game unless frames are asked for, so the waiting methods alternate between looking and
 * running a frame. Screen contents are fetched anew for each look and never cached.
 */
#include "support/Tester.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "base/JsonRecord.h"

namespace Halvex {
namespace {

using namespace std::chrono_literals;

// Real time, unlike `SecondsToSettle`, which is game time.
constexpr auto Patience = 90s;
constexpr auto PauseBetweenFrames = 2ms;
constexpr double SecondsToSettle = 10;
constexpr float RestingDrift = 0.5f;

// An empty screen name matches every screen.
bool IsOn(const UiItem& item, std::string_view screen) {
    return screen.empty() || item.Screen == screen;
}

std::optional<UiItem> Frontmost(const std::vector<UiItem>& items, const std::function<bool(const UiItem&)>& matches) {
    // Searches from the back, so of several matches the last in the list wins.
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

Json Tester::Do(std::string_view command) {
    Json answer = Ask(command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].AsString()));
    return answer;
}

void Tester::SetPreference(std::string_view key, const Json& value) {
    Do(fmt::format("set {} {}", key, value.Compact()));
}

void Tester::Launch() {
    // Sends the rate that is already held, so that the game steps by the same rate with which this
    // class converts seconds to frames.
    SetFrameRate(_frameRate);
    if (!Await([this] { return !State().Loading; })) GiveUp("Start-up does not end");
}

void Tester::SetFrameRate(int framesPerSecond) {
    Do(fmt::format("rate {}", framesPerSecond));
    // Kept only once the command has succeeded; a refused rate leaves the old one in use.
    _frameRate = framesPerSecond;
}

void Tester::RunFrames(int count) {
    Do(fmt::format("frames {}", count));
}

void Tester::RunSeconds(double seconds) {
    // Rounds to the nearest frame: at a rate of 20, 0.33 seconds is 6.6 and runs 7 frames.
    RunFrames(static_cast<int>(std::lround(seconds * _frameRate)));
}

bool Tester::RunUntil(const Condition& condition, double seconds) {
    for (int frame = 0; !condition(); ++frame) {
        // The limit is in frames: 2 seconds at a rate of 60 allow 120 frames, with a last look at
        // the condition after the final one.
        if (frame >= seconds * _frameRate) return false;
        RunFrames();
    }
    return true;
}

bool Tester::Await(const Condition& condition) {
    // For work whose length does not depend on game time, such as a server's answer. The deadline
    // is on the real clock, and the pause between frames gives that work time to proceed.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames();
        std::this_thread::sleep_for(PauseBetweenFrames);
    }
    return true;
}

void Tester::Press(Vec2 position) {
    Do(fmt::format("down {} {}", position.x, position.y));
}

void Tester::Move(Vec2 position) {
    Do(fmt::format("move {} {}", position.x, position.y));
}

void Tester::Release() {
    Do("up");
}

void Tester::TapAt(Vec2 position) {
    Do(fmt::format("tap {} {}", position.x, position.y));
}

void Tester::Tap(std::string_view name, std::string_view screen) {
    std::optional<UiItem> control;
    const auto isAtRest = [&] {
        // Stores the new look and gets back the one from a frame before. The first look has
        // nothing to compare with, so at least one frame runs before a tap, and a control still
        // sliding in is not tapped at a place it is leaving.
        const std::optional<UiItem> before = std::exchange(control, FindControl(name, screen));
        return before && control && glm::distance(before->Center(), control->Center()) < RestingDrift;
    };
    if (!RunUntil(isAtRest, SecondsToSettle)) GiveUp(fmt::format("No control \"{}\" comes within reach", name));
    TapAt(control->Center());
}

void Tester::Type(std::string_view text) {
    // As a JSON string, quotes and line breaks are escaped and the command stays on one line.
    Do("type " + Json(text).Compact());
}

void Tester::PressKey(std::string_view name) {
    Do(fmt::format("key {}", name));
}

GameState Tester::State() {
    return FromJson<GameState>(Do("state"));
}

std::vector<UiItem> Tester::Ui() {
    return FromJson<std::vector<UiItem>>(Do("ui")["items"]);
}

std::optional<UiItem> Tester::Find(std::string_view name, std::string_view screen) {
    return Frontmost(Ui(), [&](const UiItem& item) { return item.Name == name && IsOn(item, screen); });
}

std::vector<std::string> Tester::Texts(std::string_view screen) {
    std::vector<std::string> texts;
    for (const UiItem& item : Ui()) {
        if (!item.Text.empty() && IsOn(item, screen)) texts.push_back(item.Text);
    }
    return texts;
}

bool Tester::Shows(std::string_view text) {
    return std::ranges::any_of(Texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool Tester::ShowsScreen(std::string_view screen) {
    return std::ranges::any_of(Ui(), [screen](const UiItem& item) { return item.Screen == screen; });
}

std::vector<std::string> Tester::TakeSounds() {
    // One answer brings both sounds and haptics, so both are stored. Taking the sounds leaves the
    // haptics for `TakeHaptics`, and the other way round.
    GatherFeedback();
    return std::exchange(_sounds, {});
}

std::vector<std::string> Tester::TakeHaptics() {
    GatherFeedback();
    return std::exchange(_haptics, {});
}

void Tester::Screenshot(const std::filesystem::path& file) {
    Do("shot " + file.string());
}

std::optional<UiItem> Tester::FindControl(std::string_view name, std::string_view screen) {
    // Unlike `Find`, passes over items that are not controls, such as a label with the same name
    // as its button.
    return Frontmost(Ui(), [&](const UiItem& item) { return item.Control && item.Name == name && IsOn(item, screen); });
}

void Tester::GatherFeedback() {
    const Json answer = Do("feedback");
    for (const Json& sound : answer["sounds"].AsArray()) _sounds.push_back(sound.AsString());
    for (const Json& haptic : answer["haptics"].AsArray()) _haptics.push_back(haptic.AsString());
}

void Tester::GiveUp(std::string_view problem) {
    std::string message = fmt::format("{}. On the screen:", problem);
    // Lists what the screen holds, so that a failed wait can be understood from its message alone.
    // This always ends in a throw, and callers rely on not going on after it.
    for (const UiItem& item : Ui()) {
        message +=
            fmt::format("\n  {} {} \"{}\"{}", item.Screen, item.Name, item.Text, item.Control ? " (control)" : "");
    }
    throw std::runtime_error(message);
}

}  // namespace Halvex
