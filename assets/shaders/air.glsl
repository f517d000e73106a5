// Fog and sky. With CUBE_FOG, fog takes the sky's colours, so that far things melt into it without an outline.
uniform vec4 _DepthPlane;
uniform vec2 _FogRange;  // The start, and one over the length.
uniform vec3 _GradientFogColorHigh;
uniform vec3 _GradientFogColorLow;
uniform float _GradientFogCenter;
uniform float _VerticalFogStart;
uniform float _VerticalFogDistance;
uniform vec3 _SkyZenith;
uniform vec3 _SkyHorizon;

// How quickly the gradient changes with elevation.
const float Steepness = 3.2;

float DepthOf(vec3 world) {
    return dot(_DepthPlane, vec4(world, 1.0));
}

float DistanceFog(float depth) {
    return clamp((depth - _FogRange.x) * _FogRange.y, 0.0, 1.0);
}

float HeightFog(float height) {
    return _VerticalFogDistance > 0.0 ? clamp((_VerticalFogStart - height) / _VerticalFogDistance, 0.0, 1.0) : 0.0;
}

// The elevation is how far a line of sight rises for each unit of depth.
vec3 AirColor(float elevation) {
#ifdef CUBE_FOG
    vec3 high = mix(_SkyHorizon, _SkyZenith, clamp(elevation * Steepness, 0.0, 1.0));
#else
    vec3 high = _GradientFogColorHigh;
#endif
    float below = _GradientFogCenter * 2.0 - 1.0 - elevation;
    return mix(high, _GradientFogColorLow, clamp(below * Steepness, 0.0, 1.0));
}
