/*
 * Lays the crowd's slots out around the anchor and turns the anchor along its way of travel. A
 * layout works out positions row by row in _gridPositions, with _zIncrease carrying the depth from
 * one row to the next, and MoveSlots then hands them to the slots. The count kept by
 * CalculateMoveForwardGrid is what the pusher line, the moving formation and Reset go by.
 */
#include "gameplay/crowd/GridCreator.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr size_t RowLength = 3;
constexpr Vec3 PusherLineOffset{0, 0, 2};

}  // namespace

void GridCreator::CalculateMoveForwardGrid(int numberOfCharacters) {
    // Negative counts must become 0 before the conversion to size_t, which would turn -1 into a
    // huge number and fill every slot.
    _numberOfCharacters = std::min<size_t>(std::max(numberOfCharacters, 0), _gridTransforms.size());
    LayOut(_numberOfCharacters);
}

void GridCreator::CalculatePusherGrid(Vec3 pointA, Vec3 pointB) {
    for (size_t i = 0; i < _numberOfCharacters; ++i) {
        // Dividing by the count leaves pointB itself free: four members stand at 0, 0.25, 0.5 and
        // 0.75 of the way.
        const float share = static_cast<float>(i) / static_cast<float>(_numberOfCharacters);
        _gridPositions[i] = Lerp(pointA, pointB, share) + PusherLineOffset;
        _gridTransforms[i]->SetPosition(_gridPositions[i]);
    }
}

Routine GridCreator::CalculateMovingFormation() {
    for (size_t index = 0; index < _numberOfCharacters;) {
        index = CalculateRow(index, _numberOfCharacters);
        co_await NextFrame();
    }
    MoveSlots(_numberOfCharacters);
}

void GridCreator::FaceDirection() {
    const Vec3 newPos = Object().Position();
    Object().SetRotation(LookRotation(Normalized(newPos - _oldPos)));
    _oldPos = newPos;
}

void GridCreator::Reset() {
    _oldPos = Object().Position();
    // Enemies measure to the first free slot, so where the last crowd left the free ones would matter.
    LayOut(_gridTransforms.size());
    LayOut(_numberOfCharacters);
}

void GridCreator::OnCreate() {
    // Reset writes into this vector by index, so it needs its full size first.
    _gridPositions.resize(_gridTransforms.size());
    Reset();
}

void GridCreator::OnStart() {
    Service<GameController>::Get()->SetGridCreator(*this);
}

void GridCreator::OnPhysicsStep() {
    if (Service<GameController>::Get()->IsGameInProgress()) FaceDirection();
}

size_t GridCreator::CalculateRow(size_t index, size_t count) {
    const size_t length = std::min(count - index, RowLength);
    // With an xOffset of 1, a full row stands at -1, 0 and 1, and a pair at about -0.67 and 0.67.
    const float spacing = length == RowLength ? xOffset : xOffset * 4 / 3;
    for (size_t i = 0; i < length; ++i) {
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(length - 1) / 2;
        _gridPositions[index + i] = {fromMiddle * spacing, 0, _zIncrease};
    }
    if (length > 1) _zIncrease -= static_cast<float>(length) * _zOffset;
    return index + length;
}

void GridCreator::MoveSlots(size_t count) {
    for (size_t i = 0; i < count; ++i) _gridTransforms[i]->SetLocalPosition(_gridPositions[i]);
}

void GridCreator::LayOut(size_t count) {
    _zIncrease = 0;
    for (size_t index = 0; index < count;) index = CalculateRow(index, count);
    MoveSlots(count);
}

}  // namespace Halvex
