#pragma once

#include <cstdint>

#include "base/Math.h"

namespace Halvex {

/// The placement of a scene object: its pose under its parent, and from that its pose in the world.
class Transform {
public:
    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.Position; }
    Quat LocalRotation() const { return _local.Rotation; }
    Vec3 LocalScale() const { return _local.Scale; }

    void SetLocalPose(const Pose& pose) { Change() = pose; }
    void SetLocalPosition(Vec3 position) { Change().Position = position; }
    void SetLocalRotation(Quat rotation) { Change().Rotation = rotation; }
    void SetLocalScale(Vec3 scale) { Change().Scale = scale; }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Pose& WorldPose() const {
        if (_worldIsStale) RefreshWorld();
        return _world;
    }
    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// The world pose to draw in this frame: what moved in the last physics step is shown on its way from its pose
    /// before that step. A move made outside the steps shows at once.
    const Pose& DrawPose() const;
    /// Makes a move inside this physics step a jump.
    void SkipInterpolation();

    /// Differs from what it was at an earlier `WorldPose` when this or anything above it was moved since.
    uint32_t PoseVersion() const { return _poseVersion; }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent);
    void MarkStale();

private:
    static constexpr int64_t Never = -1;

    Pose& Change();
    void RefreshWorld() const;

    const Transform* _parentTransform = nullptr;
    Pose _local;
    Pose _localBeforeStep;
    int64_t _movedInStep = Never;
    uint32_t _poseVersion = 0;

    // Neither cache is ever fresh below a stale one, so marking can stop at an object where both are stale.
    mutable Pose _world;
    mutable Pose _drawn;
    mutable bool _worldIsStale = true;
    mutable int64_t _drawnAt = Never;
};

}  // namespace Halvex
