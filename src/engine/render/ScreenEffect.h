#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Shader.h"

namespace Halvex {

class RenderTexture;

/// A shader that a camera passes its finished picture through. It can read `_Picture`, `_Depth` and `_ClipRange`.
class ScreenEffect {
public:
    /// assets/shaders has "depth-wave", which reads "_WaveDistance".
    explicit ScreenEffect(std::string shaderName) : _shader(std::move(shaderName)) {}

    void SetValue(const std::string& uniform, float value) { _values[uniform] = value; }

    /// The texture in which the picture waits for the effect.
    RenderTexture& Source(glm::ivec2 size);
    void Draw(float nearPlane, float farPlane);

private:
    Shader _shader;
    std::map<std::string, float> _values;
    std::shared_ptr<RenderTexture> _source;
};

}  // namespace Halvex
