/*
 * Puts stars on a label and, whenever the banner enters the stage, lets it fall from above to just
 * below the top seats.
 */
#include "features/tabletop/animation/LargeWinAnimation.h"

#include "features/tabletop/animation/SparkStar.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/Layout.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {
constexpr QPointF STARS[] = {{40, 20}, {140, 80}, {360, 20}};
constexpr double BELOW_TOP_SEATS = 108;
constexpr auto DROP = 1s;
} // namespace

LargeWinAnimation::LargeWinAnimation() {
    setTouchable(false);
    const auto label = add<Image>("large-win-label");
    for (QPointF center : STARS)
        add<SparkStar>()->setPosition(layoutScale(center));
    // With the pivot on the lower edge, y 0 hides the banner above the top. For a label 100 high
    // and a `top` of 300, y runs from 0 to 400, and the upper edge from -100 to 300.
    setPivot({0, label->height()});
    setX(layoutCenter(0, stageWidth(), label->width()));
    addedToStage.add({this, &LargeWinAnimation::drop});
}

void LargeWinAnimation::drop() {
    const double top = SeatManager::seatPositionV()[0].y() + layoutScale(BELOW_TOP_SEATS);
    setY(0);
    tween(this, DROP).y(top + pivot().y()).ease(Ease::BounceOut);
}

} // namespace cardora
