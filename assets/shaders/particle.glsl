// Particles and trails: unlit, and thinned out by fog rather than coloured by it.
#include "air.glsl"

VARYING vec2 texturePoint;
VARYING vec4 color;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 paint;

uniform mat4 _ViewProjection;

void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
    texturePoint = uv;
    color = paint * (1.0 - DistanceFog(DepthOf(position)));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Picture;

out vec4 result;

void main() {
    result = texture(_Picture, texturePoint) * color;
}
#endif
