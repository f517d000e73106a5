#pragma once

#include "gameplay/outfits/RiggedOutfit.h"

namespace Halvex {

struct HumanoidOutfitFields {
    /// Without it the rig never pushes.
    SharedClip _pushClip;
    /// The bones that a push takes over from the gait.
    BoneMask _actionMask;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
};

/// The outfit that runners wear: it stands or runs, and can push while it does.
class HumanoidOutfit : public Wired<HumanoidOutfitFields, RiggedOutfit> {
public:
    void Reset() override;
    void Push(bool doPush);

    /// Its `Tint` is the colour of the outfit.
    Halvex::SkinnedMeshRenderer& SkinnedMeshRenderer() const { return *_skinnedMeshRenderer; }

private:
    void OnStart() override;
    void PlayGait(float speed) override;
    void Idle() override;
};

}  // namespace Halvex
