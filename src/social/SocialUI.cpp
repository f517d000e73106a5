#include "social/SocialUI.h"

#include "engine/localization/Localization.h"

namespace Halvex::SocialUI {

void BeginWaiting() {
    Service<UIService>::Get()->ShowSpinner();
}

void EndWaiting() {
    Service<UIService>::Get()->HideSpinner();
}

void Confirm(const std::string& title, const std::string& body) {
    EndWaiting();
    Service<UIService>::Get()->ShowConfirmationPopup(title, body);
}

void Succeed(const std::string& body) {
    Confirm(Translate("success"), body);
}

void Fail(const std::string& title, const std::string& body) {
    EndWaiting();
    Service<UIService>::Get()->ShowErrorPopup(title, body);
}

void Fail(const std::string& body) {
    Fail(Translate("error"), body);
}

Action<const HalvexError&> FailWith(std::string bodyTerm) {
    return {&*Service<UIService>::Get(),
            [term = std::move(bodyTerm)](const HalvexError& error) { Fail(Translate(term) + error.ToString()); }};
}

}  // namespace Halvex::SocialUI
