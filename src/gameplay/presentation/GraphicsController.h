#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Camera;
struct GraphicsConfig;

/// Gives the world the fog, sky and ambient light of the active map.
class GraphicsController : public Component {
public:
    /// An unset configuration changes nothing.
    void UpdateGraphicsSettings(const Asset<GraphicsConfig>& config);
    const Asset<GraphicsConfig>& ActiveGraphicsConfig() const { return _activeGraphicsConfig; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnReset();

    Asset<GraphicsConfig> _activeGraphicsConfig;
    Ref<Camera> _camera;
};

}  // namespace Halvex
