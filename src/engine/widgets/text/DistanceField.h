#pragma once

namespace Halvex {

class Bitmap;

/// Replaces a shape's coverage by the distance to its edge, in every channel: a half on the edge, 1 at `reach` pixels
/// inside and 0 as far outside. Such a picture stays sharp at any size, and gives outlines for free.
void TurnIntoDistanceField(Bitmap& shape, float reach);

}  // namespace Halvex
