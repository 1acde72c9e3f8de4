#include "devserver/http/Site.h"

namespace cardora::devserver {

namespace {

constexpr int DISCOUNT_PERCENT = 50;
constexpr auto OFFER_TIME = std::chrono::hours(1);

struct Offer {
    std::pair<std::int64_t, int> relief{};
    Duration end{};
};

/// Each grant of relief starts an offer, which runs from the first time that it is asked for.
Value discount(const Call& call) {
    Offer& offer = call.account.state.get<Offer>();
    const Duration now = call.world.scheduler.now();
    if (const std::pair relief{call.account.reliefDay, call.account.reliefs}; offer.relief != relief) {
        offer = {relief, now + OFFER_TIME};
    }
    const int secondsLeft = int(std::chrono::round<std::chrono::seconds>(offer.end - now).count());
    if (secondsLeft <= 0) {
        return result(0);
    }
    return result(1).set(
        "info", Value::object(
                    {{"discount", DISCOUNT_PERCENT}, {"expire", secondsLeft}, {"detail", Value::object()}}));
}

} // namespace

void addRelief(Site& site) {
    site.operation("break/getInfo", discount);
}

} // namespace cardora::devserver
