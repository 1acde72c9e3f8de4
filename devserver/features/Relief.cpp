#include "devserver/base/Keeper.h"
#include "devserver/features/ReliefOffer.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/http/Site.h"

namespace cardora::devserver {

namespace {

constexpr int DISCOUNT_PERCENT = 50;
constexpr auto OFFER_TIME = std::chrono::hours(1);

struct Offer {
    static constexpr std::string_view KEPT_AS = "reliefOffer";

    std::pair<std::int64_t, int> relief{};
    Duration end{};
    bool isStarted = false;
};

void keep(Keeper& keeper, Offer& offer) {
    keeper("relief", offer.relief).moment("end", offer.end)("isStarted", offer.isStarted);
}

int secondsLeft(const World& world, const Offer& offer) {
    if (!offer.isStarted)
        return 0;
    return int(std::chrono::round<std::chrono::seconds>(offer.end - world.scheduler.now()).count());
}

/// The offer names every product of chips and gold, so that each row shows the extra that it pays.
Value offerDetail() {
    Value detail = Value::object();
    for (const int id : offeredProductIds())
        detail.set(QString::number(id), DISCOUNT_PERCENT);
    return detail;
}

/// Each grant of relief starts an offer, which runs from the first time that it is asked for.
Value discount(const Call& call) {
    Offer& offer = call.account.state.get<Offer>();
    if (const std::pair relief{call.account.reliefDay, call.account.reliefs}; offer.relief != relief) {
        offer = {relief, call.world.scheduler.now() + OFFER_TIME, call.account.reliefs > 0};
    }
    const int left = secondsLeft(call.world, offer);
    if (left <= 0) {
        return result(0);
    }
    return result(1).set(
        "info", Value::object({{"discount", DISCOUNT_PERCENT}, {"expire", left}, {"detail", offerDetail()}}));
}

} // namespace

int runningReliefOffer(World& world, Account& account) {
    const Offer& offer = account.state.get<Offer>();
    const bool isCurrent = offer.relief == std::pair{account.reliefDay, account.reliefs};
    return isCurrent && secondsLeft(world, offer) > 0 ? DISCOUNT_PERCENT : 0;
}

void addRelief(Site& site) {
    site.operation("break/getInfo", discount);
}

} // namespace cardora::devserver
