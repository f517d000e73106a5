// Every mesh. All that can be is worked out for each vertex, since a software renderer pays dearly for each pixel.
#include "air.glsl"

uniform vec3 _Finish;  // Gloss, unlit, opaque.
uniform vec3 _Shadow;  // Strength, distance, texel size.

VARYING vec4 litColor;
VARYING vec2 fog;
#ifdef SHADOWED
VARYING vec3 sunShare;
VARYING vec4 shadowPoint;  // In the shadow map, and how far the shadow has faded in.
#endif
#ifdef GLOSSY
VARYING vec3 offHighlight;
#endif
#ifdef TEXTURED
VARYING vec2 texturePoint;
#endif

#ifdef VERTEX
#include "placement.glsl"

uniform vec4 _Color;
uniform float _Alpha;
uniform vec3 _Eye;
uniform vec3 _Ambient;
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _Reflection;
uniform mat4 _ShadowProjection;

// How far light wraps round to the side that faces away from it.
const float Wrap = 0.25;

vec3 WorldNormal(mat3x4 placement) {
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    vec3 scaleSquared = x * x + y * y + z * z;
    return normalize(vec4(normal / scaleSquared, 0.0) * placement);
}

void main() {
    mat3x4 placement = Placement();
    vec3 world = WorldPosition(placement);
    vec3 facing = WorldNormal(placement);
    gl_Position = _ViewProjection * vec4(world, 1.0);
    fog = FogAmounts(world);

    vec4 surface = paint * _Color * vec4(mix(vec3(1.0), instanceTint.rgb, traits.y), instanceTint.a * _Alpha);
    float glow = max(traits.z, _Finish.y);
    float sunlit = clamp((dot(facing, _ToSun) + Wrap) * 0.95, 0.0, 1.0);
    vec3 sun = surface.rgb * _SunColor * (sunlit * (1.0 - glow));
    vec3 shade = surface.rgb * mix(_Ambient * (0.92 + 0.08 * facing.y), vec3(1.0), glow);
    litColor = vec4(shade + sun, max(surface.a, _Finish.z));

#ifdef GLOSSY
    vec3 toEye = normalize(_Eye - world);
    float rim = 1.0 - abs(dot(facing, toEye));
    litColor.rgb += _Reflection * (rim * rim * rim * _Finish.x * (0.35 + 0.2 * facing.y));
    offHighlight = (facing - normalize(toEye + _ToSun)) * 2.6;
#endif
#ifdef SHADOWED
    sunShare = sun * _Shadow.x;
    // Looking from a little way off the surface keeps it from shadowing itself.
    vec3 lifted = world + (facing * 1.4 + _ToSun) * _Shadow.z;
    shadowPoint.xyz = (_ShadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    shadowPoint.w = (1.0 - DepthOf(world) / _Shadow.y) * 5.0;
#endif
#ifdef TEXTURED
    texturePoint = uv;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Picture;
uniform highp sampler2DShadow _ShadowMap;

out vec4 result;

#ifdef SHADOWED
float Shadow() {
#ifdef SOFT_SHADOWS
    float light = 0.0;
    float texel = 1.0 / float(textureSize(_ShadowMap, 0).x);
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(i & 1, i >> 1) - 0.5) * texel * 1.2;
        light += texture(_ShadowMap, shadowPoint.xyz + vec3(offset, 0.0)) * 0.25;
    }
#else
    float light = texture(_ShadowMap, shadowPoint.xyz);
#endif
    vec3 fromMiddle = abs(shadowPoint.xyz - 0.5);
    float inside = (0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 30.0;
    return (1.0 - light) * clamp(min(shadowPoint.w, inside), 0.0, 1.0);
}
#endif

void main() {
    vec4 color = litColor;
    float shadow = 0.0;
#ifdef SHADOWED
    shadow = Shadow();
    color.rgb -= sunShare * shadow;
#endif
#ifdef TEXTURED
    vec4 texel = texture(_Picture, texturePoint);
    color *= vec4(texel.rgb / max(texel.a, 0.004), max(texel.a, _Finish.z));
#endif
#ifdef GLOSSY
    float highlight = max(1.0 - dot(offHighlight, offHighlight), 0.0);
    color.rgb += highlight * highlight * _Finish.x * 0.8 * (1.0 - shadow);
#endif
    result = vec4(Fogged(color.rgb, fog) * color.a, color.a);
}
#endif
