// A mesh that is infinitely far away: only the directions of its vertices count.
VARYING vec4 color;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 paint;

uniform mat4 _ViewProjection;

void main() {
    vec4 projected = _ViewProjection * vec4(position, 0.0);
    gl_Position = vec4(projected.xy, projected.w * 0.999999, projected.w);
    color = vec4(paint.rgb * paint.a, paint.a);
}
#endif

#ifdef FRAGMENT
out vec4 result;

void main() {
    result = color;
}
#endif
