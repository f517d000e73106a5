// Shows a perspective view's depth as a bright band that lies at a distance from the camera.
#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _Picture;
uniform highp sampler2D _Depth;
uniform vec2 _ClipRange;
uniform float _WaveDistance;

const float WaveLength = 4.0;
const vec4 WaveColor = vec4(0.2, 1.0, 0.9, 1.0);

out vec4 result;

void main() {
    float depth = texture(_Depth, screenPoint).r;
    float distance = _ClipRange.x * _ClipRange.y / mix(_ClipRange.y, _ClipRange.x, depth);
    float wave = distance > _WaveDistance ? 0.0 : smoothstep(_WaveDistance - WaveLength, _WaveDistance, distance);
    result = mix(texture(_Picture, screenPoint), WaveColor, wave);
}
#endif
