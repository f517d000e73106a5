#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

class ClientInventory;
class OpenContainerButton;

struct ContainerInventoryUIFields {
    std::vector<Ref<OpenContainerButton>> _containerButtons;
};

/// The home screen's strip of owned containers. It shows as many as it has buttons for.
class ContainerInventoryUI : public Wired<ContainerInventoryUIFields> {
public:
    void RefreshContainers();

private:
    void OnCreate() override { HideButtons(); }
    void OnEnable() override;
    void OnDisable() override;
    void HideButtons();

    Ref<ClientInventory> _inventory;
};

}  // namespace Halvex
