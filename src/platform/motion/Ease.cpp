/*
 * Turns a share of the time into a share of the way by evaluating the matching Qt easing curve.
 */
#include "platform/motion/Ease.h"

#include <QEasingCurve>

#include <map>

namespace cardora {

double eased(Ease ease, double progress) {
    using Curve = QEasingCurve;
    // Built once, on the first call; a new `Ease` needs an entry here, or `at` below throws.
    static const std::map<Ease, Curve> CURVES{
        {Ease::Linear, Curve::Linear},         {Ease::QuadIn, Curve::InQuad},
        {Ease::QuadOut, Curve::OutQuad},       {Ease::QuadInOut, Curve::InOutQuad},
        {Ease::CubicIn, Curve::InCubic},       {Ease::CubicOut, Curve::OutCubic},
        {Ease::CubicInOut, Curve::InOutCubic}, {Ease::QuartIn, Curve::InQuart},
        {Ease::QuartOut, Curve::OutQuart},     {Ease::QuartInOut, Curve::InOutQuart},
        {Ease::QuintOut, Curve::OutQuint},     {Ease::SineIn, Curve::InSine},
        {Ease::SineOut, Curve::OutSine},       {Ease::SineInOut, Curve::InOutSine},
        {Ease::ExpoIn, Curve::InExpo},         {Ease::ExpoOut, Curve::OutExpo},
        {Ease::CircIn, Curve::InCirc},         {Ease::CircOut, Curve::OutCirc},
        {Ease::CircInOut, Curve::InOutCirc},   {Ease::BackIn, Curve::InBack},
        {Ease::BackOut, Curve::OutBack},       {Ease::BackInOut, Curve::InOutBack},
        {Ease::BounceOut, Curve::OutBounce},   {Ease::ElasticOut, Curve::OutElastic},
    };
    // Both ends are exact whatever the curve, and progress outside them is held there: 1.2 gives
    // 1.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    // QuadIn at 0.5 gives 0.25; the Back and Elastic curves may leave 0 to 1 on the way.
    return CURVES.at(ease).valueForProgress(progress);
}

} // namespace cardora
