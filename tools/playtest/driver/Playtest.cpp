/*
 * Drives the game by queueing finger and key input and then running engine frames that take it in.
 * Sounds, haptics and log lines gather on the side until a Take call empties them.
 */
#include "playtest/driver/Playtest.h"

#include "engine/audio/Audio.h"
#include "engine/device/Haptics.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"

namespace Halvex {
namespace {

// Input counts y from the bottom: in a window 1000 high, 100 from the top becomes 900.
Vec2 FromBottomLeft(Vec2 position) {
    return {position.x, static_cast<float>(Window::Get().Height()) - position.y};
}

}  // namespace

Playtest::Playtest(const GameOptions& options) : _game(options) {
    Audio::Get().OnPlayed.Subscribe(this, [this](const std::string& group) { _feedback.Sounds.push_back(group); });
    Haptics::Get().OnPlayed.Subscribe(this, [this](HapticKind kind) { _feedback.Haptics.push_back(EnumName(kind)); });
}

// Each frame advances the game by a fixed step, whatever the real time spent: at a rate of 60, 120
// frames are two seconds of play.
void Playtest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _game.TheEngine().RunFrame(1.0 / _frameRate, false);
}

void Playtest::Press(Vec2 position) {
    Input::Get().QueuePress(FromBottomLeft(position));
}

void Playtest::Move(Vec2 position) {
    Input::Get().QueueMove(FromBottomLeft(position));
}

void Playtest::Release() {
    Input::Get().QueueRelease();
}

void Playtest::Tap(Vec2 position) {
    // A finger that is down, or whose lifting no frame has seen yet, would swallow the press.
    if (Input::Get().PointerHeld()) {
        Release();
        RunFrames(1);
    }
    // Press and release each get a frame of their own, so a tap costs two frames, or three when a
    // finger was still down.
    Press(position);
    RunFrames(1);
    Release();
    RunFrames(1);
}

void Playtest::Strike(Keystroke keystroke) {
    Input::Get().QueueKeystroke(std::move(keystroke));
    RunFrames(1);
}

void Playtest::SetPaused(bool paused) {
    // The exchange stores the new state and returns the old, so repeating a state does nothing.
    if (std::exchange(_paused, paused) == paused) return;
    Engine& engine = _game.TheEngine();
    // Focus goes before the pause and comes back after it ends, so the engine never has focus
    // while paused here.
    if (paused) engine.SetFocused(false);
    engine.SetPaused(paused);
    if (!paused) engine.SetFocused(true);
}

void Playtest::SaveScreenshot(const std::filesystem::path& file, Edges edges) {
    if (!Renderer::Get().Screenshot(edges).SavePng(file)) throw std::runtime_error("could not write " + file.string());
}

std::vector<Log::Line> Playtest::TakeLog() {
    // Keep takes the same lock, so a line logged meanwhile lands in this batch or the next.
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_log, {});
}

Playtest::Feedback Playtest::TakeFeedback() {
    return std::exchange(_feedback, {});
}

void Playtest::Keep(const Log::Line& line) {
    const std::scoped_lock lock(_logMutex);
    _log.push_back(line);
}

}  // namespace Halvex
