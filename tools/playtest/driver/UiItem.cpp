/*
 * Lists the visible widgets as items for the playtest's answers, turning their areas from the
 * engine's bottom-left origin to the top-left one of screenshots. Each item is a copy, so it can
 * be kept after its widget is gone.
 */
#include "playtest/driver/UiItem.h"

#include "base/JsonRecord.h"
#include "base/MathJson.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/device/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/WidgetListing.h"
#include "ui/framework/ViewModel.h"
#include "ui/loading/LoadingScreenViewModel.h"

namespace Halvex {
namespace {

std::string ScreenOf(SceneObject& object) {
    const Component* screen = object.GetInParents<ViewModel>();
    // The loading screen comes before the view stack, and so is none of its view models.
    if (!screen) screen = object.GetInParents<LoadingScreenViewModel>();
    // Dereferencing inside typeid gives the object's actual type, not the base it was found by.
    // Without either parent the name is empty.
    return screen ? PlainTypeName(typeid(*screen).name()) : "";
}

}  // namespace

std::vector<UiItem> UiItem::AllVisible() {
    std::vector<UiItem> items;
    for (const ListedWidget& widget : ListVisibleWidgets()) {
        // The upper edge is Max.y: in a window 1000 high, an area from y 200 to 300 starts 700
        // from the top.
        const Vec2 corner(widget.Area.Min.x, Window::Get().Height() - widget.Area.Max.y);
        // Corner and size are rounded separately, so a left of 10.4 and a width of 20.4 give 10
        // and 20.
        items.push_back({.Name = widget.Object->Name(),
                         .Screen = ScreenOf(*widget.Object),
                         .Text = ValidUtf8(widget.Text),
                         .Rect = glm::round(Vec4(corner, widget.Area.Size())),
                         .Control = widget.Reachable,
                         .Overflows = widget.Overflows});
    }
    return items;
}

void UiItem::Describe(JsonFields& fields) {
    fields("name", Name)("screen", Screen)("text", Text)("rect", Rect)("control", Control)("overflows", Overflows);
}

}  // namespace Halvex
