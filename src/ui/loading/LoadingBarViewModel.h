#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Image;

struct LoadingBarViewModelFields {
    Ref<Image> _barFill;
};

/// A bar that fills in whole percentages.
class LoadingBarViewModel : public Wired<LoadingBarViewModelFields> {
public:
    void SetLoadingBarPercent(float fraction);

private:
    void OnStart() override { SetLoadingBarPercent(0); }
};

}  // namespace Halvex
