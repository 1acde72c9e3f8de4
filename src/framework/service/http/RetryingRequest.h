#pragma once

#include "framework/service/IHttpService.h"

namespace cardora {

/// A request to the main CGI that is posted again, at once, while its budget of retries lasts. It is meant to
/// be a member of its user, whose reply handler calls `retry()` for a reply that is no good:
///
///     RetryingRequest _bankRequest{3};
///     _bankRequest.post({{"mod", "bank"}, {"act", "get"}}, {.reply = {this, &Home::onBank}});
class RetryingRequest : public Owner {
public:
    struct Handlers {
        HttpResultCallback reply;

        /// Where one of these is left out, that failure is retried. `&RetryingRequest::drop` ends it quietly.
        HttpFailureCallback error;
        HttpFailureCallback timeout;

        /// A retry was due, and the budget is spent.
        Callback<> givenUp;
    };

    explicit RetryingRequest(int retries) : _retries(retries), _retriesLeft(retries) {}

    /// Posts with a full budget.
    void post(IHttpService::Params params, Handlers handlers);

    /// Posts with what is left of the budget, for one that is shared or refilled on other occasions.
    void postWithoutRefill(IHttpService::Params params, Handlers handlers);

    /// Posts the request whose answer is being handled again. False when the budget is spent.
    bool retry();

    void refill() { _retriesLeft = _retries; }

    /// No handler of what was posted so far will be called.
    void cancel();

    static void drop() {}

private:
    struct Call {
        IHttpService::Params params;
        Handlers handlers;
    };

    void send(const Ref<const Call>& call);
    [[nodiscard]] HttpFailureCallback failureStep(const Ref<const Call>& call,
                                                  const HttpFailureCallback& handler);

    int _retries;
    int _retriesLeft;
    Ref<const Call> _current;
};

} // namespace cardora
