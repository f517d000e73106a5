#include "air.glsl"
#include "cover.glsl"

#ifdef FRAGMENT
uniform vec3 _ElevationPlane;

out vec4 result;

void main() {
    result = vec4(AirColor(dot(_ElevationPlane, vec3(screenPoint, 1.0))), 1.0);
}
#endif
