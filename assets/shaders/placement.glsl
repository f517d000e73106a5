// Places the vertices of instanced meshes. With SKINNED, each vertex follows one bone of its instance's skeleton.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 traits;  // Bone, tint, glow, sway.
layout(location = 5) in mat3x4 instancePlacement;
layout(location = 8) in vec4 instanceTint;
layout(location = 9) in float instanceSkeleton;

uniform mat4 _ViewProjection;
uniform highp sampler2D _Skeletons;
uniform vec4 _Sway;  // The swing, and the time.

mat3x4 Placement() {
#ifdef SKINNED
    ivec2 texel = ivec2(int(traits.x * 255.0 + 0.5) * 3, instanceSkeleton);
    return mat3x4(texelFetch(_Skeletons, texel, 0), texelFetch(_Skeletons, texel + ivec2(1, 0), 0),
                  texelFetch(_Skeletons, texel + ivec2(2, 0), 0));
#else
    return instancePlacement;
#endif
}

vec3 WorldPosition(mat3x4 placement) {
    vec3 world = vec4(position, 1.0) * placement;
#ifndef SKINNED
    world += _Sway.xyz * traits.w * sin(_Sway.w * 1.6 + world.x * 0.31 + world.z * 0.23);
#endif
    return world;
}
