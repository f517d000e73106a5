#include "engine/tween/Ease.h"

#include "base/Math.h"

namespace Halvex {
namespace {

/// In the order of `Ease`, where each has its in, out and in-out form side by side.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const float middle = x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
}

float EaseIn(Curve curve, float t, float period) {
    constexpr float Overshoot = 1.70158f;
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * Pi / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Quint: return t * t * t * t * t;
        case Curve::Expo: return std::exp2(10 * (t - 1));
        case Curve::Circ: return 1 - std::sqrt(1 - t * t);
        case Curve::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Curve::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
        case Curve::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float elasticPeriod) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Curve>(index / 3), x, elasticPeriod); };
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Halvex
