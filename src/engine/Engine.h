#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Math.h"

namespace Halvex {

struct EngineOptions {
    std::filesystem::path DataFolder;
    glm::ivec2 WindowSize{540, 960};
    /// No window on the screen, no sound, and nothing else of the desktop.
    bool Headless = true;
    uint64_t Seed = 1;
    /// Where the device's clock starts; without it, the real clock.
    std::optional<DateTime> Now;
};

/// Owns the engine's systems and runs the frame. It knows no game: that registers scenes and loads the first.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// One frame of that many seconds. Without `draw` all else still happens, renders to textures included. A drawn
    /// frame calls `beforeDrawing` once its work is done, just before it is drawn.
    void RunFrame(double seconds, bool draw, const std::function<void()>& beforeDrawing = {});

    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Destroys every scene, routine and process-wide value now, while whatever they rely on is still there.
    void Clear();

    /// Raised early in each frame, for whoever has answers from outside to deliver.
    Event<> OnDeliverAnswers;

private:
    struct Systems;

    std::unique_ptr<Systems> _systems;
};

}  // namespace Halvex
