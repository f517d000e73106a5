#include "economy/currency/CurrencyVFX.h"

#include "engine/Chance.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr int ValuePerParticle = 10;
constexpr int MaxParticles = 20;
constexpr float FreeFlightSeconds = 1;
constexpr float ArrivalDistance = 0.05f;

}  // namespace

int CurrencyVFX::PlayVFX(int newValue, int gained, Vec3 start, Vec3 target, Action<int> onParticleComplete,
                         Action<int> onComplete) {
    const int count = std::clamp(gained / ValuePerParticle, 1, MaxParticles);
    _gainedPerParticle = gained / count;
    _newValue = newValue;
    _onParticleComplete = std::move(onParticleComplete);
    _onComplete = std::move(onComplete);

    Object().SetPosition(start);
    StartRoutine(FlightRoutine(count, target));
    return count;
}

Routine CurrencyVFX::FlightRoutine(int count, Vec3 target) {
    for (int emitted = 0; emitted < count; ++emitted) {
        _dooberVFX->Emit(1);
        co_await NextFrame();
    }
    while (!_dooberVFX->Particles().empty()) {
        for (size_t arrivals = HomeIn(target); arrivals > 0; --arrivals) _onParticleComplete(_gainedPerParticle);
        co_await NextFrame();
    }
    _onComplete(_newValue);
    ObjectPool::Get().Return(Object());
}

size_t CurrencyVFX::HomeIn(Vec3 target) {
    const auto hasArrived = [target](const Particle& coin) {
        return coin.Age >= FreeFlightSeconds && glm::distance(coin.Position, target) < ArrivalDistance;
    };
    Random& random = Chance::ForEffects();
    for (Particle& coin : _dooberVFX->Particles()) {
        if (coin.Age < FreeFlightSeconds) continue;
        coin.Position = Lerp(coin.Position, target, coin.Age - FreeFlightSeconds);
        if (!hasArrived(coin)) PlaySound("GenericWhoosh", random.Range(1, 1.7f), random.Range(0, 0.3f));
    }
    return std::erase_if(_dooberVFX->Particles(), hasArrived);
}

}  // namespace Halvex
