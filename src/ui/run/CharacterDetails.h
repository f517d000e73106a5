#pragma once

#include <string>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class CanvasGroup;
class Character;
class Image;
class Text;

struct CharacterDetailsFields {
    Ref<Text> _nameText;
    Ref<SceneObject> _holder;
    Ref<SceneObject> _countryHolder;
    Ref<Image> _countrySprite;
    Ref<CanvasGroup> _canvasGroup;
};

/// The name tag above a runner, which fades with the distance from the player's character. On the player's side it
/// shows only once the level is won.
class CharacterDetails : public Wired<CharacterDetailsFields> {
public:
    void Init(Character& character, const std::string& name);
    /// The most that it shows.
    void SetAlpha(float alpha) { _fadeAlpha = alpha; }

private:
    void OnLateUpdate() override;

    Vec3 PlaceAboveHead() const;

    Ref<Character> _character;
    bool _initiated = false;
    float _fadeAlpha = 1;
};

}  // namespace Halvex
