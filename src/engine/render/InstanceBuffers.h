#pragma once

#include "engine/render/GpuHandle.h"

namespace Halvex {

class DrawQueue;
struct MeshBatch;

/// A queue's instances and skeletons on the GPU, where the shadow pass and the view both draw from them.
class InstanceBuffers {
public:
    static constexpr int SkeletonUnit = 2;

    void Upload(const DrawQueue& queue);
    /// Draws with the shader in use.
    void Draw(const MeshBatch& batch) const;

private:
    void UploadSkeletons(const DrawQueue& queue);

    GpuHandle _instances;
    GpuHandle _skeletons;
};

}  // namespace Halvex
