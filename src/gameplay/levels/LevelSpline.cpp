/*
 * Samples a level's path at even steps and adds a box trigger at each, turned along the path. On
 * creation a `LevelSpline` first hands itself to its `SplineTrigger` and then has the boxes made,
 * because their poses come from the stored spline. Direction queries and the rebuilding of the
 * road read the same path.
 */
#include "gameplay/levels/LevelSpline.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineComponents.h"
#include "gameplay/Tags.h"

namespace Halvex {
namespace {

constexpr int TriggerCount = 50;
constexpr Vec3 TriggerSize{8, 20, 12};

}  // namespace

void SplineTrigger::Init(Halvex::LevelSpline& levelSpline) {
    _levelSpline = levelSpline;
}

void SplineTrigger::GenerateTriggers() {
    _cubes.clear();
    for (int i = 0; i < TriggerCount; ++i) {
        // Without the cast, integer division would put each box at 0. The samples run from 0 to
        // 0.98 in steps of 0.02.
        const SplineSample sample = _levelSpline->Path().Evaluate(static_cast<float>(i) / TriggerCount);
        _cubes.emplace_back(Object().AddChild("SplineTrigger", [&sample](SceneObject& cube) {
            cube.SetPositionAndRotation(sample.Position, LookRotation(sample.Forward));
            cube.SetLocalScale(TriggerSize);
            cube.SetTag(Tags::LevelSpline);
            cube.Add<Trigger>(Shape::Box(Vec3(1)));
        }));
    }
}

void LevelSpline::Init() {
    _splineTrigger->Init(*this);
    _splineTrigger->GenerateTriggers();
}

Vec3 LevelSpline::GetForwardFromWorldPosition(Vec3 position) const {
    return Path().Project(position).Forward;
}

void LevelSpline::SplineChangedEditor() {
    if (!_splineMesh) {
        Log::Error("No SplineMesh passed into LevelSpline");
        return;
    }
    _splineMesh->SetPath(Path());
    _splineMesh->Rebuild();
}

}  // namespace Halvex
