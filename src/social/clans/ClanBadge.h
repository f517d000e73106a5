#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Image;
class Shine;
struct ClanBadgeConfig;

struct ClanBadgeFields {
    Ref<Image> _clanBackground;
    Ref<Image> _clanIcon;
    Ref<Shine> _backgroundShiny;
    Ref<Shine> _iconShiny;
    /// Shown on the selected one of several.
    Ref<SceneObject> _activeMarker;
};

/// Shows a clan's badge, and lets it be chosen when it is given a callback.
class ClanBadge : public Wired<ClanBadgeFields> {
public:
    /// Without a config it stays as it is.
    void Init(Asset<Halvex::ClanBadgeConfig> config, Action<ClanBadge&> onSelectedCallback = {});

    const Asset<Halvex::ClanBadgeConfig>& ClanBadgeConfig() const { return _clanBadgeConfig; }
    SceneObject& ActiveMarker() const { return *_activeMarker; }

    void SelectedClanBadge();
    void Unselect();

private:
    Asset<Halvex::ClanBadgeConfig> _clanBadgeConfig;
    Action<ClanBadge&> _onSelectedCallback;
};

}  // namespace Halvex
