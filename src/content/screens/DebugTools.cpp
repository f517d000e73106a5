/*
 * Builds the debug panel, the entry code prompt and the log window, and can turn a given piece
 * into the button that leads to them. The panel's rows come from small helpers that take the
 * wiring slot and the methods to call, so a new row needs no layout of its own. The log window is
 * reached through Service<LogWindow>, not through the panel's wiring.
 */
#include "content/screens/DebugTools.h"

#include "content/kit/Kit.h"
#include "core/Service.h"
#include "core/time/DebugPanelOptions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "ui/debug/DebugCodePopup.h"
#include "ui/debug/DebugPanel.h"
#include "ui/debug/DisplayDebugger.h"
#include "ui/debug/LogWindow.h"

namespace Halvex {
namespace {

using namespace Kit;

// The two arrows call the same add method with -1 and 1, and the unit also makes the piece names
// distinct, such as FewerDays and FewerHours. The skip method takes no amount: it is called on
// whatever DebugPanelOptions::Current() gives at the moment of the press.
Piece TimeSkip(DebugPanel& panel, const std::string& unit, Ref<Text>& amount, void (DebugPanel::*add)(int),
               void (DebugPanelOptions::*skip)() const) {
    return Card({
        Label(unit).Aligned(Align::Left).Flex(),
        IconButton("Fewer" + unit, "back").OnPress(panel, [&panel, add] { (panel.*add)(-1); }),
        Label().Width(80).Bind(amount),
        IconButton("More" + unit, "next").OnPress(panel, [&panel, add] { (panel.*add)(1); }),
        TextButton("Skip" + unit, "Skip")
            .MinSize(200, 128)
            .OnPress(panel, [skip] { (DebugPanelOptions::Current().*skip)(); }),
    });
}

Piece Number(const std::string& name, Ref<Slider>& slider) {
    // Makes the bar's slider react to input, which turns a progress bar into a control. The
    // loading screen uses the same Bar without this step.
    const auto unlock = [](SceneObject& object) { object.Get<Slider>()->SetInteractable(true); };
    return Card({Caption(name).Aligned(Align::Left).Flex(),
                 Bar(Theme::Blue).Named(name).Size(400, Theme::TouchSize).Do(unlock).Bind(slider)});
}

Piece PanelLayout(DebugPanel& panel) {
    auto& fields = panel.Wiring();
    return PopupFrame(
        panel, Heading("Debug"), CloseButton().OnPress(panel, &DebugPanel::Hide),
        {
            TimeSkip(panel, "Days", fields._daysText, &DebugPanel::AddDays, &DebugPanelOptions::SkipDays),
            TimeSkip(panel, "Hours", fields._hoursText, &DebugPanel::AddHours, &DebugPanelOptions::SkipHours),
            Number("MyProperty", fields._propertySlider),
            Number("MyRangeProperty", fields._rangePropertySlider),
            TextButton("LogWindow", "Log window", Theme::Blue)
                .OnPress(panel, [] { Service<LogWindow>::Get()->Toggle(); }),
            TextButton("ResetProgress", "Reset progress", Theme::Red)
                .OnPress(panel, &DebugPanel::OnResetProgressPressed),
        },
        Theme::Purple);
}

Piece CodeLayout(DebugCodePopup& popup) {
    auto& fields = popup.Wiring();
    const auto mask = [](SceneObject& object) { object.Get<TextField>()->Wiring()._masked = true; };
    // Submitting the field calls the same handler as the OK button, so both ways of confirming
    // behave alike.
    const auto confirmOnReturn = [&popup](SceneObject& object) {
        object.Get<TextField>()->OnSubmitted.Subscribe(&popup, &DebugCodePopup::OnConfirmPressed);
    };
    const Piece confirm =
        TextButton("Confirm", Term("ok")).Width(420).OnPress(popup, &DebugCodePopup::OnConfirmPressed);
    return PopupFrame(popup, Heading("Debug"), CloseButton().OnPress(popup, &DebugCodePopup::Hide),
                      {InputField("Code", "Entry code").Do(mask).Do(confirmOnReturn).Bind(fields._codeInput), confirm},
                      Theme::Purple);
}

Piece LogLayout(LogWindow& log) {
    auto& fields = log.Wiring();
    const Piece lines = Caption().Tint(Theme::Paper).Aligned(Align::TopLeft).Bind(fields._text);
    // Just the card is hidden and bound as _window. The object with the LogWindow stays active
    // around it, so the window can be toggled while out of sight.
    return Stack({Card({lines}, Theme::Glass).At(Align::TopLeft, {20, -260}).Hidden().Bind(fields._window)});
}

}  // namespace

Piece DebugTools() {
    return Stack({Screen<DebugPanel>(PanelLayout), Screen<DebugCodePopup>(CodeLayout),
                  Compose<LogWindow>(LogLayout).Fill()})
        .Named("DebugTools")
        .Fill();
}

Piece OpensDebugPanel(const Piece& piece) {
    // The button has to be added before the callback runs, since the callback looks it up. The
    // DisplayDebugger is added to the same object and so lives as long as the button that calls
    // it.
    return piece.With<Button>().Do([](SceneObject& object) {
        object.Get<Button>()->OnPressed.Subscribe(&object.Add<DisplayDebugger>(), &DisplayDebugger::OnClick);
    });
}

}  // namespace Halvex
