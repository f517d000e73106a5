#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "engine/System.h"
#include "engine/render/Material.h"

namespace Halvex {

enum class DepthMode { Off, Test, TestAndWrite };

/// The state that a draw call runs in. Blending expects colours with their alpha multiplied in.
struct DrawState {
    Blending Blend = Blending::Translucent;
    DepthMode Depth = DepthMode::Off;
    bool CullBackFaces = false;

    bool operator==(const DrawState&) const = default;
};

/// The graphics driver, as far as all drawing shares it.
class Gpu : public System<Gpu>, public Owner {
public:
    Gpu();

    /// Makes sure that there is a context to draw with. A launch that draws nothing never needs one.
    void Prepare();

    void Apply(const DrawState& state);
    /// Draws the bound vertex array's triangles, `instances` times over.
    void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);
    /// Draws one triangle that covers the target, for a shader that makes its corners from the vertex id.
    void DrawCover();
    /// Clears the target's depth, and its colour when one is given.
    void Clear(std::optional<Color> color);

    /// True when the processor does the drawing, which makes every pixel dear.
    bool IsSoftware();

    /// An SVG under assets/sprites, named without its ending, as a small texture. Plain white for an empty name.
    const Texture& SpriteTexture(const std::string& name);

    /// Counted since the start.
    size_t DrawCalls() const { return _drawCalls; }
    size_t Triangles() const { return _triangles; }
    /// The driver's objects that exist now.
    int LiveObjects() const { return _liveObjects; }

private:
    friend class GpuHandle;

    std::optional<DrawState> _state;
    std::optional<bool> _isSoftware;
    size_t _drawCalls = 0;
    size_t _triangles = 0;
    int _liveObjects = 0;
    std::map<std::string, std::shared_ptr<const Texture>> _sprites;
};

}  // namespace Halvex
