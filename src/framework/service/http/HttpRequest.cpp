#include "framework/service/http/HttpRequest.h"

#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/model/UserData.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Faults.h"

namespace cardora {

namespace {

constexpr double SERVER_STOPPED_UID = -100;

void announceServerStop(const QString& replyText) {
    // Long lists are the rule and a stop the exception, so most replies are spared a second parse.
    if (!replyText.contains(u"\"uid\"") || !replyText.contains('-'))
        return;
    const auto reply = Value::parse(replyText);
    if (reply["uid"].number() == SERVER_STOPPED_UID)
        context().dispatchEventWith(FrameworkEventTypes::SERVER_STOP, reply["msg"].toString());
}

void report(const HttpFailureCallback& callback, const HttpFailure& failure) {
    Faults::guard([&] { callback(failure); });
}

} // namespace

HttpRequest::HttpRequest(HttpMethod method, const QString& url, const Value& params, Duration timeout,
                         Callbacks callbacks, QString requestId)
    : _url(url), _params(params), _requestId(std::move(requestId)), _login(thisLogin().token()),
      _callbacks(std::move(callbacks)), _wantsReply(_callbacks.result) {
    auto message = method == HttpMethod::Post ? HttpMessage::post(url, params.members())
                                              : HttpMessage::get(url, params.members());
    message.headers.emplace_back("Connection", "keep-alive");
    _loader.completed.add({this, &HttpRequest::onComplete});
    _loader.failed.add({this, &HttpRequest::onError});

    // Set before the loader's idle time-out of the same length, so that silence counts as a time-out.
    _deadline = forTheRun::setTimeout(timeout, {this, &HttpRequest::timeoutProxy});
    _loader.load(message, timeout);
}

void HttpRequest::cancel(bool forceError) {
    const auto callbacks = dispose();
    if (forceError)
        report(callbacks.error, std::nullopt);
}

void HttpRequest::onComplete(const QByteArray& body) {
    if (outlivedItsLogin())
        return;
    if (!_wantsReply) {
        dispose();
        return;
    }
    _reply = QString::fromUtf8(body);
    taskExecutor().addSimpleCommand("HttpRequestResponseHandler(" + _url + _params.toJson() + ")",
                                    {this, &HttpRequest::onCompleteTask});
}

void HttpRequest::onCompleteTask() {
    // Not even a server's stop: it would end the next login for the last one's.
    if (outlivedItsLogin())
        return;
    const auto callbacks = dispose();
    Faults::guard([&] { callbacks.result(_reply); });
    announceServerStop(_reply);
}

void HttpRequest::onError(const NetError& error) {
    if (outlivedItsLogin())
        return;
    report(dispose().error, error);
}

void HttpRequest::timeoutProxy() {
    if (outlivedItsLogin())
        return;
    const auto callbacks = dispose();
    report(callbacks.timeout ? callbacks.timeout : callbacks.error, std::nullopt);
}

bool HttpRequest::outlivedItsLogin() {
    if (!_login.expired())
        return false;
    dispose();
    return true;
}

HttpRequest::Callbacks HttpRequest::dispose() {
    _deadline.cancel();
    _loader.close();
    dropCallbacks();
    disposed.emit(this);
    return std::exchange(_callbacks, {});
}

} // namespace cardora
