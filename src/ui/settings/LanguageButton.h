/*
 * Declares a language button whose name, code and popup are empty until `Init`, which must
 * therefore run before a press or a recolouring.
 */
#pragma once

#include <string>

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Image;
class LanguagePopupViewModel;
class Text;

struct LanguageButtonFields {
    Ref<Text> _buttonText;
    Ref<Image> _buttonImage;
    Ref<Image> _flagImage;
    Color _on;
    Color _off;
};

/// Chooses one language, and stores the choice.
class LanguageButton : public Wired<LanguageButtonFields> {
public:
    const Ref<Image>& ButtonImage() const { return _buttonImage; }
    void SetButtonImage(Ref<Image> image) { _buttonImage = std::move(image); }
    /// Its language is the current one.
    bool ActiveButton() const { return _activeButton; }

    void Init(std::string languageName, LanguagePopupViewModel& languagePopUpViewModel);
    void OnPressed();
    void UpdateButtonColours();

private:
    // As of the last `UpdateButtonColours`, so a change of language does not show here until that
    // runs again.
    bool _activeButton = false;
    std::string _languageName;
    std::string _languageCode;
    Ref<LanguagePopupViewModel> _languagePopupViewModel;
};

}  // namespace Halvex
