/*
 * Keeps the cash offer in the model up to date: a reply to the request is parsed, stored and,
 * while the offer runs, counted down by a one-second timer that stores the record again. A
 * purchase event asks anew, and that reply takes the place of the record being counted. The timer
 * and the counted record start and end together.
 */
#include "features/store/popup/CashOfferClock.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/CashOffer.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"

namespace cardora {

namespace {

/// Failed replies are asked for again this many times.
constexpr int RETRIES = 3;
constexpr auto TICK = 1000ms;

} // namespace

CashOfferClock::CashOfferClock() : _request(RETRIES), _countdown(TICK, {this, &CashOfferClock::tick}) {
    context().addEventListener(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC, {this, &CashOfferClock::ask});
}

void CashOfferClock::ask() {
    _request.postWithoutRefill({{"mod", "break"}, {"act", "getInfo"}},
                               {.reply = {this, &CashOfferClock::onReply},
                                .error = &RetryingRequest::drop,
                                .timeout = &RetryingRequest::drop});
}

void CashOfferClock::stop() {
    // Refilled here because ask() posts without a refill, so failures add up until the page goes.
    // The offer's entries in the model stay as they are.
    _request.refill();
    endCountdown();
}

void CashOfferClock::onReply(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.isObject())
        return;
    const auto offer = make<CashOffer>(CashOffer::from(reply));
    if (offer->ret < 0) {
        if (_request.retry())
            model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
        return;
    }
    // With a return code of neither kind, the model and a count already under way are left
    // untouched.
    if (offer->ret != CashOffer::RUNS && offer->ret != CashOffer::NONE)
        return;
    model().setData(ModelKeys::USER_CASH_STORE_DATA, offer);
    if (!offer->isRunning()) {
        endCountdown();
        model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
        return;
    }
    // The newest reply is the one counted, so an older count never overwrites it.
    _counted = offer;
    _countdown.start();
    model().setData(ModelKeys::USER_CASH_DISCOUNT_DATA, make<CashDiscount>(offer->info));
}

void CashOfferClock::tick() {
    if (!_counted)
        return endCountdown();
    // This is the record onReply handed to the model, changed in place and then set again.
    --_counted->info.expire;
    model().setData(ModelKeys::USER_CASH_STORE_DATA, _counted);
    if (!_counted->isRunning()) {
        endCountdown();
        model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
    }
}

void CashOfferClock::endCountdown() {
    _countdown.reset();
    _counted.reset();
}

} // namespace cardora
