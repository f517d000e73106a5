#pragma once

#include <span>

#include "engine/render/MeshRenderer.h"

namespace Halvex {

/// Poses the bones of a skinned mesh. It is asked only when the mesh is about to be drawn.
class BoneSource {
public:
    static constexpr size_t MaxBones = 16;

    /// Each matrix takes its bone's vertices from where they were modelled to where they are now, in the space of the
    /// renderer's object. All `MaxBones` of them arrive as the identity.
    virtual void WriteBones(std::span<Mat4> bones) = 0;

protected:
    ~BoneSource() = default;
};

/// Draws a mesh whose every vertex follows one bone. All who share a mesh and a material are drawn in one call.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// `source` is a `BoneSource` and an `Owner`. Without one, the mesh is drawn as it was modelled.
    template <class Source>
    void SetBoneSource(Source* source) {
        _bones = source;
        _bonesLife = source->Watch();
    }

    void Submit(DrawQueue& queue) const override;

    /// A sphere, in the object's space, that holds the mesh in its current pose.
    Vec3 CullCenter{0, 1, 0};
    float CullRadius = 1.5f;

private:
    BoneSource* _bones = nullptr;
    LifeWatch _bonesLife;
};

}  // namespace Halvex
