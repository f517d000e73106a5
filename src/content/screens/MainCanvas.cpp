/*
 * Assembles the canvas that carries the UI service and the layers shared by the whole game.
 * `MainCanvas` composes a `UIService`, and `Layers` fills that service's wiring while it lists the
 * pieces, so a layer's place in the list decides what it covers. Messages come after the view
 * stack and the currency bar and so appear over both.
 */
#include "content/screens/MainCanvas.h"

#include "content/kit/Kit.h"
#include "content/screens/DebugTools.h"
#include "content/screens/RewardPieces.h"
#include "content/screens/RunOverlays.h"
#include "content/screens/TabMenu.h"
#include "content/screens/Toasts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "gameplay/presentation/IncentiveTextManager.h"
#include "ui/framework/GenericPopup.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainTabMenu.h"
#include "ui/widgets/AnimateOnEnable.h"

namespace Halvex {
namespace {

using namespace Kit;

// The header, the body and the OK label start empty; the popup reaches the header, the body and
// both buttons through the bound fields.
Piece MessagePopup(GenericPopup& popup) {
    auto& fields = popup.Wiring();
    const Piece cancel =
        TextButton("Cancel", Term("cancel"), Theme::Grey).OnPress(popup, &GenericPopup::OnCancelPressed);
    const Piece ok = TextButton("OK", "").OnPress(popup, &GenericPopup::OnOKPressed);
    return PopupFrame(popup, Heading().Bind(fields._textHeader),
                      CloseButton().OnPress(popup, &GenericPopup::OnClosePressed).Bind(fields._closeButton),
                      {
                          Paragraph().MinSize(0, 190).Bind(fields._textBody),
                          Row({cancel.Width(390).Bind(fields._buttonCancel), ok.Width(390).Bind(fields._buttonOK)}),
                      });
}

// Only the panel has the animation, so the wheel grows from 0.6 of its size in 0.3 seconds while
// the scrim does not scale. `Layers` binds the whole stack as the spinner holder, so scrim and
// wheel go together.
Piece BusySpinner() {
    const Piece wheel =
        Panel({Spinner()}).With<AnimateOnEnable>({._duration = 0.3f, ._startScale = 0.6f, ._easeType = Ease::OutBack});
    return Stack({Scrim().Tint(Theme::Scrim.WithAlpha(0.45f)), wheel}).Named("Spinner").Fill();
}

/// From back to front.
Piece Layers(UIService& ui) {
    auto& fields = ui.Wiring();
    return Stack({
        TabMenu().Bind(fields._mainTabMenu),
        PraiseTexts().Bind(fields._incentiveTextManager),
        Piece("ViewStack").Fill().With<ViewStack>().Bind(fields._viewStack),
        CurrencyBar(ui),
        Stack({Screen<GenericPopup>(MessagePopup).Bind(fields._genericPopup)}).Named("Messages").Fill(),
        DebugTools(),
        BusySpinner().Bind(fields._spinnerHolder),
        Toasts(),
    });
}

}  // namespace

Piece MainCanvas() {
    return Compose<UIService>(Layers).Named("Canvas").With<Canvas>();
}

}  // namespace Halvex
