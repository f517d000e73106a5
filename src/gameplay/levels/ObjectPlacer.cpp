/*
 * Replaces a placer's copies with a fresh grid or ring, made in the placer's local space, and then
 * stacks layers on it if asked. `objects` holds the copies in order of creation, and `Stack`
 * relies on finding just the first layer there.
 */
#include "gameplay/levels/ObjectPlacer.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

void ObjectPlacer::PlaceObjects() {
    // The list is emptied here, so that `Stack` cannot count old copies.
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
        if (object) object->Destroy();
    }
    _placeObjects = false;

    if (_shapeType == FormationShape::Square) PlaceGrid();
    if (_shapeType == FormationShape::circle) PlaceRing();
    if (_useYPlane) Stack();
}

void ObjectPlacer::OnUpdate() {
    if (_placeObjects) PlaceObjects();
}

void ObjectPlacer::PlaceGrid() {
    for (int row = 0; row < _numberOfObjectsOnZ; ++row) {
        for (int column = 0; column < _numberOfObjectsOnX; ++column) {
            // Spacings of 2 and 3 put column 1 of row 0 at x 2, z 3.
            const Vec2 place = Vec2(column, row + 1) * _zxPlaneOffset;
            Place({place.x, 0, place.y});
        }
    }
}

void ObjectPlacer::PlaceRing() {
    const Pose& placer = Object().WorldPose();
    for (int i = 0; i < _numberOfObjects; ++i) {
        // Four objects stand at 0, 90, 180 and 270 degrees. With none, the loop never reaches this
        // division.
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(_numberOfObjects);
        const Vec3 position = placer.Position + Vec3(std::cos(angle), 0, std::sin(angle)) * _radius;
        // The ring is laid out along world axes, while `Place` takes local values. The conjugate
        // cancels the placer's own rotation.
        Place(placer.InverseTransformPoint(position), glm::conjugate(placer.Rotation) * Euler(0, -Degrees(angle), 0));
    }
}

void ObjectPlacer::Stack() {
    // Taken before the loops, since `Place` appends to the same list. Four objects and two further
    // layers end as twelve.
    const size_t layerSize = objects.size();
    for (int layer = 1; layer <= _numberOfYRows; ++layer) {
        for (size_t i = 0; i < layerSize; ++i) {
            const Pose below = objects[i]->LocalPose();
            Place({below.Position.x, static_cast<float>(layer + 1) * _yOffset, below.Position.z}, below.Rotation);
        }
    }
}

void ObjectPlacer::Place(Vec3 position, Quat rotation) {
    objects.emplace_back(_objectToSpawn.Instantiate(Object(), [&](SceneObject& copy) {
        copy.SetLocalPosition(position);
        copy.SetLocalRotation(rotation * copy.LocalRotation());
    }));
}

void TransformUtils::DestoryAllChildren(SceneObject& parent) {
    parent.DestroyChildren();
}

}  // namespace Halvex
