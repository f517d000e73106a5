#pragma once

#include "economy/inventory/IInventory.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Image;
class Text;

struct OpenContainerButtonFields {
    Ref<Image> _icon;
    Ref<Text> _countText;
};

/// Shows one kind of container that the player owns, and opens one. Its object takes the item's id as its name.
class OpenContainerButton : public Wired<OpenContainerButtonFields> {
public:
    void Init(SharedItem item);
    void OnPressed();

private:
    SharedItem _inventoryItem;
};

}  // namespace Halvex
