#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Halvex {

/// Draws a mesh where its object stands.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh, Halvex::Material material = {}, Color tint = Colors::White)
        : Mesh(std::move(mesh)), Material(std::move(material)), Tint(tint) {}

    void Submit(DrawQueue& queue) const override;

    SharedMesh Mesh;
    Halvex::Material Material;
    /// Colours the vertices that were modelled as tinted; its alpha fades all of them. Renderers that differ in
    /// nothing else still share a draw call.
    Color Tint;
};

}  // namespace Halvex
