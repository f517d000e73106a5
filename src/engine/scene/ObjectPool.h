#pragma once

#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/System.h"
#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

/// Hands out instances of templates again in place of building new ones. A returned instance stays where it is,
/// switched off, and leaves the pool if its scene unloads.
class ObjectPool : public System<ObjectPool> {
public:
    /// An active instance under the parent, in the local pose that its template gives it.
    SceneObject& Spawn(const ObjectTemplate& objectTemplate, SceneObject& parent);
    /// Switches the instance off and makes it available. Returning it twice does no harm.
    void Return(SceneObject& instance);

private:
    struct Entry {
        Ref<SceneObject> Instance;
        Pose StartPose;
        bool Available = false;
    };

    std::vector<Entry> _entries;
};

}  // namespace Halvex
