#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "playtest/driver/GameState.h"
#include "playtest/driver/UiItem.h"

namespace Halvex {

/// Plays a game through the playtest's commands, wherever that game runs. What it cannot do, it throws, saying what
/// was on the screen. Positions are window pixels from the top left.
class Tester {
public:
    using Condition = std::function<bool()>;

    virtual ~Tester() = default;

    /// The answer to one line, be it a refusal.
    virtual Json Ask(std::string_view command) = 0;
    /// The answer to a line that has to succeed.
    Json Do(std::string_view command);

    /// Meant for before `Launch`.
    void SetPreference(std::string_view key, const Json& value);
    /// Runs start-up to its end.
    void Launch();

    void SetFrameRate(int framesPerSecond);
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition does not come true within that much game time.
    [[nodiscard]] bool RunUntil(const Condition& condition, double seconds = 30);
    /// For what depends on the network: runs frames for as long as a heavily loaded machine may need.
    [[nodiscard]] bool Await(const Condition& condition);

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void TapAt(Vec2 position);
    /// Waits until a control of that name can be reached and has come to rest, and taps the frontmost. `screen` is the
    /// type of its view model. Where the control waits for the network, `Await` it first.
    void Tap(std::string_view name, std::string_view screen = {});
    void Type(std::string_view text);
    void PressKey(std::string_view name);

    GameState State();
    std::vector<UiItem> Ui();
    /// The frontmost visible item of that name.
    std::optional<UiItem> Find(std::string_view name, std::string_view screen = {});
    bool CanTap(std::string_view name, std::string_view screen = {}) { return FindControl(name, screen).has_value(); }
    /// Every visible text, from back to front.
    std::vector<std::string> Texts(std::string_view screen = {});
    /// Whether some visible text contains this one.
    bool Shows(std::string_view text);
    bool ShowsScreen(std::string_view screen);

    // Each gives the names played since its own last call.
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeHaptics();

    void Screenshot(const std::filesystem::path& file);

private:
    std::optional<UiItem> FindControl(std::string_view name, std::string_view screen);
    void GatherFeedback();
    [[noreturn]] void GiveUp(std::string_view problem);

    int _frameRate = 60;
    std::vector<std::string> _sounds;
    std::vector<std::string> _haptics;
};

}  // namespace Halvex
