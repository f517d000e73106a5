#pragma once

#include "base/Color.h"
#include "base/Event.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"

namespace Halvex {

class Greyscale;
class Image;
class Text;
struct CatalogCharacterConfig;
struct InventoryItem;

struct CharacterSelectButtonFields {
    Sprite _cardsIcon;
    Sprite _lockedIcon;
    Color _selectedColor;
    Color _unselectedColor;
    Color _statusBarColor;
    Color _statusBarLockedColor;
    Ref<Text> _lockedText;
    Ref<Text> _upgradeText;
    Ref<Image> _characterImage;
    Ref<Greyscale> _greyscaleEffect;
    Ref<Image> _statusBarBG;
    Ref<Image> _statusIcon;
    Ref<Image> _bgImage;
};

/// One character's card in the equipment grid. Its object takes the character's item id as its name.
class CharacterSelectButton : public Wired<CharacterSelectButtonFields> {
public:
    void Init(Asset<CatalogCharacterConfig> characterConfig, Action<CharacterSelectButton&> onPressedCallback);
    void Refresh();
    void InitOpen(const InventoryItem& item);
    void InitLocked();
    /// Highlights it.
    void SetActive(bool active);
    void OnPressed();

    const Asset<CatalogCharacterConfig>& CharacterConfig() const { return _characterConfig; }

    /// Raised only for a character that the player owns.
    Event<CharacterSelectButton&>& OnPressedCallback() { return _onPressedCallback; }

private:
    bool IsOwned() const;
    void ShowLocked(bool locked);
    void RattleLock();

    Asset<CatalogCharacterConfig> _characterConfig;
    Event<CharacterSelectButton&> _onPressedCallback;
};

}  // namespace Halvex
