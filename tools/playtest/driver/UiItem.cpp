#include "playtest/driver/UiItem.h"

#include "base/JsonRecord.h"
#include "base/MathJson.h"

namespace Halvex {

std::vector<UiItem> UiItem::AllVisible() {
    return {};
}

void UiItem::Describe(JsonFields& fields) {
    fields("name", Name)("screen", Screen)("text", Text)("rect", Rect)("control", Control)("overflows", Overflows);
}

}  // namespace Halvex
