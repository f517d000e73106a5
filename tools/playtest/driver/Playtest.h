#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "content/Game.h"
#include "engine/device/Input.h"
#include "engine/render/Renderer.h"

namespace Halvex {

/// The whole game without a window, stepped by its caller and played through the same input as a finger. Positions are
/// window pixels from the top left, as in a screenshot.
class Playtest : public Owner {
public:
    struct Feedback {
        std::vector<std::string> Sounds;
        std::vector<std::string> Haptics;
    };

    /// The first scene loads with the first frame.
    explicit Playtest(const GameOptions& options);

    Game& TheGame() { return _game; }

    void SetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }
    /// As fast as it can, without drawing the main view.
    void RunFrames(int count);

    // The next frame sees these.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();

    // These run the frames that the game needs to see them.
    void Tap(Vec2 position);
    void Strike(Keystroke keystroke);

    /// Leaves the foreground or returns to it, with the focus.
    void SetPaused(bool paused);

    /// Throws when the PNG cannot be written.
    void SaveScreenshot(const std::filesystem::path& file, Edges edges = Edges::Smooth);

    // Each gives what has gathered since its last call.
    std::vector<Log::Line> TakeLog();
    Feedback TakeFeedback();

private:
    void Keep(const Log::Line& line);

    std::mutex _logMutex;
    std::vector<Log::Line> _log;
    Log::Listener _logListener{[this](const Log::Line& line) { Keep(line); }};
    Feedback _feedback;
    int _frameRate = 60;
    bool _paused = false;
    Game _game;
};

}  // namespace Halvex
