#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Character;
class HeldProp;
class HumanoidOutfit;

struct CharacterPropsFields {
    /// One of the object's children, or none.
    Ref<HeldProp> _activeProp;
};

/// Holds a runner's props, and puts the active one into the hands of its rig.
class CharacterProps : public Wired<CharacterPropsFields> {
public:
    void Init(Character& character);
    void ActivateProp();

    bool PropInUse() const { return _propInUse; }

private:
    void OnLateUpdate() override;

    Ref<HumanoidOutfit> Rig() const;
    void BindHands(HumanoidOutfit& rig) const;

    Ref<Character> _character;
    bool _propInUse = false;
};

}  // namespace Halvex
