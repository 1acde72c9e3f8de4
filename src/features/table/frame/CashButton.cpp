/*
 * Shows the store button with its discount label and a small badge that counts down an offer. A
 * crash event, a purchase event or a direct call to userCrashHandler posts a request, and the
 * reply either hides the badge or starts the clock. From then on a one-second timer lowers the
 * remaining time until the offer ends.
 */
#include "features/table/frame/CashButton.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/StoreRequest.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/DiscountLabel.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr int NO_OFFER = 0;
constexpr int OFFER_RUNS = 1;
constexpr QPointF BADGE_SHIFT{-2, 0};
constexpr QPointF TIME_SHIFT{8, 0};

void addCashButtonTriggeredHandler() {
    // Without user data the store stays shut, and a tip is shown in its place.
    if (!userData()) {
        Utils::showTopTipById("ROOM.ROOM_OPEN_STORE_TIPS");
        return;
    }
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_STORE);
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::CHIPS_PAGE});
}

} // namespace

CashButton::CashButton(double touchMargin) : _countdown(1s, {this, &CashButton::tick}) {
    _addCashButton = add<RoomIconButton>("room-head-icon-cash", touchMargin);
    _addCashButton->triggered.add(&addCashButtonTriggeredHandler);
    _discountLabel = add<DiscountLabel>(DiscountLabel::TYPE_SMALL, false);
    // Shifts the label left by half the width of its first child: 40 wide gives an x of -20.
    _discountLabel->setX(-_discountLabel->childAt(0)->width() / 2);
    addCountdownBadge();

    // The label owns this watch, not the button, so the discount reaches it directly.
    model().watchData(ModelKeys::STORE_DISCOUNT, {_discountLabel.get(), &DiscountLabel::setDiscount});
    const Callback<> askAgain{this, &CashButton::onOfferChanged};
    context().addEventListener(CommandEventNames::GAME_USER_CRASH_FLAGE, askAgain);
    context().addEventListener(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC, askAgain);
}

void CashButton::addCountdownBadge() {
    _cashTimeSprite = add<Sprite>();
    // Taps on the badge must not be caught by it, as it overlaps the button.
    _cashTimeSprite->setTouchable(false);
    _cashTimeSprite->setVisible(false);
    // Has to stay the first child, because showRemainTime places the text by childAt(0).
    _cashTimeSprite->add<Image>("user-crash-time-small-background");
    placeIn(*_cashTimeSprite, _addCashButton->bounds().translated(layoutScale(BADGE_SHIFT)), Align::Center,
            Align::End);
    _cashTimerLabel = _cashTimeSprite->add<Label>(QString(), textStyles().userCrashCashDialogFmt);
}

void CashButton::onOfferChanged() {
    // Off the stage nobody sees the badge, so the server is not asked.
    if (isOnStage())
        userCrashHandler();
}

void CashButton::userCrashHandler() {
    // The old clock stops before the question goes out, so it cannot end the offer while the
    // answer is on its way.
    stopCountdown();
    httpService().POST({{"mod", "break"}, {"act", "getInfo"}}, {this, &CashButton::onOffer});
}

void CashButton::onOffer(const QString& reply) {
    const Value offer = Value::parse(reply);
    // A reply without a readable state becomes -1, which matches neither branch and changes
    // nothing.
    const int state = offer["ret"].toInt(-1);
    if (state == NO_OFFER) {
        endOffer();
    } else if (state == OFFER_RUNS) {
        _remainTime = offer["info"]["expire"].toInt();
        _cashTimeSprite->setVisible(true);
        showRemainTime();
        _countdown.restart();
    }
}

void CashButton::tick() {
    // The offer ends in place of showing zero: from 3 the label reads 3, 2, 1, and the third tick
    // hides it.
    if (_remainTime <= 1) {
        endOffer();
        return;
    }
    --_remainTime;
    showRemainTime();
}

void CashButton::showRemainTime() {
    _cashTimerLabel->setText(Formatter::secondTo0H0M0S(_remainTime));
    // Placed anew at each change, since the width of the text can change with its digits.
    placeIn(*_cashTimerLabel, _cashTimeSprite->childAt(0)->bounds().translated(layoutScale(TIME_SHIFT)));
}

void CashButton::endOffer() {
    stopCountdown();
    _cashTimeSprite->setVisible(false);
}

} // namespace cardora
