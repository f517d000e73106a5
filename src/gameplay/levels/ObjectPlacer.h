#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

enum class FormationShape { Square, circle };

struct ObjectPlacerFields {
    bool _placeObjects = false;
    ObjectTemplate _objectToSpawn;
    FormationShape _shapeType = FormationShape::Square;

    /// Between a grid's columns and between its rows. The first row lies one spacing ahead of the placer.
    Vec2 _zxPlaneOffset;
    int _numberOfObjectsOnX = 0;
    int _numberOfObjectsOnZ = 0;

    bool _useYPlane = false;
    /// The layers on top of the first. The lowest of them lies at twice `_yOffset`.
    int _numberOfYRows = 0;
    float _yOffset = 0;

    /// Of a ring.
    int _numberOfObjects = 0;
    float _radius = 0;
};

/// Lays out copies of an object as its children, in a grid or a ring, and stacks further layers on them.
class ObjectPlacer : public Wired<ObjectPlacerFields> {
public:
    /// Has it lay out again in its next update.
    void RequestLayout() { _placeObjects = true; }
    /// Replaces the last layout.
    void PlaceObjects();

    /// In the order in which they were made.
    const std::vector<Ref<SceneObject>>& Objects() const { return objects; }

private:
    void OnUpdate() override;

    void PlaceGrid();
    void PlaceRing();
    void Stack();
    void Place(Vec3 position, Quat rotation = {});

    std::vector<Ref<SceneObject>> objects;
};

namespace TransformUtils {

/// From the last child to the first.
void DestoryAllChildren(SceneObject& parent);

}  // namespace TransformUtils

}  // namespace Halvex
