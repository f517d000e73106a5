/*
 * Keeps the choices for a new clan apart from the widgets that show them. The public handlers
 * change a choice through SetClanType, SetRequiredLevel or the badge and text members, and
 * OnCreateClanPressed reads the members rather than the widgets.
 */
#pragma once

#include <string>

#include "base/Color.h"
#include "social/clans/ClanBadge.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class Button;
class Text;
class TextField;

enum class ClanType { Open, OnApplication, Private };

struct ClanCreateViewModelFields {
    Ref<TextField> _clanTitleInputField;
    Ref<TextField> _clanDescriptionInputField;
    Ref<ClanBadge> _clanBadge;
    Ref<Image> _clanTypeOpenImage;
    Ref<Image> _clanTypeOnApplicationImage;
    Ref<Image> _clanTypePrivateImage;
    Ref<Button> _createClanButton;
    Ref<Text> _clanRequiredLevelText;
    Color _selectedTypeColour;
    Color _unselectedTypeColour;
};

/// Collects what a new clan needs. Its type and required level are asked for, but the backend takes neither.
class ClanCreateViewModel : public Wired<ClanCreateViewModelFields, Popup> {
public:
    const Asset<ClanBadgeConfig>& SelectedBadgeConfig() const { return _selectedBadgeConfig; }
    void SetDefaults();

    void OpenClanBadgeSelectPopup();
    void ClanBadgeSelected(ClanBadge& badge);
    void OnClanTitleEntered(const std::string& input);
    void OnClanDescriptionEntered(const std::string& input);

    void ClanTypeOpenSelected();
    void ClanTypeOnApplicationSelected();
    void ClanTypeOnPrivateSelected();
    void ClanRequiredLevelIncrease();
    void ClanRequiredLevelDecrease();

    void OnCreateClanPressed();
    void OnCancelPressed();

private:
    void OnShowPopup() override;
    void OnUpdate() override;

    void SetClanType(ClanType type);
    // Takes any number and brings it into the range of ClanConfig, so callers may step past either
    // end.
    void SetRequiredLevel(int level);

    // Holds the default badge after SetDefaults, and changes when the badge popup is confirmed
    // with OK.
    Asset<ClanBadgeConfig> _selectedBadgeConfig;
    ClanType _selectedClanType = ClanType::Open;
    int _clanRequiredLevel = 0;
    // Without the control characters that the input field may have let through, and so possibly
    // different from what the field shows.
    std::string _clanTitle;
    std::string _clanDescription;
};

}  // namespace Halvex
