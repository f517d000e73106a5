#pragma once

#include "content/world/Modelling.h"
#include "content/world/PieceLooks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

/// Gives the object a renderer of the `SharedModel` of that name and size.
inline MeshRenderer& AddPieceModel(SceneObject& object, std::string_view name, Vec3 size, Color tint,
                                   const std::function<void(MeshBuilder&)>& model) {
    return object.Add<MeshRenderer>(SharedModel(name, size, model), Material(), tint);
}

}  // namespace Halvex
