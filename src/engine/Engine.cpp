/*
 * Builds the engine's systems, runs them in a fixed order for each frame, and takes them down
 * again. A frame goes from input and outside answers through the physics steps and updates to
 * layout and drawing, and ends by freeing what was destroyed. The order matters, because each
 * stage works with what the earlier ones left behind.
 */
#include "engine/Engine.h"

#include "base/Files.h"
#include "engine/Chance.h"
#include "engine/ProcessState.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Haptics.h"
#include "engine/device/Input.h"
#include "engine/device/Preferences.h"
#include "engine/device/Window.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widgets.h"

namespace Halvex {

/// In the order in which they need one another.
struct Engine::Systems {
    explicit Systems(const EngineOptions& options)
        : Clock(options.Now),
          Chance(options.Seed),
          Window(options.WindowSize, options.Headless),
          Device(options.DataFolder, options.Headless),
          Preferences(options.DataFolder),
          Haptics(options.Headless),
          Audio(options.Headless ? nullptr : Mixer::OpenSpeakers()),
          Localization(AssetPath("terms"), Device.SystemLanguage()) {}

    // Members are constructed in this order and destroyed in reverse, whatever the initialiser
    // list says. Device has to stay above Localization, whose constructor asks it for the
    // language.
    Halvex::Clock Clock;
    Halvex::Chance Chance;
    Halvex::Window Window;
    Halvex::Device Device;
    Halvex::Preferences Preferences;
    Halvex::Input Input;
    Halvex::Haptics Haptics;
    Halvex::Audio Audio;
    Halvex::Localization Localization;

    Halvex::Gpu Gpu;
    Halvex::Renderer Renderer;
    Halvex::Widgets Widgets;
    Halvex::Physics Physics;
    Halvex::Routines Routines;
    Halvex::Tweens Tweens;
    Halvex::Lifecycle Lifecycle;
    Halvex::Scenes Scenes;
    Halvex::ObjectPool ObjectPool;
    Halvex::ProcessState ProcessState;
};

Engine::Engine(const EngineOptions& options) : _systems(std::make_unique<Systems>(options)) {}

Engine::~Engine() {
    // Runs while all systems still exist; the members are destroyed only after this body.
    Clear();
}

void Engine::RunFrame(double seconds, bool draw, const std::function<void()>& beforeDrawing) {
    Systems& systems = *_systems;
    systems.Clock.BeginFrame(seconds);
    systems.Input.BeginFrame();
    systems.Audio.Update(Clock::DeltaTime());

    Guarded([&] { systems.Widgets.Pointer.Route(); });
    OnDeliverAnswers.Raise();
    systems.Scenes.WakeLoaded();
    systems.Lifecycle.RunStarts();

    // A frame may run several steps or none. Routines and tweens move on within each step and once
    // more for the frame itself, below.
    while (systems.Clock.BeginStep()) {
        systems.Lifecycle.RunPhysicsStep();
        systems.Routines.ResumeDue();
        systems.Tweens.Advance();
        systems.Physics.Step();
        systems.Clock.EndStep();
    }

    systems.Lifecycle.RunUpdates();
    systems.Routines.ResumeDue();
    systems.Tweens.Advance();
    // After the tweens, so that late updates see where this frame's movement ended, and before
    // layout and drawing, which then include their changes.
    systems.Lifecycle.RunLateUpdates();
    systems.Widgets.LayOut();
    systems.Renderer.Advance(Clock::DeltaTime());
    if (draw) {
        if (beforeDrawing) beforeDrawing();
        systems.Renderer.DrawFrame();
    }

    systems.Routines.ResumeAtEndOfFrame();
    // Waits until drawing and the end-of-frame routines are over, so that neither meets an object
    // already freed.
    systems.Lifecycle.FreeDestroyed();
    systems.Routines.Sweep();
}

void Engine::SetPaused(bool paused) {
    // Components hear of the pause before the save below, so preferences that they set in response
    // are saved too.
    _systems->Scenes.ForEachRunningComponent([paused](Component& component) { component.OnApplicationPause(paused); });
    // A paused app may never come back.
    if (paused) _systems->Preferences.Save();
}

void Engine::SetFocused(bool focused) {
    _systems->Scenes.ForEachRunningComponent(
        [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::Clear() {
    // Scenes go first and process-wide values last, since objects in a scene may still use those
    // values while they are being destroyed. The destructor calls this again, so it has to work on
    // an engine that is already empty.
    _systems->Scenes.UnloadAll();
    _systems->Lifecycle.FreeDestroyed();
    _systems->Routines.Sweep();
    _systems->Tweens.Clear();
    _systems->ProcessState.Clear();
}

}  // namespace Halvex
