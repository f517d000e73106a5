/*
 * Checks the widgets in view through expectations that don't stop the test, so that one pass can
 * report several bad widgets. Both entry points take a fresh listing from ListVisibleWidgets() and
 * hand its widgets to the helpers, which climb from a widget to its canvas, button, scroll view or
 * view model to judge it. Places are compared in screen pixels, whereas the touch size is taken
 * from the rect's own, unconverted size.
 */
#include "journeys/ScreenInspection.h"

#include <ranges>

#include <gtest/gtest.h>

#include "base/TypeName.h"
#include "content/kit/Theme.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetListing.h"
#include "support/EnglishTerms.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {
namespace {

/// In pixels, for rounding and for what breathes or sways.
constexpr float Slack = 2;

Rect PixelsOf(SceneObject& object) {
    const Rect world = object.Get<AnchoredRect>()->WorldBounds();
    return {Canvas::WorldToScreen({world.Min, 0}), Canvas::WorldToScreen({world.Max, 0})};
}

// The negative inset widens the outer rect by Slack, so an inner one that reaches 361 in a window
// 360 wide still passes.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Inside(-Slack).Contains(inner);
}

// The typeid of the dereferenced pointer gives the dynamic type, so the name is that of the
// concrete view model. A widget with no view model above it belongs to no screen.
bool BelongsTo(SceneObject& object, std::string_view screen) {
    const ViewModel* owner = object.GetInParents<ViewModel>();
    return owner && PlainTypeName(typeid(*owner).name()) == screen;
}

std::string Describe(const ListedWidget& widget) {
    return fmt::format("{} \"{}\"", widget.Object->Name(), widget.Text);
}

void ExpectToFit(const ListedWidget& widget) {
    SceneObject& object = *widget.Object;
    EXPECT_FALSE(widget.Overflows) << Describe(widget);
    // Scrolled content may well lie outside the window, so it is excused from this check but not
    // from the other two.
    if (!object.GetInParents<ScrollView>()) {
        EXPECT_TRUE(Holds(PixelsOf(object.GetInParents<Canvas>()->Object()), PixelsOf(object))) << Describe(widget);
    }
    // Looks for a button only above a widget that has a Text of its own. Widths alone are
    // compared.
    if (Button* button = object.Get<Text>() ? object.GetInParents<Button>() : nullptr) {
        const Rect room = PixelsOf(button->Object()), text = PixelsOf(object);
        EXPECT_LE(text.Size().x, room.Size().x + Slack) << Describe(widget);
    }
}

void ExpectToBeTouchable(const ListedWidget& widget, bool mayBeCovered) {
    const Control* control = widget.Object->Get<Control>();
    if (!control || widget.Object->Get<Scroller>() || !control->IsInteractable()) return;
    const CanvasGroup* group = widget.Object->GetInParents<CanvasGroup>();
    // What ignores the pointer can't be touched, so neither its size nor its reach matters.
    if (group && !group->TakesPointer) return;

    const Vec2 size = widget.Object->Get<AnchoredRect>()->Size();
    EXPECT_GE(std::round(std::min(size.x, size.y)), Theme::TouchSize) << Describe(widget);
    EXPECT_TRUE(widget.Reachable || mayBeCovered) << Describe(widget);
}

/// Russian shares no word with English, so English that shows in it was left behind.
void ExpectNoEnglish(const std::vector<ListedWidget>& widgets) {
    for (const auto& [term, english] : EnglishTerms()) {
        // Names and the like may read the same in both languages. They would be reported wrongly
        // if they weren't skipped.
        if (Translate(term) == english) continue;
        const bool isPhrase = english.find(' ') != english.npos;
        for (const ListedWidget& widget : widgets) {
            // A phrase is distinctive enough to be sought inside a longer text. A single word must
            // be the whole text, or a short one such as "On" would be found within unrelated
            // words.
            const bool shows = isPhrase ? widget.Text.find(english) != widget.Text.npos : widget.Text == english;
            EXPECT_FALSE(shows) << Describe(widget);
        }
    }
}

}  // namespace

void ExpectScreenToHoldTogether(std::string_view screen, bool hasMenuOpen) {
    for (const ListedWidget& widget : ListVisibleWidgets()) {
        ExpectToFit(widget);
        // A popup may cover the controls of the screen behind it, so those are excused from being
        // reachable, though not from being large enough.
        ExpectToBeTouchable(widget, hasMenuOpen || !BelongsTo(*widget.Object, screen));
    }
}

void ExpectTextsToFitInEveryLanguage(std::string_view screen, const std::function<void()>& rewrite) {
    for (const Language& language : Languages | std::views::reverse) {
        SCOPED_TRACE(language.Name);
        Localization::Get().SetLanguageCode(language.Code);
        if (rewrite) rewrite();
        // Listed after the rewrite, which may have closed the screen and opened it again with
        // other objects.
        std::vector<ListedWidget> widgets = ListVisibleWidgets();
        for (const ListedWidget& widget : widgets) ExpectToFit(widget);
        // What lies behind such a screen may be of the same kind, and was not written again.
        if (rewrite) std::erase_if(widgets, [&](const auto& widget) { return !BelongsTo(*widget.Object, screen); });
        if (language.Code == "ru") ExpectNoEnglish(widgets);
    }
}

}  // namespace Halvex
