#pragma once

#include "framework/service/http/RetryingRequest.h"
#include "framework/task/LoginTime.h"

namespace cardora {

struct CashOffer;

/// The limited-time cash offer as the store shows it: asked for when the chips page shows and after each
/// purchase, and counted down second by second, always from the newest reply, until it is over.
class CashOfferClock : public Owner {
public:
    CashOfferClock();

    /// Asks with what is left of the budget of failed replies.
    void ask();

    /// The chips page has gone: the offer is no longer shown, and the budget is full again.
    void stop();

private:
    void onReply(const QString& text);
    void tick();
    void endCountdown();

    RetryingRequest _request;
    Timer _countdown;
    Ref<CashOffer> _counted;
};

} // namespace cardora
