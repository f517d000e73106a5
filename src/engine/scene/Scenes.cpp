/*
 * Builds scenes from registered functions and keeps them in two lists, one for scenes built but
 * not yet woken and one for those that have been. Load fills the first, WakeLoaded moves its
 * scenes to the second, and Free drops a scene from whichever holds it. A SceneOperation watches
 * its scene through a reference and works out its state anew at each question.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

bool SceneOperation::IsDone() const {
    // For an unload only an empty reference counts as done, since the scene is switched off well
    // before it is freed.
    return !_scene || (!_unloading && _scene->IsActive());
}

Routine SceneOperation::operator co_await() const {
    return Until([operation = *this] { return operation.IsDone(); });
}

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

void Scenes::Register(std::string name, ObjectTemplate::Builder build) {
    _builders.insert_or_assign(std::move(name), std::move(build));
}

void Scenes::Unregister(std::string_view name) {
    _builders.erase(std::string(name));
}

SceneOperation Scenes::Load(std::string_view name) {
    SceneOperation operation;
    const auto builder = _builders.find(name);
    if (builder == _builders.end()) return operation;

    SceneObject& scene = *_loading.emplace_back(new SceneObject(builder->first));
    try {
        builder->second(scene);
    } catch (const std::exception& error) {
        Log::Exception(error);
        scene.DestroyChildren();
    }
    operation._scene = scene;
    operation._valid = true;
    return operation;
}

SceneOperation Scenes::Unload(std::string_view name) {
    SceneOperation operation;
    operation._scene = Find(name);
    operation._valid = operation._unloading = static_cast<bool>(operation._scene);
    if (operation) operation._scene->Destroy();
    return operation;
}

void Scenes::UnloadAll(const SceneObject* except) {
    for (auto* list : {&_loading, &_loaded}) {
        for (size_t i = list->size(); i-- > 0;) {
            if ((*list)[i].get() != except) (*list)[i]->Destroy();
        }
    }
}

SceneObject* Scenes::Find(std::string_view name) const {
    for (const auto& scene : _loaded) {
        // A destroyed scene stays listed until it is freed. Passing over it lets a second Unload
        // of the same name reach the next scene that bears it.
        if (scene->Name() == name && !scene->IsDestroyed()) return scene.get();
    }
    return nullptr;
}

void Scenes::WakeLoaded() {
    // The list is emptied before anything wakes, so a scene that a waking one loads joins a fresh
    // list and waits for the next call.
    for (auto& scene : std::exchange(_loading, {})) _loaded.emplace_back(std::move(scene))->FinishBuilding();
}

void Scenes::ForEachRunningComponent(const std::function<void(Component&)>& tell) const {
    std::vector<Component*> components;
    for (const auto& scene : _loaded) {
        scene->Visit(Among::Active, [&components](SceneObject& object) {
            for (const auto& component : object.Components()) components.push_back(component.get());
        });
    }
    // `tell` may add objects or components, which would upset the loops above, so it runs only
    // after they end. IsRunning is asked right before each call, to pass over a component that an
    // earlier call stopped.
    for (Component* component : components) {
        if (component->IsRunning()) Guarded([&] { tell(*component); });
    }
}

void Scenes::Free(const SceneObject& scene) {
    for (auto* list : {&_loading, &_loaded}) {
        const auto place = std::ranges::find(*list, &scene, &std::unique_ptr<SceneObject>::get);
        if (place == list->end()) continue;
        // Out of the list first, so that the list is whole while the scene's destructors run.
        const std::unique_ptr<SceneObject> freed = std::move(*place);
        list->erase(place);
        return;
    }
}

}  // namespace Halvex
