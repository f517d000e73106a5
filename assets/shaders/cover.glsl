// The vertex stage of a shader that covers its whole target, behind everything else.
VARYING vec2 screenPoint;

#ifdef VERTEX
void main() {
    screenPoint = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(screenPoint * 2.0 - 1.0, 1.0, 1.0);
}
#endif
