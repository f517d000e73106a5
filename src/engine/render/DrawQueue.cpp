/*
 * Collects one view's meshes and sprites between `Begin` and `End`. `AddMesh` tests each mesh
 * against the camera's and the shadow's frustum and files it by pass; `End` sorts, merges what can
 * share a draw call, and lays out the instances so that each batch has one unbroken range. Batches
 * and instances are ready only after `End`.
 */
#include "engine/render/DrawQueue.h"

namespace Halvex {
namespace {

MatrixRows RowsOf(const Mat4& matrix) {
    // GLM stores columns, so the transpose is what makes `rows[0]` a row. The fourth row of a
    // placement is 0, 0, 0, 1 and is dropped.
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

Bounds Placed(const Bounds& bounds, const Mat4& placement) {
    Vec3 extents(0);
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(placement[axis])) * bounds.Extents[axis];
    return {placement * Vec4(bounds.Center, 1), extents};
}

bool CanShare(const MeshBatch& a, const MeshBatch& b) {
    // Materials are compared by value, so equal copies share a batch even at different addresses.
    return a.Mesh == b.Mesh && a.Skinned == b.Skinned && *a.Material == *b.Material;
}

}  // namespace

void DrawQueue::Begin(const View& view, float detail, const std::optional<Mat4>& shadowProjection) {
    _view = view;
    _detail = detail;
    _frustum = Frustum(view.ViewProjection);
    _shadowFrustum = shadowProjection ? std::optional(Frustum(*shadowProjection)) : std::nullopt;
    for (auto& entries : _entries) entries.clear();
    for (auto& batches : _batches) batches.clear();
    // Only the vertices go: the batches keep their textures and their memory for the next frame.
    for (SpriteBatch& batch : _sprites) batch.Vertices.clear();
    _instances.clear();
    _skeletons.clear();
}

void DrawQueue::AddMesh(const MeshRenderer& renderer, const Pose& pose, const Bounds& bounds, BoneSource* bones) {
    const Material& material = renderer.Material;
    const Mat4 placement = pose.Matrix();
    const Bounds box = Placed(bounds, placement);
    const bool isOpaque = material.Blend == Blending::Opaque;
    const bool isSeen = _frustum.Touches(box);
    const bool castsShadow = isOpaque && material.CastsShadows && _shadowFrustum && _shadowFrustum->Touches(box);
    // A mesh out of sight may still throw its shadow into view.
    if (!isSeen && !castsShadow) return;

    const Mesh& mesh = *renderer.Mesh;
    Entry entry{{&mesh.FormWithin(0), &material, bones != nullptr}, {RowsOf(placement), renderer.Tint}};
    if (bones) entry.Instance.Skeleton = static_cast<float>(AddSkeleton(*bones, placement));
    // The shadow pass gets its copy before the mesh and distance are set for the camera, and so
    // keeps the form for a budget of 0.
    if (castsShadow) _entries[Shadow].push_back(entry);
    if (!isSeen) return;

    const float radius = InPixels(glm::length(mesh.Bounds().Extents * pose.Scale), box.Center);
    // A radius of 20 pixels at a detail of 0.5 allows 200 triangles.
    entry.Batch.Mesh = &mesh.FormWithin(radius * radius * _detail);
    const Vec3 eye = _view.Eye.Position;
    const Vec3 nearest = glm::clamp(eye, box.Center - box.Extents, box.Center + box.Extents);
    // The minus sign makes the same ascending sort run from far to near. For a solid mesh the
    // distance is to its box, and 0 when the eye is inside.
    entry.Distance = isOpaque ? glm::distance(eye, nearest) : -glm::distance(eye, box.Center);
    _entries[isOpaque ? Opaque : Translucent].push_back(entry);
}

// A new texture can make the list grow and move its batches, so a returned reference holds only
// until the next call with a new one.
std::vector<SpriteVertex>& DrawQueue::Sprites(const Texture& texture) {
    const auto batch = std::ranges::find(_sprites, &texture, &SpriteBatch::Texture);
    return (batch != _sprites.end() ? *batch : _sprites.emplace_back(SpriteBatch{&texture})).Vertices;
}

void DrawQueue::End() {
    for (const Pass pass : {Shadow, Opaque, Translucent}) {
        if (pass != Shadow) std::ranges::sort(_entries[pass], {}, &Entry::Distance);
        AssignBatches(pass);
        GatherInstances(pass);
    }
}

float DrawQueue::InPixels(float length, Vec3 center) const {
    const Vec4 middle = _view.ViewProjection * Vec4(center, 1);
    // With a w of 0 the vector is a direction, and the camera's position has no effect on it.
    const Vec4 reach = _view.ViewProjection * Vec4(_view.Eye.Rotation * Axis::Up * length, 0);
    // Clip space is 2 high, hence the half: a reach of 1 at a w of 10 on 1000 pixels gives 50. The
    // lower limit on w keeps the result finite for a center beside or behind the eye.
    return std::abs(reach.y) * _view.Size.y / 2 / std::max(middle.w, 0.01f);
}

size_t DrawQueue::AddSkeleton(BoneSource& bones, const Mat4& placement) {
    std::array<Mat4, BoneSource::MaxBones> matrices;
    bones.WriteBones(matrices);
    std::ranges::transform(matrices, _skeletons.emplace_back().begin(),
                           [&placement](const Mat4& bone) { return RowsOf(placement * bone); });
    return _skeletons.size() - 1;
}

void DrawQueue::AssignBatches(Pass pass) {
    std::vector<MeshBatch>& batches = _batches[pass];
    for (Entry& entry : _entries[pass]) {
        // Translucent copies may only join the last batch, or they would be blended out of order.
        size_t index = pass == Translucent && !batches.empty() ? batches.size() - 1 : 0;
        while (index < batches.size() && !CanShare(batches[index], entry.Batch)) ++index;
        // What fits no batch opens a new one, so batches stand in the order of their first
        // entries.
        if (index == batches.size()) batches.push_back(entry.Batch);
        ++batches[index].InstanceCount;
        entry.BatchIndex = index;
    }
}

void DrawQueue::GatherInstances(Pass pass) {
    for (MeshBatch& batch : _batches[pass]) {
        batch.FirstInstance = _instances.size();
        // The counts become ranges: 3 and 2 after 10 earlier instances start at 10 and 13. Each
        // count is reset to 0, to serve below as the place to write next, and ends at its old
        // value.
        _instances.resize(_instances.size() + std::exchange(batch.InstanceCount, 0));
    }
    for (const Entry& entry : _entries[pass]) {
        MeshBatch& batch = _batches[pass][entry.BatchIndex];
        _instances[batch.FirstInstance + batch.InstanceCount++] = entry.Instance;
    }
}

}  // namespace Halvex
