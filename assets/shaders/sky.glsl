#include "air.glsl"
#include "cover.glsl"

#ifdef FRAGMENT
out vec4 result;

void main() {
    result = vec4(AirColor(), 1.0);
}
#endif
