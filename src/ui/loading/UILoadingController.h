/*
 * Lists twelve UI scenes in one table and reports loading progress as the count of loaded scenes
 * over the size of that table.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace Halvex {

/// Loads the UI scenes one by one, moves their screens into the view stack and unloads what is left of them.
class UILoadingController : public Component {
public:
    static constexpr char cMainMenuScene[] = "UIMainMenu";
    static constexpr char cGameMenuScene[] = "UIGameMenu";
    static constexpr char cSettingsPopupScene[] = "UISettings";
    static constexpr char cSocialScene[] = "UISocial";
    static constexpr char cStoreScene[] = "UIStore";
    static constexpr char cProfileScene[] = "UIProfile";
    static constexpr char cDailyRewardsScene[] = "UIDailyRewards";
    static constexpr char cClansPopupScene[] = "UIClansPopups";
    static constexpr char cPinataPopupScene[] = "UIPinata";
    static constexpr char cEquipmentScene[] = "UIEquipment";
    static constexpr char cEventsScene[] = "UIEvents";
    static constexpr char cMessagesScene[] = "UIMail";

    Routine LoadScenes();
    /// From 0 to 1.
    float UISceneProgress() const { return static_cast<float>(_uiScenesLoaded) / LoadOrder.size(); }

private:
    // The size is part of the type: a name too many fails to compile, while a name too few leaves
    // an empty one at the end, which UISceneProgress still counts.
    static constexpr std::array<std::string_view, 12> LoadOrder{
        cMainMenuScene,     cGameMenuScene,   cSettingsPopupScene, cSocialScene,    cStoreScene,  cProfileScene,
        cDailyRewardsScene, cClansPopupScene, cPinataPopupScene,   cEquipmentScene, cEventsScene, cMessagesScene};

    Routine LoadScene(std::string_view name);

    // UISceneProgress divides this by the twelve entries of LoadOrder, so 3 gives 0.25 and 12
    // gives 1. A count above 12 would leave the promised range.
    int _uiScenesLoaded = 0;
};

}  // namespace Halvex
