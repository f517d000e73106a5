/*
 * Reuses switched-off instances of a template and has a new one built only when none is available.
 * Each entry keeps the pose its instance was built with, for every reuse to restore.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

SceneObject& ObjectPool::Spawn(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    // The loop below dereferences every entry, so dead ones go first.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Instance || entry.Instance->IsDestroyed(); });
    for (Entry& entry : _entries) {
        SceneObject& instance = *entry.Instance;
        if (!entry.Available || instance.Template() != objectTemplate) continue;
        entry.Available = false;
        instance.SetParent(parent);
        instance.SetLocalPose(entry.StartPose);
        // Last, so that components wake under the new parent and in the start pose.
        instance.SetActive(true);
        return instance;
    }
    return objectTemplate.Instantiate(parent, [this](SceneObject& instance) {
        _entries.push_back({instance, instance.LocalPose()});
    });
}

void ObjectPool::Return(SceneObject& instance) {
    instance.SetActive(false);
    for (Entry& entry : _entries) {
        if (entry.Instance == &instance) entry.Available = true;
    }
}

}  // namespace Halvex
