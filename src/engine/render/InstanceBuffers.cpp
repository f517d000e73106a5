/*
 * Sends all of a queue's instances to the GPU in one buffer, and its skeletons in a texture, then
 * draws a batch from its own stretch of that buffer. `Upload` has to come before `Draw`, because a
 * batch's `FirstInstance` counts from the start of the uploaded queue.
 */
#include "engine/render/InstanceBuffers.h"

#include <GLES3/gl3.h>

#include "engine/render/DrawQueue.h"
#include "engine/render/Gpu.h"
#include "engine/render/VertexLayout.h"

namespace Halvex {
namespace {

constexpr int FirstLocation = 5;
constexpr VertexAttribute Attributes[] = {
    {4, offsetof(MeshInstance, Placement)},
    {4, offsetof(MeshInstance, Placement) + sizeof(Vec4)},
    {4, offsetof(MeshInstance, Placement) + 2 * sizeof(Vec4)},
    {4, offsetof(MeshInstance, Tint)},
    {1, offsetof(MeshInstance, Skeleton)},
};

}  // namespace

void InstanceBuffers::Upload(const DrawQueue& queue) {
    StreamVertices(_instances, std::as_bytes(std::span(queue.Instances())));
    if (!queue.Skeletons().empty()) UploadSkeletons(queue);
}

void InstanceBuffers::Draw(const MeshBatch& batch) const {
    batch.Mesh->Bind();
    // `Mesh::Bind` may leave another buffer bound, and attributes read from the one that is bound
    // when they are set.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    ApplyVertexLayout(Attributes, sizeof(MeshInstance), FirstLocation, batch.FirstInstance * sizeof(MeshInstance));
    // Steps these attributes once per instance instead of once per vertex.
    for (GLuint i = 0; i < std::size(Attributes); ++i) glVertexAttribDivisor(FirstLocation + i, 1);
    Gpu::Get().DrawTriangles(0, batch.Mesh->Indices().size(), batch.InstanceCount);
}

void InstanceBuffers::UploadSkeletons(const DrawQueue& queue) {
    if (!_skeletons) _skeletons = GpuHandle(GpuHandle::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + SkeletonUnit);
    glBindTexture(GL_TEXTURE_2D, _skeletons.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // One row per skeleton, one texel per `Vec4`.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, sizeof(DrawQueue::Skeleton) / sizeof(Vec4),
                 static_cast<GLsizei>(queue.Skeletons().size()), 0, GL_RGBA, GL_FLOAT, queue.Skeletons().data());
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Halvex
