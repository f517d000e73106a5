// Fog and sky. With CUBE_FOG, fog takes the sky's colours, so that far things melt into it without an outline.
uniform vec4 _DepthPlane;
uniform vec3 _ElevationPlane;
uniform vec2 _FogRange;  // The start, and one over the length.
uniform vec3 _GradientFogColorHigh;
uniform vec3 _GradientFogColorLow;
uniform float _GradientFogCenter;
uniform float _VerticalFogStart;
uniform float _VerticalFogDistance;
uniform vec3 _SkyZenith;
uniform vec3 _SkyHorizon;

float DepthOf(vec3 world) {
    return dot(_DepthPlane, vec4(world, 1.0));
}

// By distance and by height. They are not clamped, so that they stay right across a long triangle.
vec2 FogAmounts(vec3 world) {
    float sunk = _VerticalFogDistance > 0.0 ? (_VerticalFogStart - world.y) / _VerticalFogDistance : 0.0;
    return vec2((DepthOf(world) - _FogRange.x) * _FogRange.y, sunk);
}

#ifdef FRAGMENT
vec3 AirColor() {
    float elevation = dot(_ElevationPlane, vec3(gl_FragCoord.xy, 1.0));
#ifdef CUBE_FOG
    vec3 high = mix(_SkyHorizon, _SkyZenith, clamp(elevation * 3.2, 0.0, 1.0));
#else
    vec3 high = _GradientFogColorHigh;
#endif
    float below = _GradientFogCenter * 2.0 - 1.0 - elevation;
    return mix(high, _GradientFogColorLow, clamp(below * 3.2, 0.0, 1.0));
}

vec3 Fogged(vec3 color, vec2 amounts) {
    amounts = clamp(amounts, 0.0, 1.0);
    return mix(mix(color, _GradientFogColorLow, amounts.y), AirColor(), amounts.x);
}
#endif
