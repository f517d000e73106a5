#include "playtest/driver/UiItem.h"

#include "base/JsonRecord.h"
#include "base/MathJson.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/device/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/WidgetListing.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

std::vector<UiItem> UiItem::AllVisible() {
    std::vector<UiItem> items;
    for (const ListedWidget& widget : ListVisibleWidgets()) {
        const ViewModel* screen = widget.Object->GetInParents<ViewModel>();
        const Vec2 corner(widget.Area.Min.x, Window::Get().Height() - widget.Area.Max.y);
        items.push_back({.Name = widget.Object->Name(),
                         .Screen = screen ? PlainTypeName(typeid(*screen).name()) : "",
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
