#pragma once

#include <array>
#include <vector>

#include "base/Action.h"
#include "engine/animation/AnimationClip.h"

namespace Halvex {

/// Plays clips on layers, each of which covers those below it. Playing only moves times and weights; the bones are
/// worked out when someone asks for a `Sample`.
class AnimationPlayer {
public:
    static constexpr int LayerCount = 2;

    struct Playback {
        int Layer = 0;
        /// The seconds that a whole cross-fade takes; one that is already partly done takes less.
        float Fade = 0;
        float Speed = 1;
        /// Called once when a clip that does not loop reaches its end, where it then holds.
        Action<> OnEnd;
    };

    AnimationPlayer();

    /// Fades the clip in and the rest of its layer out. What is already playing goes on from where it is.
    void Play(const SharedClip& clip, const Playback& playback);
    /// Takes the clip off its layer at once.
    void Stop(const SharedClip& clip);
    /// The clip that the layer last began to play, or null.
    const AnimationClip* Current(int layer = 0) const { return _layers[layer].Current; }

    void SetMask(int layer, BoneMask mask) { _layers[layer].Mask = mask; }
    /// Keeps a crowd out of step: loops begin at `phase` of their length, and all clips run `tempo` times as fast.
    void SetRhythm(float phase, float tempo);

    void Advance(float seconds);
    /// Each bone's departure from rest.
    BonePoses Sample() const;

private:
    struct State {
        SharedClip Clip;
        float Time = 0;
        float Speed = 1;
        float Weight = 0;
        Action<> OnEnd;
    };

    struct Layer {
        std::vector<State> States;
        const AnimationClip* Current = nullptr;
        float Fade = 0;
        BoneMask Mask = BoneMask().set();
    };

    static void StepFade(Layer& layer, float seconds);
    void StepTimes(Layer& layer, float seconds) const;

    std::array<Layer, LayerCount> _layers;
    float _phase = 0;
    float _tempo = 1;
};

}  // namespace Halvex
