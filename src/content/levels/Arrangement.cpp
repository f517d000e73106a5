/*
 * Reads how a level piece repeats, and hands its copies to an `ObjectPlacer` on a child of the
 * piece's object. `Describe` refuses a ring beside a grid, and `Place` counts on that: any ring
 * above 0 picks the circle, whatever the columns and rows say.
 */
#include "content/levels/Arrangement.h"

#include "content/levels/LevelPiece.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/levels/ObjectPlacer.h"

namespace Halvex {
namespace {

constexpr int MostInALine = 40;

}  // namespace

void Arrangement::Describe(JsonFields& fields) {
    ReadCount(fields, "columns", Columns, 1, MostInALine);
    ReadCount(fields, "rows", Rows, 1, MostInALine);
    fields("gap", Gap);
    ReadCount(fields, "ring", Ring, 0, MostInALine);
    ReadPositive(fields, "radius", Radius);
    fields.Check("ring", Ring == 0 || Columns * Rows == 1, "a ring or a grid, not both");
}

void Arrangement::Place(SceneObject& object, const ObjectTemplate& copy, float height, bool stacked) const {
    // A placer lays a grid out from beside its first corner, and a ring about itself.
    const Vec2 corner = Ring > 0 ? Vec2(0) : -Gap * Vec2(Columns - 1, Rows + 1) / 2.0f;
    SceneObject& placer = object.AddChild("Placer");
    // With 3 columns, 2 rows and a gap of 2 both ways the corner is (-2, -3): half of two gaps
    // across, but half of three along, one more than lies between the rows.
    placer.SetLocalPosition({corner.x, height, corner.y});
    placer
        .Add<ObjectPlacer>({._objectToSpawn = copy,
                            ._shapeType = Ring > 0 ? FormationShape::circle : FormationShape::Square,
                            ._zxPlaneOffset = Gap,
                            ._numberOfObjectsOnX = Columns,
                            ._numberOfObjectsOnZ = Rows,
                            ._useYPlane = stacked,
                            ._numberOfYRows = 1,
                            ._yOffset = height,
                            ._numberOfObjects = Ring,
                            ._radius = Radius})
        .PlaceObjects();
}

}  // namespace Halvex
