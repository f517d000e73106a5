#pragma once

#include "base/JsonRecord.h"
#include "base/Math.h"

namespace Halvex {

class ObjectTemplate;
class SceneObject;

/// How a piece repeats about its place: once, in a grid or in a ring.
struct Arrangement {
    /// `gap` is the spacing of a grid that gives none.
    explicit Arrangement(float gap) : Gap(gap) {}

    void Describe(JsonFields& fields);
    bool IsSingle() const { return Columns * Rows == 1 && Ring == 0; }
    /// The copies stand `height` above the object. With `stacked`, another layer stands on top of them.
    void Place(SceneObject& object, const ObjectTemplate& copy, float height, bool stacked = false) const;

    int Columns = 1;
    int Rows = 1;
    Vec2 Gap;
    int Ring = 0;
    float Radius = 3;
};

}  // namespace Halvex
