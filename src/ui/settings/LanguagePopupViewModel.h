#pragma once

#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class AnchoredRect;
class LanguageButton;
class ResetScrollPanel;
class ScrollView;

struct LanguagePopupViewModelFields {
    std::vector<Ref<LanguageButton>> _languageButtons;
    ObjectTemplate _buttonPrefab;
    Ref<SceneObject> _buttonContainer;
    Ref<ResetScrollPanel> _resetScroll;
    Ref<ScrollView> _scrollRect;
    Ref<AnchoredRect> _contentPanel;
};

/// The language picker: a button for each language, scrolled to the current one.
class LanguagePopupViewModel : public Wired<LanguagePopupViewModelFields, Popup> {
public:
    /// Makes the buttons that the scene lacks, and switches off those that it has too many.
    void FillLanguages();
    void UpdateButtonColours();
    void UpdateScrollPos();
    void SnapTo(const AnchoredRect& target);

private:
    void OnShowPopup() override;

    Routine ResetMoveType();
};

}  // namespace Halvex
