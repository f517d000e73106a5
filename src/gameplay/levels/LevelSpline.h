#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class LevelSpline;
class SplineMesh;
class SplinePath;

/// Lays trigger boxes along a level's spline, through which a spline runner finds it. Its object needs a body, which
/// the boxes report as theirs.
class SplineTrigger : public Component {
public:
    void Init(Halvex::LevelSpline& levelSpline);
    void GenerateTriggers();

    const Ref<Halvex::LevelSpline>& LevelSpline() const { return _levelSpline; }

private:
    Ref<Halvex::LevelSpline> _levelSpline;
    std::vector<Ref<SceneObject>> _cubes;
};

struct LevelSplineFields {
    Ref<SplinePath> _splineComptuter;
    Ref<SplineMesh> _splineMesh;
    Ref<SplineTrigger> _splineTrigger;
};

/// The line that spline runners follow through a level.
class LevelSpline : public Wired<LevelSplineFields> {
public:
    void Init();
    Vec3 GetForwardFromWorldPosition(Vec3 position) const;
    /// Builds the road anew along the spline.
    void SplineChangedEditor();

    const SplinePath& Path() const { return *_splineComptuter; }

private:
    void OnCreate() override { Init(); }
};

}  // namespace Halvex
