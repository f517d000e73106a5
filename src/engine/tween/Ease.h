#pragma once

namespace Halvex {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr Ease DefaultEase = Ease::OutQuad;
/// The length of one swing of an elastic ease, as a share of the whole.
inline constexpr float UsualElasticPeriod = 0.3f;

/// The eased progress for `t` from 0 to 1. Back and elastic eases leave that range on the way.
float Eased(Ease ease, float t, float elasticPeriod = UsualElasticPeriod);

}  // namespace Halvex
