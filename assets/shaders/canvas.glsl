// Everything on a canvas: pictures, and glyphs and rounded shapes from distance fields. SOLID fills with the tint
// alone, for the plain rectangles that a picture would only multiply by one.

uniform mat4 viewProjection;
uniform vec2 sheetSize;
uniform sampler2D sheet;

VARYING vec2 texel;
VARYING vec4 tint;
VARYING float glint;
// Field per texel (0 for a picture), edge, softness, grey.
flat VARYING vec4 finish;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inTexel;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inFinish;
layout(location = 4) in float inGlint;

void main() {
    texel = inTexel;
    tint = inTint;
    finish = inFinish;
    glint = inGlint;
    gl_Position = viewProjection * vec4(inPosition, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 color;

void main() {
#ifdef SOLID
    color = tint;
#else
    vec4 picture = texture(sheet, texel / sheetSize);

    vec2 texelsPerPixel = fwidth(texel);
    float blur = max(max(texelsPerPixel.x, texelsPerPixel.y) * finish.x * 0.65, finish.z) + 0.001;
    float cover = smoothstep(max(finish.y - blur, 0.0), finish.y + blur, picture.a);

    color = (finish.x > 0.0 ? vec4(cover) : picture) * tint;
#endif
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), finish.w);
    color.rgb = mix(color.rgb, vec3(color.a), 0.6 * max(1.0 - abs(glint), 0.0));
}
#endif
