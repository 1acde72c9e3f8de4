#pragma once

namespace cardora {

/// How a change spreads over its time: tweens and timeline keys name one of these curves.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
    ElasticOut,
};

/// The share of the way that is covered after `progress` (0 to 1) of the time.
[[nodiscard]] double eased(Ease ease, double progress);

} // namespace cardora
