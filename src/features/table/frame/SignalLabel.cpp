/*
 * Draws the connection's quality as five rising bars, and hides some of them as the reported echo
 * time grows. Bars are found by their child index, so nothing else may be added ahead of them.
 */
#include "features/table/frame/SignalLabel.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr int BARS = 5;
constexpr Color BAR_COLOR = 0x536E86;
constexpr double BAR_WIDTH = 4;
constexpr double BAR_PITCH = 6;
constexpr double BAR_RISE = 4;
/// Each of these delays, in milliseconds, costs one bar.
constexpr int SLOW_ECHOES[] = {200, 400, 700, 1200};

} // namespace

SignalLabel::SignalLabel() {
    setTouchable(false);
    for (int bar = 0; bar < BARS; ++bar) {
        const QSizeF size(BAR_WIDTH, BAR_RISE * (bar + 1));
        // Bars share a bottom edge: the first is 4 high and starts at 16, the last is 20 high and
        // starts at 0.
        const QPointF corner(BAR_PITCH * bar, BAR_RISE * BARS - size.height());
        add<Quad>(layoutScale(size), BAR_COLOR)->setPosition(layoutScale(corner));
    }
    context().addEventListener(UIEventNames::ROOM_NETWORK_SIGNAL, {this, &SignalLabel::onSignal});
    // Leaving the stage fills the bars again, so an old reading is not shown on return.
    removedFromStage.add({this, [this] { showBars(BARS); }});
}

void SignalLabel::onSignal(int milliseconds) {
    if (!isOnStage() || milliseconds <= 0)
        return;
    // An echo of 450 reaches the limits 200 and 400, which leaves three bars; from 1200 on one
    // remains.
    const auto lost = std::ranges::count_if(SLOW_ECHOES, [=](int limit) { return milliseconds >= limit; });
    showBars(BARS - int(lost));
}

void SignalLabel::showBars(int count) {
    for (int bar = 0; bar < BARS; ++bar)
        childAt(bar)->setVisible(bar < count);
}

} // namespace cardora
