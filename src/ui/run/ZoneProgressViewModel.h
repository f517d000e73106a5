#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

class Text;

struct ZoneViewModelFields {
    Ref<SceneObject> _completeImage;
    Ref<SceneObject> _currentImage;
};

/// The mark of one level in the zone strip.
class ZoneViewModel : public Wired<ZoneViewModelFields> {
public:
    void SetComplete(bool complete);
    void SetCurrent(bool current);
};

struct ZoneProgressViewModelFields {
    std::vector<Ref<ZoneViewModel>> _zoneViewModels;
    Ref<Text> _currentZone;
    Ref<Text> _nextZone;
};

/// A strip from this zone to the next, with a mark for each level of the map, filled up to the current one.
class ZoneProgressViewModel : public Wired<ZoneProgressViewModelFields> {
public:
    void Init();
};

}  // namespace Halvex
