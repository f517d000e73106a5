#pragma once

#include "content/world/Modelling.h"

// Flat shapes for a sky's backdrop. Directions are in degrees, right of +z and up from the horizon.
namespace Halvex {

/// Puts a shape that faces up on the sky, facing the eye, its z upwards. One unit there is about one degree.
Pose OnSky(float azimuth, float elevation);

/// A disc in a halo.
void PaintSun(MeshBuilder& sky, float azimuth, float elevation, float radius, Color color);
/// Flat-bottomed clouds all the way round.
void PaintClouds(MeshBuilder& sky, Random& random, Color bottom, Color top);
/// Land all round the horizon, fading towards its foot. Hills are `width` wide, with a top of `flatness` times that.
void PaintHills(MeshBuilder& sky, Random& random, Color color, float width, float height, float flatness);

}  // namespace Halvex
