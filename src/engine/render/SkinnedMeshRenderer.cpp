/*
 * Queues the mesh with a box around its cull sphere, and passes the bone source on only while it
 * lives.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (!Mesh) return;
    queue.AddMesh(*this, Object().DrawPose(), {CullCenter, Vec3(CullRadius)}, _bonesLife.Alive() ? _bones : nullptr);
}

}  // namespace Halvex
