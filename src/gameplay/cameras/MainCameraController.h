#pragma once

#include "gameplay/cameras/CameraController.h"

namespace Halvex {

struct MainCameraControllerFields {
    Asset<CameraConfig> _inGameCameraConfig;
    Asset<CameraConfig> _cameraMainMenuConfig;
    Asset<CameraConfig> _levelCompleteConfig;
    Asset<CameraConfig> _levelFailedConfig;
};

/// Follows the formation's anchor, from a placement for each state of the run.
class MainCameraController : public Wired<MainCameraControllerFields, CameraController> {
private:
    void OnStart() override { SetCameraConfig(_inGameCameraConfig); }
    void OnPhysicsStep() override;

    const Halvex::CameraConfig& ConfigForRunState() const;
};

}  // namespace Halvex
