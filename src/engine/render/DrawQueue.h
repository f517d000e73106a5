#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/View.h"

namespace Halvex {

/// The first three rows of a placement's matrix.
using MatrixRows = std::array<Vec4, 3>;

/// What sets one copy of a mesh apart within a draw call.
struct MeshInstance {
    MatrixRows Placement;
    Color Tint;
    /// The index of a skinned copy's skeleton.
    float Skeleton = 0;
};

/// One draw call's worth of copies.
struct MeshBatch {
    const Halvex::Mesh* Mesh = nullptr;
    const Halvex::Material* Material = nullptr;
    bool Skinned = false;
    size_t FirstInstance = 0;
    size_t InstanceCount = 0;
};

struct SpriteVertex {
    Vec3 Position;
    Vec2 Uv;
    /// With an alpha of 0 it adds light.
    Pixel Color;
};

/// Gathers what one view shows, leaves out what it cannot see, and orders the rest into few draw calls. It keeps its
/// memory from frame to frame.
class DrawQueue {
public:
    using Skeleton = std::array<MatrixRows, BoneSource::MaxBones>;
    enum Pass { Shadow, Opaque, Translucent, PassCount };

    struct SpriteBatch {
        const Halvex::Texture* Texture = nullptr;
        std::vector<SpriteVertex> Vertices;
    };

    /// A mesh is allowed `detail` triangles for the square of its radius in pixels.
    void Begin(const View& view, float detail, const std::optional<Mat4>& shadowProjection);
    const View& CurrentView() const { return _view; }

    /// `bounds` is in the space of `pose`.
    void AddMesh(const MeshRenderer& renderer, const Pose& pose, const Bounds& bounds, BoneSource* bones = nullptr);
    /// The list to add quads to. They are drawn after all meshes. The texture must be one of the `Gpu`'s sprites.
    std::vector<SpriteVertex>& Sprites(const Texture& texture);

    /// Turns what was added into batches: solid ones from near to far, translucent ones from far to near.
    void End();

    const std::vector<MeshBatch>& Batches(Pass pass) const { return _batches[pass]; }
    const std::vector<MeshInstance>& Instances() const { return _instances; }
    const std::vector<Skeleton>& Skeletons() const { return _skeletons; }
    const std::vector<SpriteBatch>& SpriteBatches() const { return _sprites; }

private:
    struct Entry {
        MeshBatch Batch;
        MeshInstance Instance;
        float Distance = 0;
        size_t BatchIndex = 0;
    };

    float InPixels(float length, Vec3 center) const;
    size_t AddSkeleton(BoneSource& bones, const Mat4& placement);
    void AssignBatches(Pass pass);
    void GatherInstances(Pass pass);

    View _view;
    float _detail = 1;
    Frustum _frustum;
    std::optional<Frustum> _shadowFrustum;
    std::array<std::vector<Entry>, PassCount> _entries;
    std::array<std::vector<MeshBatch>, PassCount> _batches;
    std::vector<MeshInstance> _instances;
    std::vector<Skeleton> _skeletons;
    std::vector<SpriteBatch> _sprites;
};

}  // namespace Halvex
