/*
 * Queues the mesh at its object's draw pose, or nothing when there is no mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (Mesh) queue.AddMesh(*this, Object().DrawPose(), Mesh->Bounds());
}

}  // namespace Halvex
