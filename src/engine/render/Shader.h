#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/render/GpuHandle.h"

namespace Halvex {

/// A program from assets/shaders/NAME.glsl, compiled when it is first used.
///
/// The file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may `#include "other.glsl"`. The
/// version, the precision and `VARYING` (`out` in the vertex stage, `in` in the other) are supplied.
class Shader {
public:
    explicit Shader(std::string name, std::vector<std::string> defines = {});

    /// Makes this the program that draws. Throws when it does not compile.
    void Use();

    /// These follow `Use`. A uniform that the program does not have is ignored; a sampler is set to its unit.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Mat4& value);

private:
    void Link();
    void Attach(const GpuHandle& program, unsigned stage, const std::string& source) const;
    int Location(const char* uniform);

    std::string _name;
    std::vector<std::string> _defines;
    GpuHandle _program;
    std::vector<std::pair<std::string, int>> _locations;
};

}  // namespace Halvex
