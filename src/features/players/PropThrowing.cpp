/*
 * Carries out a throw at a seat, or records why none took place. throwAt sends the broadcast,
 * shows the flight on this client through the model and reports success. It does not look at the
 * stock, which hasStock answers separately.
 */
#include "features/players/PropThrowing.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/HddjData.h"
#include "domain/room/OwnSeat.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "util/Questions.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

void report(int hddjId, const QString& failure = {}) {
    // An empty failure means success, and a reason is attached only to a failed attempt.
    Value properties = Value::object({{"id", hddjId}, {"success", failure.isEmpty()}});
    if (!failure.isEmpty())
        properties.set("reason", failure);
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_HDDJ_USE, {}, properties);
}

} // namespace

bool PropThrowing::hasStock() {
    return model().getData(ModelKeys::USER_HDDJ_NUMBER) > 0;
}

void PropThrowing::throwAt(int seatId, int hddjId) {
    context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_SEND_HDDJ, {ownSeatId(), hddjId, seatId});
    showFlight(seatId, hddjId);
    report(hddjId);
}

void PropThrowing::showFlight(int seatId, int hddjId) {
    // A new object is set for each throw, carrying the sender's seat and uid along with the
    // target.
    model().setData(ModelKeys::ROOM_HDDJ_DATA,
                    make<HddjData>(ownSeatId(), hddjId, seatId, userField("uid").toInt()));
}

void PropThrowing::reportStanding(int hddjId) {
    report(hddjId, "not_sit_down");
}

void PropThrowing::offerStore(int hddjId, const Callback<>& onStoreOpened) {
    // The callback is captured by value because it runs only on confirmation, when the caller's
    // reference may be gone.
    const auto openStore = [onStoreOpened] {
        AnalysisUtil::onEvent(AnalysisEventIds::ROOM_HDDJ_TO_STORE);
        context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {StoreRequest::PROPS_PAGE});
        onStoreOpened();
    };
    askToConfirm({.message = Localization::getText("ROOM.NOT_ENOUGH_HDDJ"),
                  .confirm = Localization::getText("COMMON.BUY")},
                 {&context(), openStore});
    // Reported as soon as the question is asked, whatever the player then answers.
    report(hddjId, "not_enough");
}

} // namespace cardora
