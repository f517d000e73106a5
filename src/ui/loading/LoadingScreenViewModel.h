#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Slider;
class Text;

struct LoadingScreenViewModelFields {
    Ref<Text> _loadingText;
    Ref<Slider> _loadingBar;
    Ref<Text> _appVersion;
    // Badges that only a debug build shows.
    Ref<Text> _developmentMode;
    Ref<Text> _prototypeMode;
    Ref<Text> _offlineMode;
};

/// Shows how far start-up has come, and the game's version.
class LoadingScreenViewModel : public Wired<LoadingScreenViewModelFields> {
private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Halvex
