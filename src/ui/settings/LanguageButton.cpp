/*
 * Ties a button in the picker to one language, from its label and flag to the switch itself. The
 * popup calls `Init` first, which gives the button its code and its way back to the popup. A press
 * changes the language, then has the popup recolour its whole list, since the button that was
 * active before must change too.
 */
#include "ui/settings/LanguageButton.h"

#include "core/config/ConfigFinder.h"
#include "core/config/FlagsConfig.h"
#include "core/settings/DataStore.h"
#include "engine/audio/Audio.h"
#include "engine/device/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/framework/UIService.h"
#include "ui/settings/LanguagePopupViewModel.h"
#include "ui/settings/SettingsViewModel.h"

namespace Halvex {

void LanguageButton::Init(std::string languageName, LanguagePopupViewModel& languagePopUpViewModel) {
    _languageName = std::move(languageName);
    _languageCode = Localization::CodeOf(_languageName);
    _languagePopupViewModel = languagePopUpViewModel;
    Object().SetName(_languageName);
    _buttonText->SetTerm(_languageName);
    _flagImage->SetSprite(ConfigFinder::Instance()->FlagsConfig()->GetFlagFromLanguageCode(_languageCode));
}

void LanguageButton::OnPressed() {
    // Must come first: the recolouring and the flag below both read the current language back from
    // `Localization`.
    Localization::Get().SetLanguageCode(_languageCode);
    Preferences::Get().SetString("Language", _languageCode);
    Service<DataStore>::Get()->SetString("active_language", _languageCode);
    _languagePopupViewModel->UpdateButtonColours();
    // Not brought to the front: where the settings are no tab, they would bury the open picker.
    FindScreen<SettingsViewModel>()->UpdateFlag();
    PlaySound("GenericOK");
    Log::Info("The current language is: {}", Localization::Get().CurrentLanguage().Name);
}

void LanguageButton::UpdateButtonColours() {
    // Kept for `ActiveButton`, which the popup reads to find the button to scroll to.
    _activeButton = _languageCode == Localization::Get().CurrentLanguage().Code;
    _buttonImage->SetTint(_activeButton ? _on : _off);
}

}  // namespace Halvex
