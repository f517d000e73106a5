// Every mesh. Light and fog are worked out for each vertex, since a software renderer pays dearly for each pixel: a
// surface that reaches far into the fog needs vertices along the way. FINE adds what a GPU can afford.
uniform vec3 _Finish;  // Gloss, unlit, opaque.

VARYING vec4 litColor;
#ifdef SHADOWED
VARYING vec3 sunShare;
VARYING vec3 shadowPoint;
#endif
#if defined(GLOSSY) && defined(FINE)
VARYING vec4 highlight;  // How far the normal is off the highlight, and the highlight's strength.
#endif
#ifdef TEXTURED
VARYING vec2 texturePoint;
VARYING vec3 airShare;
#endif

float HighlightAt(vec4 highlight) {
    float nearness = max(1.0 - dot(highlight.xyz, highlight.xyz), 0.0);
    return nearness * nearness * highlight.w;
}

#ifdef VERTEX
#include "air.glsl"
#include "placement.glsl"

uniform vec4 _Color;
uniform float _Alpha;
uniform vec3 _Eye;
uniform vec3 _Ambient;
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _Reflection;
uniform mat4 _ShadowProjection;
uniform vec3 _Shadow;  // Strength, distance, texel size.

// How far light wraps round to the side that faces away from it.
const float Wrap = 0.25;
const float Fill = 0.3;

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

    float depth = DepthOf(world);
    float far = DistanceFog(depth);
    float sunk = HeightFog(world.y) * (1.0 - far);
    float clear = 1.0 - far - sunk;
    vec3 air = AirColor((world.y - _Eye.y) / max(depth, 0.01)) * far + _GradientFogColorLow * sunk;

    vec4 surface = paint * _Color * vec4(mix(vec3(1.0), instanceTint.rgb, traits.y), instanceTint.a * _Alpha);
    float alpha = max(surface.a, _Finish.z);
    float glow = max(traits.z, _Finish.y);
    float sunlit = clamp((dot(facing, _ToSun) + Wrap) * 0.95, 0.0, 1.0);
    vec3 sun = surface.rgb * _SunColor * (sunlit * (1.0 - glow));
    vec3 color = sun + surface.rgb * mix(_Ambient * (0.92 + 0.08 * facing.y), vec3(1.0), glow);

#ifdef GLOSSY
    vec3 toEye = normalize(_Eye - world);
    float rim = 1.0 - abs(dot(facing, toEye));
    color += _Reflection * (rim * rim * rim * _Finish.x * (0.35 + 0.2 * facing.y));
    // A little light from the eye gives shape to the side that the sun does not reach.
    color += surface.rgb * ((1.0 - rim) * (1.0 - sunlit) * (1.0 - glow) * Fill);
    vec3 offHighlight = facing - normalize(toEye + _ToSun);
#ifdef FINE
    highlight = vec4(offHighlight * 2.6, _Finish.x * 0.8 * clear * alpha);
#else
    // Broader and fainter, or it would wink on and off as vertices pass through it.
    color += HighlightAt(vec4(offHighlight * 1.5, _Finish.x * 0.45));
#endif
#endif

#ifdef SHADOWED
    // Looking from a little way off the surface keeps it from shadowing itself.
    vec3 lifted = world + (facing * 1.4 + _ToSun) * _Shadow.z;
    shadowPoint = (_ShadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    sunShare = sun * (_Shadow.x * clear * alpha * clamp((1.0 - depth / _Shadow.y) * 5.0, 0.0, 1.0));
#endif

#ifdef TEXTURED
    texturePoint = uv;
    airShare = air * alpha;
    litColor = vec4(color * clear, 1.0) * alpha;
#else
    litColor = vec4(color * clear + air, 1.0) * alpha;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Picture;
uniform highp sampler2DShadow _ShadowMap;

out vec4 result;

#ifdef SHADOWED
float Shadow() {
#ifdef FINE
    float light = 0.0;
    float texel = 1.0 / float(textureSize(_ShadowMap, 0).x);
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(i & 1, i >> 1) - 0.5) * texel * 1.2;
        light += texture(_ShadowMap, shadowPoint + vec3(offset, 0.0)) * 0.25;
    }
#else
    float light = texture(_ShadowMap, shadowPoint);
#endif
    vec3 fromMiddle = abs(shadowPoint - 0.5);
    return max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) < 0.5 ? 1.0 - light : 0.0;
}
#endif

void main() {
    result = litColor;
    float shadow = 0.0;
#ifdef SHADOWED
    shadow = Shadow();
    result.rgb -= sunShare * shadow;
#endif
#ifdef TEXTURED
    vec4 texel = texture(_Picture, texturePoint);
    texel.a = max(texel.a, _Finish.z);
    result = result * texel + vec4(airShare * texel.a, 0.0);
#endif
#if defined(GLOSSY) && defined(FINE)
    result.rgb += HighlightAt(highlight) * (1.0 - shadow);
#endif
}
#endif
