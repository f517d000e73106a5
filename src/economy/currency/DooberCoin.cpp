#include "economy/currency/DooberCoin.h"

#include "engine/Chance.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace Halvex {

void DooberCoin::Doober(Vec3 start, Vec3 end, float canvasScale, Action<> onComplete) {
    constexpr float SpreadRadius = 150;

    SceneObject& coin = Object();
    coin.SetPosition(start);
    _doobering = true;
    coin.SetActive(true);

    Random& random = Chance::ForEffects();
    const Vec3 spread = start + random.InsideUnitSphere() * SpreadRadius * canvasScale;
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        _doobering = false;
        onComplete();
        Object().SetActive(false);
    };
    TweenSequence(coin)
        .Then(TweenPosition(coin, spread, random.Range(0.5f, 1.2f)).WithEase(Ease::OutCubic))
        .ThenWait(0.25f)
        .Then(TweenPosition(coin, end, 0.6f).WithEase(Ease::InQuad))
        .OnComplete({this, arrive});
}

}  // namespace Halvex
