/*
 * Keeps one waiting pop-up and opens and closes it through static calls. Beginning sets the words
 * and, if the pop-up is closed, starts a one-shot timer and opens it; when the timer runs out, a
 * second line appears. Each change of words lays out the plate again. Ending closes the pop-up
 * first and then reports the outcome, if there is one.
 */
#include "ui/loading/AnswerWait.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Immortal.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/loading/MovingDots.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

/// A first answer takes this long at most when the servers are well; after it the player is told that the
/// game still waits.
constexpr auto SLOW_AFTER = 5s;
constexpr char STILL_WAITING[] = "COMMON.ANSWER_STILL_AWAITED";

constexpr Color VEIL_COLOR = 0x0B1B33;
constexpr double VEIL_ALPHA = 0.55;
constexpr double TEXT_SIZE = 24;
constexpr double SLOW_TEXT_SIZE = 20;
constexpr Color SLOW_COLOR = 0xFFE38A;
constexpr double TEXT_WIDTH = 560;
constexpr QRectF PLATE_CENTER{16, 16, 8, 8};
constexpr QMarginsF PLATE_MARGINS{28, 18, 28, 18};
constexpr double STATUS_ABOVE_MIDDLE = 24;
constexpr double DOTS_BELOW_MIDDLE = 16;
constexpr double SLOW_BELOW_DOTS = 22;

TextFormat centred(double size, Color color) {
    return textStyles().style(size, color, TextStyleSource::Centred);
}

QPointF middleMovedBy(double distance) {
    return {stageWidth() / 2, stageHeight() / 2 + layoutScale(distance)};
}

Ref<AnswerWait>& kept() {
    static Immortal<Ref<AnswerWait>> wait([] { return make<AnswerWait>(); });
    return *wait;
}

} // namespace

AnswerWait& AnswerWait::shared() {
    return *kept();
}

void AnswerWait::begin(const QString& waitingFor) {
    shared().show(waitingFor);
}

void AnswerWait::end(const QString& outcome) {
    // Read before the pop-up is closed; afterwards the answer would be false and the outcome would
    // go to a top tip instead of the dialog.
    const bool wasWaiting = isWaiting();
    endQuietly();
    if (outcome.isEmpty())
        return;
    if (wasWaiting)
        context().dispatchEventWith(UIEventNames::OPEN_DIALOG, DialogRequest{.message = outcome});
    else
        Utils::showTopTip(outcome);
}

void AnswerWait::endQuietly() {
    AnswerWait& wait = shared();
    wait._slowTimer.stop();
    popUpManager().removePopUp(kept());
}

bool AnswerWait::isWaiting() {
    return shared().isOpen();
}

AnswerWait::AnswerWait() : _slowTimer(SLOW_AFTER, 1) {
    add<Quad>(stageWidth(), stageHeight(), VEIL_COLOR)->setAlpha(VEIL_ALPHA);
    _plate = add<NineSliceImage>("room-label-loading-background", PLATE_CENTER);
    _status = add<Label>(QString(), centred(TEXT_SIZE, WHITE));
    _status->setWordWrap(true);
    _status->wrapAt(layoutScale(TEXT_WIDTH));
    add<MovingDots>()->centerAt(middleMovedBy(DOTS_BELOW_MIDDLE));
    _slowWord = add<Label>(Localization::getText(STILL_WAITING), centred(SLOW_TEXT_SIZE, SLOW_COLOR));
    _slowWord->setWordWrap(true);
    _slowWord->wrapAt(layoutScale(TEXT_WIDTH));
    _slowTimer.completed.add({this, &AnswerWait::sayStillWaiting});
    // Taken off the screen, at the end of a login too, it no longer says that it waits.
    removedFromStage.add({this, [this] { _slowTimer.stop(); }});
}

void AnswerWait::show(const QString& waitingFor) {
    _status->setText(waitingFor);
    // A further call during a wait does not restart the clock: with calls at 0 and 3 seconds, the
    // slow word still comes at 5.
    if (!isOpen()) {
        _slowWord->setVisible(false);
        _slowTimer.reset();
        _slowTimer.start();
        // The parts are placed in stage coordinates already, so the manager must not centre the
        // pop-up.
        popUpManager().addPopUp(kept(), {.centered = false});
    }
    layOut();
}

void AnswerWait::sayStillWaiting() {
    _slowWord->setVisible(true);
    layOut();
}

void AnswerWait::layOut() {
    // The height is in screen pixels, but the helper scales its argument, so half of it is first
    // turned into design pixels. At a scale of 2, a height of 60 gives 15, which is scaled back to
    // 30. The lower edge thus stays put and longer text grows upwards.
    _status->centerAt(middleMovedBy(-STATUS_ABOVE_MIDDLE - _status->height() / 2 / layoutScale(1.0)));
    _slowWord->centerAt(middleMovedBy(DOTS_BELOW_MIDDLE + SLOW_BELOW_DOTS) +
                        QPointF(0, _slowWord->height() / 2));
    // An empty QSizeF is -1 by -1, which the union still takes in. A size of 0 by 0 would count as
    // null and be ignored, and the plate might not reach the dots.
    QRectF area = _status->bounds().united(QRectF(middleMovedBy(DOTS_BELOW_MIDDLE), QSizeF()));
    if (_slowWord->isVisible())
        area = area.united(_slowWord->bounds());
    area += layoutScale(PLATE_MARGINS);
    _plate->setPosition(area.topLeft());
    _plate->setSize(area.size());
}

} // namespace cardora
