#pragma once

#include <vector>

#include "base/Math.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

struct GridCreatorFields {
    /// A third of the distance between two rows.
    float _zOffset = 1;
    /// From the middle of a row to its outer slots.
    float xOffset = 1;
    /// The slots: children of the anchor, one for each member that the crowd can hold.
    std::vector<Ref<SceneObject>> _gridTransforms;
};

/// The crowd's formation, in rows of three behind its object, the anchor. It turns with the anchor's way of travel.
class GridCreator : public Wired<GridCreatorFields, Resettable> {
public:
    const std::vector<Ref<SceneObject>>& GridTransforms() const { return _gridTransforms; }
    const std::vector<Vec3>& GridPositions() const { return _gridPositions; }

    /// The slots beyond the crowd stay where they were.
    void CalculateMoveForwardGrid(int numberOfCharacters);
    /// Lines the crowd's slots up between two points of the world.
    void CalculatePusherGrid(Vec3 pointA, Vec3 pointB);
    /// Works the formation out at a row a frame, and then moves the slots.
    Routine CalculateMovingFormation();

    /// An anchor at rest faces +z.
    void FaceDirection();
    /// Forgets the last run. The anchor must be back at its start by then.
    void Reset() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// Works out the row that begins with that slot, in a formation of `count`, and returns the slot after it.
    size_t CalculateRow(size_t index, size_t count);
    void MoveSlots(size_t count);
    void LayOut(size_t count);

    std::vector<Vec3> _gridPositions;
    size_t _numberOfCharacters = 0;
    float _zIncrease = 0;
    Vec3 _oldPos;
};

}  // namespace Halvex
