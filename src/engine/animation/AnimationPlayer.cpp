/*
 * Keeps a list of weighted clips for each layer and cross-fades between them. Play chooses the
 * current clip, Advance moves its weight up and the others' down and then runs their times, and
 * Sample turns times and weights into bones. A clip has at most one state per layer, so playing
 * one that is still fading out picks it up at its present weight.
 */
#include "engine/animation/AnimationPlayer.h"

namespace Halvex {
namespace {

/// Enough for a fade that is interrupted twice, so that playing allocates nothing.
constexpr size_t UsualStates = 4;

}  // namespace

AnimationPlayer::AnimationPlayer() {
    for (Layer& layer : _layers) layer.States.reserve(UsualStates);
}

void AnimationPlayer::Play(const SharedClip& clip, const Playback& playback) {
    if (!clip) return;
    Layer& layer = _layers[playback.Layer];
    auto state = std::ranges::find(layer.States, clip, &State::Clip);
    if (state == layer.States.end()) {
        // Below the first layer there is only the resting pose, which nobody should see.
        const bool nothingToFadeFrom = playback.Layer == 0 && layer.States.empty();
        // With a phase of 0.25, a loop of 2 seconds starts at 0.5; a clip that does not loop needs
        // its whole motion and starts at 0.
        const float start = clip->Loops() ? _phase * clip->Length() : 0;
        state = layer.States.insert(state, {.Clip = clip, .Time = start, .Weight = nothingToFadeFrom ? 1.0f : 0.0f});
    } else if (layer.Current != clip.get() && !clip->Loops()) {
        // A clip that had been replaced but was still fading out starts over. Playing the current
        // clip again leaves its time alone.
        state->Time = 0;
    }
    state->Speed = playback.Speed;
    state->OnEnd = playback.OnEnd;
    layer.Current = clip.get();
    layer.Fade = playback.Fade;
    // With no fade the step is 1 whatever the seconds, so the clip is at full weight and the
    // others are gone before this returns.
    if (layer.Fade <= 0) StepFade(layer, 0);
}

void AnimationPlayer::Stop(const SharedClip& clip) {
    for (Layer& layer : _layers) {
        // With no current clip, all that is left on the layer fades out. The stopped clip's OnEnd
        // is dropped uncalled.
        if (layer.Current == clip.get()) layer.Current = nullptr;
        std::erase_if(layer.States, [&clip](const State& state) { return state.Clip == clip; });
    }
}

void AnimationPlayer::SetRhythm(float phase, float tempo) {
    // The phase affects only loops that start after this, whereas the tempo affects clips already
    // playing.
    _phase = phase;
    _tempo = tempo;
}

void AnimationPlayer::Advance(float seconds) {
    for (Layer& layer : _layers) {
        StepFade(layer, seconds);
        StepTimes(layer, seconds);
    }
}

BonePoses AnimationPlayer::Sample() const {
    BonePoses poses;
    for (const Layer& layer : _layers) {
        float showingThrough = 1;
        for (const State& state : layer.States) showingThrough -= state.Weight;

        // A running average, so that each clip ends up with its own weight whatever the order.
        float mixed = &layer == &_layers.front() ? 0 : std::max(showingThrough, 0.0f);
        for (const State& state : layer.States) {
            if (state.Weight <= 0) continue;
            mixed += state.Weight;
            // On the first layer, weights of 0.25 and 0.75 blend by 1 and then by 0.75, which
            // leaves each its own share. On the layer above, a lone clip of weight 0.4 starts from
            // 0.6 showing through and blends by 0.4.
            state.Clip->Blend(state.Time, state.Weight / mixed, layer.Mask, poses);
        }
    }
    return poses;
}

void AnimationPlayer::StepFade(Layer& layer, float seconds) {
    const float step = layer.Fade > 0 ? seconds / layer.Fade : 1;
    const auto isCurrent = [&layer](const State& state) { return state.Clip.get() == layer.Current; };
    for (State& state : layer.States) state.Weight = Clamp01(state.Weight + (isCurrent(state) ? step : -step));
    // The current clip stays even at weight 0, where a fade begins.
    std::erase_if(layer.States, [&](const State& state) { return state.Weight <= 0 && !isCurrent(state); });
}

void AnimationPlayer::StepTimes(Layer& layer, float seconds) const {
    Action<> onEnd;
    for (State& state : layer.States) {
        const float length = state.Clip->Length();
        state.Time += seconds * state.Speed * _tempo;
        if (state.Time < length) continue;
        // A loop keeps the time beyond its end, so 1.1 seconds into a 1-second loop becomes 0.1
        // and no motion is lost.
        state.Time = state.Clip->Loops() ? std::fmod(state.Time, length) : length;
        // Taking the callback out makes it run once, though a held clip gets here on each step. A
        // clip that is fading out ends silently.
        if (!state.Clip->Loops() && state.Clip.get() == layer.Current) onEnd = std::exchange(state.OnEnd, {});
    }
    // Last of all, since it usually plays something else.
    onEnd();
}

}  // namespace Halvex
