#pragma once

#include <memory>

#include "base/Color.h"
#include "base/Math.h"

namespace Halvex {

class Texture;

enum class Blending { Opaque, Translucent, Additive };

/// How a surface looks. It is a value: renderers with the same mesh and equal materials are drawn in one call.
struct Material {
    /// Multiplies the whole surface.
    Halvex::Color Color;
    std::shared_ptr<const Halvex::Texture> Texture;
    Blending Blend = Blending::Opaque;
    /// The shader's "_Alpha": fades a material that is not opaque.
    float Alpha = 1;
    bool Lit = true;
    /// The strength of the highlight and of the bright rim. A matt surface, at 0, is the cheapest to draw.
    float Gloss = 0.35f;
    bool DoubleSided = false;
    /// Only what is opaque casts a shadow.
    bool CastsShadows = true;
    bool ReceivesShadows = true;
    /// How far the vertices that sway swing to and fro, in world units.
    Vec3 Sway{0};

    bool operator==(const Material&) const = default;
};

}  // namespace Halvex
