/*
 * Turns a punch or a shake into a list of turning points, evenly spaced in time, that starts and
 * ends at zero. `OffsetAt` eases between neighbouring points, and `Play` adds the offset to the
 * value read when the tween begins, so it ends back on that value.
 */
#include "engine/tween/Wobble.h"

#include "engine/Chance.h"

namespace Halvex {
namespace {

int Swings(int vibrato, float duration) {
    // 10 a second for 0.5 seconds gives 5. The minimum of 2 leaves room for at least one point
    // away from zero.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

float Remaining(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

}  // namespace

Wobble::Wobble(const Punch& punch) : _duration(punch.Duration) {
    const int swings = Swings(punch.Vibrato, punch.Duration);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // Even swings go forwards, odd ones back. 5 swings at an elasticity of 0.5 give 1, -0.4,
        // 0.6 and -0.2 times the amount, then the closing zero.
        _turningPoints.push_back(punch.Amount * Remaining(swing, swings) * (swing % 2 == 0 ? 1 : -punch.Elasticity));
    }
    _turningPoints.emplace_back(0);
}

Wobble::Wobble(const Shake& shake) : _duration(shake.Duration) {
    Random& random = Chance::ForEffects();
    const int swings = Swings(shake.Vibrato, shake.Duration);
    float angle = random.Range(0, 360);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // Half a turn reverses the jolt, and the random part makes it miss by up to `Randomness`
        // degrees.
        angle += 180 + random.Range(-shake.Randomness, shake.Randomness);
        const float depth = shake.Flat ? 0 : random.Range(-shake.Randomness, shake.Randomness);
        _turningPoints.push_back(Euler(0, depth, angle) * Axis::Right * shake.Strength * Remaining(swing, swings));
    }
    _turningPoints.emplace_back(0);
}

Vec3 Wobble::OffsetAt(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(_turningPoints.size() - 1);
    const auto from = static_cast<size_t>(place);
    // At progress 1 there is no next point to blend with.
    if (from + 1 >= _turningPoints.size()) return _turningPoints.back();
    return Lerp(_turningPoints[from], _turningPoints[from + 1],
                Eased(Ease::InOutSine, place - static_cast<float>(from)));
}

Tween Wobble::Play(const Owner& target, std::function<Vec3()> get, std::function<void(Vec3)> set) const {
    // The path is copied, so the wobble itself may be gone before the tween plays.
    return Tween(target, _duration, [path = *this, get = std::move(get), set = std::move(set)]() -> Tween::Apply {
        return [path, rest = get(), set](float progress) { set(rest + path.OffsetAt(progress)); };
    });
}

}  // namespace Halvex
