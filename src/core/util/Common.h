/*
 * Sets one layer throughout an object's hierarchy with a single visit.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Halvex::Common {

/// Inactive descendants too.
inline void SetLayerRecursively(SceneObject& object, int layer) {
    object.Visit(Among::All, [layer](SceneObject& each) { each.SetLayer(layer); });
}

}  // namespace Halvex::Common
