#include "framework/service/http/RetryingRequest.h"

namespace cardora {

void RetryingRequest::post(IHttpService::Params params, Handlers handlers) {
    refill();
    postWithoutRefill(std::move(params), std::move(handlers));
}

void RetryingRequest::postWithoutRefill(IHttpService::Params params, Handlers handlers) {
    _current = make<Call>(Call{std::move(params), std::move(handlers)});
    send(_current);
}

bool RetryingRequest::retry() {
    const auto call = _current;
    if (!call)
        return false;
    if (_retriesLeft <= 0) {
        call->handlers.givenUp();
        return false;
    }
    --_retriesLeft;
    send(call);
    return true;
}

void RetryingRequest::cancel() {
    dropCallbacks();
    _current = nullptr;
}

void RetryingRequest::send(const Ref<const Call>& call) {
    const auto onReply = [this, call](const QString& reply) {
        _current = call;
        call->handlers.reply(reply);
    };
    httpService().POST(call->params, {this, onReply}, failureStep(call, call->handlers.error),
                       failureStep(call, call->handlers.timeout));
}

HttpFailureCallback RetryingRequest::failureStep(const Ref<const Call>& call,
                                                 const HttpFailureCallback& handler) {
    const auto onFailure = [this, call, handler](const HttpFailure& failure) {
        _current = call;
        if (handler)
            handler(failure);
        else
            retry();
    };
    return {this, onFailure};
}

} // namespace cardora
