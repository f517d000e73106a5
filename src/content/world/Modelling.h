#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "base/Random.h"
#include "engine/render/MeshBuilder.h"

// Shapes and helpers that the world's models share.
namespace Halvex {

inline constexpr std::array<float, 2> BothSides{-1, 1};

/// A grey to multiply a tint by.
constexpr Color Shade(float brightness) {
    return {brightness, brightness, brightness};
}

/// The mesh of that name and size, modelled the first time that it is asked for. Sharing it lets its copies be drawn
/// together.
SharedMesh SharedModel(std::string_view name, Vec3 size, const std::function<void(MeshBuilder&)>& model);

/// These lay a shape's y axis along another; the first also turns what faces up to face -z.
Pose Upright(Vec3 position, Vec3 scale = Vec3(1));
Pose AlongX(Vec3 position);
Pose Squashed(Vec3 position, Vec3 scale);
/// Turned about the y axis.
Pose Turned(float degrees, Vec3 position = {});

/// The point of a circle about the origin.
Vec2 OnCircle(float degrees, float radius = 1);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);
/// A bent bar that points along +y.
std::vector<Vec2> ChevronOutline(float width, float thickness);

/// A flat line with round joints in the xy plane, facing -z.
void AddStroke(MeshBuilder& mesh, std::span<const Vec2> points, float width, float z);
/// An upright cylinder that stands on the origin, in bands of two colours.
void AddStripedPole(MeshBuilder& mesh, float bottomRadius, float topRadius, float height, int bands, Color first,
                    Color second);
/// A lumpy stone, half sunk in the ground.
void AddBoulder(MeshBuilder& mesh, Random& random, Vec3 position, float radius);
/// A heap of domes.
void AddCloud(MeshBuilder& mesh, Random& random, float radius, Color bottom, Color top);

template <class Choices>
auto PickFrom(const Choices& choices, Random& random) {
    return choices[random.Index(std::size(choices))];
}

}  // namespace Halvex
