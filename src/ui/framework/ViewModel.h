#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Base of every screen. A screen sets itself up in `OnCreate` and tears itself down in `OnDestroy`.
class ViewModel : public Component {
public:
    // Not virtual themselves, so that a popup can have a `Show` and a `Hide` of its own beside them.
    void Show() { OnShow(); }
    void Hide() { OnHide(); }

protected:
    /// Switches the screen's object on.
    virtual void OnShow();
    virtual void OnHide();
};

/// Marks the object under which a scene keeps its screens.
class ViewModelLocator : public Component {};

}  // namespace Halvex
