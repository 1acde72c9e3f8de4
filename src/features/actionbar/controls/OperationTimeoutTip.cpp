/*
 * Shades the whole stage and shows one message on a plate in its middle. Depending on the hold,
 * the message is fixed or is rewritten by a timer each second. The shade also reacts to pop-ups,
 * apart from the text.
 */
#include "features/actionbar/controls/OperationTimeoutTip.h"

#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr int SECONDS_AWAY = 300;
constexpr Color SHADE_COLOR = 0x1A1A1A;
constexpr double SHADE_ALPHA = 0.85;
constexpr SlicedSkin PLATE{"room-label-loading-background", {16, 16, 8, 8}};
constexpr Padding TEXT_PADDING = paddingOf(16, 8);

} // namespace

OperationTimeoutTip::OperationTimeoutTip(Hold hold)
    : _timer(1s, {this, &OperationTimeoutTip::showTimeLeft}, SECONDS_AWAY) {
    _shade = add<Quad>(runtimeInfo().stageSize(), SHADE_COLOR);
    _shade->setAlpha(SHADE_ALPHA);
    _plate = PLATE.addTo(*this);
    _label = add<Label>(QString(), textStyles().smallLightTextFormat.aligned(TextAlign::Center));
    if (hold == Hold::ForTheMatch) {
        show(Localization::getText("ROOM.OPERATION_AWAY_IN_MATCH_TEXT"));
    } else {
        // Writes the full time at once; the timer's first tick comes a second later.
        showTimeLeft();
        _timer.start();
    }
    popUpManager().changed.add({this, &OperationTimeoutTip::followPopUps});
    // A pop-up may already be open, and the signal tells only of later changes.
    followPopUps();
}

// A pop-up that dims the screen, such as the store, dims the table once: under a second shade the table
// would lie in a flat black.
void OperationTimeoutTip::followPopUps() {
    const auto modal = popUpManager().topModal();
    _shade->setVisible(!modal || !modal->overlay || modal->overlay->alpha() <= 0);
}

void OperationTimeoutTip::showTimeLeft() {
    // One tick is one second: after 60 ticks, 240 of the 300 seconds are left.
    const QString timeLeft = Formatter::secondTo0M0S(SECONDS_AWAY - _timer.currentCount());
    show(Localization::getText("ROOM.OPERATION_TIMEOUT_TEXT", timeLeft));
}

void OperationTimeoutTip::show(const QString& text) {
    _label->setText(text);
    placeIn(*_label, {{}, runtimeInfo().stageSize()});
    // The plate takes its size and place from the label, so this comes after the text is set and
    // placed.
    fitTo(*_plate, _label->bounds() + layoutScale(TEXT_PADDING));
}

} // namespace cardora
