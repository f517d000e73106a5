#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "engine/render/QuadBuffer.h"
#include "engine/render/Shader.h"
#include "engine/widgets/Widget.h"

namespace Halvex {

class Pictures;
class Texture;

struct Brush {
    Color Tint;
    /// Multiplies the tint: not at all at the height `ShadeFrom`, wholly at `ShadeTo`.
    Color Shade;
    float ShadeFrom = 1;
    float ShadeTo = 0;
    /// Nothing is painted to the right of this.
    float CutAt = Cascade::Far;

    /// When set, the texels are a distance field, which is filled where it is above `Edge`.
    float FieldPerTexel = 0;
    float Edge = 0.5f;
    float Softness = 0;

    /// Null for the atlas.
    const Texture* Sheet = nullptr;
    bool Additive = false;
    /// The tint alone, with no picture. A software renderer fills such a quad for half the cost of one that it must
    /// look up texels for; a GPU looks them up for nothing, and draws it along with the pictures.
    bool Solid = false;
};

/// Gathers the quads of any number of canvases, and draws them with one call for each change of texture, and on a
/// software renderer for each change between solid quads and pictures. Masks are cut out of the quads here, so they
/// cost no calls and what they hide is never filled.
class Painter {
public:
    struct Corner {
        Vec2 Position;
        Vec2 Texel;
        float Opacity = 1;
    };

    Painter();
    ~Painter();

    Pictures& Stock() { return *_pictures; }
    /// How finely what is being painted shows: window pixels to one of its units.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// On the screen a unit always covers that many pixels; in the world, that depends on how far away it is.
    void Begin(float pixelsPerUnit, bool onScreen);
    /// What follows is in the space of that pose, under that cascade.
    void MoveTo(const Pose& pose, const Cascade& cascade);
    void SetPose(const Pose& pose);
    void Unclip() { _cascade.Clip = Cascade().Clip; }
    /// False when nothing of the area would be left by the masks.
    bool Shows(const Rect& area) const;
    /// At most how many texels a pixel spans, in any direction, where so many of them cover a unit of what is being
    /// painted; nothing in the world.
    std::optional<float> TexelsPerPixel(float texelsPerUnit) const;

    void Quad(Rect area, Rect texels, const Brush& brush);
    void Quad(const std::array<Corner, 4>& corners, const Brush& brush);

    /// Draws what was gathered, in the blending and depth test that the caller has set up.
    void Flush(const Mat4& viewProjection);

private:
    struct Vertex {
        Vec3 Position;
        Vec2 Texel;
        Vec4 Tint;
        /// Field per texel, edge, softness, grey.
        Vec4 Finish;
        float Glint;
    };

    struct Batch {
        const Texture* Sheet;
        bool Solid;
        size_t FirstQuad;
    };

    Vec3 ToWorld(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }
    Vertex MakeVertex(const Corner& corner, const Brush& brush) const;
    void AddClipped(const std::array<Vertex, 4>& quad);

    std::unique_ptr<Pictures> _pictures;
    Shader _shader;
    Shader _solidShader;
    QuadBuffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;

    float _pixelsPerUnit = 1;
    bool _fillsSolids = false;
    bool _onScreen = false;
    Cascade _cascade;
    Vec3 _origin;
    Vec3 _right;
    Vec3 _up;
};

}  // namespace Halvex
