#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/System.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

class Component;

/// A scene on its way in or out. Awaiting it waits until it is done.
class SceneOperation {
public:
    /// The progress of a load whose objects are all built, and wait only to be woken.
    static constexpr float BuiltProgress = 0.9f;

    /// False for the load of a scene that does not exist, or the unload of one that is not loaded. Both count as done.
    explicit operator bool() const { return _valid; }
    bool IsDone() const;
    float Progress() const { return IsDone() ? 1 : BuiltProgress; }

    Routine operator co_await() const;

private:
    friend class Scenes;

    Ref<SceneObject> _scene;
    bool _valid = false;
    bool _unloading = false;
};

/// The scenes that the game has, and those of them that are loaded. A scene is a `SceneObject` that bears its name;
/// its children are its root objects. Loading always adds to what is there.
class Scenes : public System<Scenes> {
public:
    Scenes();
    ~Scenes();

    /// `build` adds the scene's root objects. If it throws, that is logged and the scene loads empty.
    void Register(std::string name, ObjectTemplate::Builder build);
    void Unregister(std::string_view name);
    bool CanLoad(std::string_view name) const { return _builders.contains(name); }

    /// Builds the scene now and wakes it at the start of the next frame, after those asked for earlier.
    SceneOperation Load(std::string_view name);
    /// Switches the scene off now and frees it at the end of the frame.
    SceneOperation Unload(std::string_view name);
    /// Those that are still loading too.
    void UnloadAll(const SceneObject* except = nullptr);

    /// Of loaded scenes, which are numbered in the order in which they loaded.
    size_t Count() const { return _loaded.size(); }
    SceneObject& At(size_t index) const { return *_loaded.at(index); }
    /// Null unless that scene is loaded.
    SceneObject* Find(std::string_view name) const;

    void WakeLoaded();
    void ForEachRunningComponent(const std::function<void(Component&)>& tell) const;

private:
    friend class Lifecycle;

    void Free(const SceneObject& scene);

    std::map<std::string, ObjectTemplate::Builder, std::less<>> _builders;
    std::vector<std::unique_ptr<SceneObject>> _loading;
    std::vector<std::unique_ptr<SceneObject>> _loaded;
};

}  // namespace Halvex
