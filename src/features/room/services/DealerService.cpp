/*
 * Fetches the dealer list into the model and posts the player's choice. A list request that fails
 * or cannot be parsed comes back through retryList(), which works from a shared counter, so
 * getDealerData() must fill it first. A confirmed choice updates the user, then tells the
 * interface, and greets only a seated player.
 */
#include "features/room/services/DealerService.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/Dealer.h"
#include "domain/room/OwnSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr int LIST_RETRIES = 5;

/// The phrase with which a newly chosen dealer greets the player.
constexpr int GREETING = 3;

RecordList<DealerInfo> parseDealers(const Value& list) {
    RecordList<DealerInfo> dealers;
    for (const Value& dealer : list.items()) {
        dealers.push_back(make<DealerInfo>(DealerInfo{
            .id = dealer["heguan_id"].toInt(),
            .name = dealer["heguan_name"].toString(),
            .description = dealer["heguan_desc"].toString(),
            .price = dealer["heguan_price"].toLong(),
        }));
    }
    return dealers;
}

void onChosen(int dealerId, const QString& reply) {
    const auto user = userData();
    // The reply is compared as text, so exactly "0" means success. Anything else, or a user who is
    // gone by now, ends in the network error handler with nothing changed.
    if (reply != "0" || !user) {
        Utils::badNetworkHandler();
        return;
    }
    user->set("defaultHeguan", dealerId);
    context().dispatchEventWith(UIEventNames::CONFIRM_DEALER_INFO, dealerId);
    if (Seats::isSeat(ownSeatId())) {
        const DealerAction greeting{.seatId = ownSeatId(), .userName = user->nick(), .textIndex = GREETING};
        context().dispatchEventWith(UIEventNames::SHOW_DEALER_ACTION, greeting);
    }
}

void showTipRefusal() {
    Utils::showTopTipById("ROOM.DEALER_NO_MONEY");
}

} // namespace

DealerService::DealerService() {
    context().addEventListener(CommandEventNames::ROOM_DEALER_CHANGE_CONFIRM, {this, &DealerService::choose});
    context().addEventListener(CommandEventNames::SEND_DEALER_CHIP_FAIL, &showTipRefusal);
}

void DealerService::getDealerData() {
    _regetTimes = LIST_RETRIES;
    requestList();
}

void DealerService::requestList() {
    // Counts before sending: the first request takes 5 down to 4 and the sixth leaves -1, where
    // retryList() stops. One fill therefore allows one request and five repeats.
    --_regetTimes;
    httpService().POST({{"mod", "changeDeinger"}, {"act", "DeingerList"}}, {this, &DealerService::onList},
                       {this, &DealerService::retryList});
}

void DealerService::retryList() {
    if (_regetTimes >= 0)
        requestList();
}

void DealerService::onList(const QString& reply) {
    const Value list = Value::parse(reply);
    // Unreadable text is worth another try, but a reply that parses to something other than an
    // array is taken as an answer and empties the dealer data.
    if (list.isAbsent())
        retryList();
    else if (list.isArray())
        model().setData(ModelKeys::ROOM_DEALER_DATA, parseDealers(list));
    else
        model().clearData(ModelKeys::ROOM_DEALER_DATA);
}

void DealerService::choose(int dealerId) {
    httpService().POST({{"mod", "changeDeinger"}, {"act", "signChange"}, {"deingerId", dealerId}},
                       {this, [dealerId](const QString& reply) { onChosen(dealerId, reply); }});
}

} // namespace cardora
