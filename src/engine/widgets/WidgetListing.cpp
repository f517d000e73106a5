/*
 * Lists what a user could see: it lays out the screen canvases, walks their widgets from back to
 * front and keeps controls and texts with the part of their area that shows. An opaque image
 * removes the entries collected so far that it covers whole, so the order of the walk matters.
 */
#include "engine/widgets/WidgetListing.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetWalk.h"
#include "engine/widgets/Widgets.h"

namespace Halvex {
namespace {

Rect OnScreen(const Rect& world) {
    return {Canvas::WorldToScreen({world.Min, 0}), Canvas::WorldToScreen({world.Max, 0})};
}

ListedWidget Describe(Control& control, const Rect& area) {
    // The hit test uses the centre of the part that shows, so something in front of that point
    // makes the control unreachable.
    ListedWidget item{&control.Object(), {}, area, PointerRouter::HitAt(area.Center()).Pressable() == &control};
    if (const auto* field = dynamic_cast<TextField*>(&control)) item.Text = field->ShownValue();
    if (Text* label = dynamic_cast<Button*>(&control) ? control.Object().GetInChildren<Text>() : nullptr) {
        item.Text = label->Value();
        item.Overflows = label->Overflows();
    }
    return item;
}

void List(Widget& widget, const Cascade& cascade, std::vector<ListedWidget>& items) {
    const Rect area = OnScreen(widget.Rectangle().WorldBounds().Overlap(cascade.Clip));
    if (area.IsEmpty()) return;

    if (auto* control = dynamic_cast<Control*>(&widget)) {
        items.push_back(Describe(*control, area));
    } else if (auto* text = dynamic_cast<Text*>(&widget); text && !text->Value().empty() && text->Alpha() > 0) {
        items.push_back({&text->Object(), text->Value(), area, false, text->Overflows()});
    } else if (const auto* image = dynamic_cast<Image*>(&widget)) {
        const Rect hidden = OnScreen(image->OpaqueBounds(cascade));
        // Containment, not overlap: an entry that sticks out by a pixel stays, with its area
        // unchanged.
        std::erase_if(items, [&hidden](const ListedWidget& item) { return hidden.Contains(item.Area); });
    }
}

}  // namespace

std::vector<ListedWidget> ListVisibleWidgets() {
    Widgets::Get().LayOut();
    std::vector<ListedWidget> items;
    for (const Canvas* canvas : Widgets::Get().ScreenCanvases()) {
        WalkWidgets(canvas->Object(), {},
                    [&](Widget& widget, const Cascade& cascade) { List(widget, cascade, items); });
    }
    return items;
}

}  // namespace Halvex
