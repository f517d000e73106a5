// Draws depth alone, as the sun sees it.
#ifdef VERTEX
#include "placement.glsl"

void main() {
    gl_Position = _ViewProjection * vec4(WorldPosition(Placement()), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
