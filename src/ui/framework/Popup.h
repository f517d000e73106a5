#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class CanvasGroup;

struct PopupFields {
    /// Holds the visible panel.
    Ref<SceneObject> _holder;
    /// The dimming backdrop; optional.
    Ref<CanvasGroup> _scrimCanvasGroup;
};

/// Base of the modal screens, which spring open over a dimming backdrop. Through a `ViewModel` reference, `Show` and
/// `Hide` remain the plain ones that only switch the object.
class Popup : public Wired<PopupFields, ViewModel> {
public:
    bool Showing() const { return _showing; }

    void Show() { OnShowPopup(); }
    void Hide() { OnHidePopup(); }

protected:
    void OnStart() override;
    virtual void OnShowPopup();
    virtual void OnHidePopup();

private:
    bool _showing = false;
};

}  // namespace Halvex
