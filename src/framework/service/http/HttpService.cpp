#include "framework/service/http/HttpService.h"

#include "platform/core/Immortal.h"

#include <algorithm>

namespace cardora {

namespace {

/// The main servers know a player by the keys of the login, which travel as default parameters from the
/// login's admission to its end.
constexpr char LOGIN_KEY[] = "mtkey";

} // namespace

void HttpService::addDefaultParams(const QString& key, const QString& value) {
    _defaultParams.set(key, value);
}

void HttpService::clearDefaultParams() {
    _defaultParams = Value::object();
}

void HttpService::GET(const Params& params, const HttpResultCallback& result,
                      const HttpFailureCallback& error, const HttpFailureCallback& timeout) {
    if (const Value request = withDefaults(params); isSigned(request))
        start(HttpMethod::Get, _defaultURL, request, {result, error, timeout});
}

void HttpService::POST(const Params& params, const HttpResultCallback& result,
                       const HttpFailureCallback& error, const HttpFailureCallback& timeout,
                       const QString& requestId) {
    if (const Value request = withDefaults(params); isSigned(request))
        start(HttpMethod::Post, _defaultURL, request, {result, error, timeout}, requestId);
}

void HttpService::GET_URL(const QString& url, const Params& params, const HttpResultCallback& result,
                          const HttpFailureCallback& error, const HttpFailureCallback& timeout) {
    start(HttpMethod::Get, url, withDefaults(params), {result, error, timeout});
}

void HttpService::POST_URL(const QString& url, const Params& params, const HttpResultCallback& result,
                           const HttpFailureCallback& error, const HttpFailureCallback& timeout) {
    start(HttpMethod::Post, url, withDefaults(params), {result, error, timeout});
}

void HttpService::GET_URL_WITHOUT_DEFAULT_PARAMS(const QString& url, const HttpResultCallback& result,
                                                 const HttpFailureCallback& error,
                                                 const HttpFailureCallback& timeout) {
    start(HttpMethod::Get, url, nullptr, {result, error, timeout});
}

void HttpService::cancelAllRequest(bool forceError) {
    for (const auto& request : std::vector(_activeRequestArr))
        request->cancel(forceError);
}

void HttpService::cancelRequest(const QString& requestId, bool forceError) {
    const auto found = std::ranges::find(_activeRequestArr, requestId, &HttpRequest::requestId);
    if (requestId.isEmpty() || found == _activeRequestArr.end())
        return;
    const auto request = *found;
    request->cancel(forceError);
}

// Asked for during a logout or after it, a request to the main servers has no keys: they could only refuse
// it, and their refusal, reaching the coming login, would end that one for the last. It is not sent, and none
// of its callbacks is called, as for a request whose login has ended. One that carries keys of its own, as a
// past login's push registration does, goes.
bool HttpService::isSigned(const Value& params) {
    return params.has(LOGIN_KEY);
}

Value HttpService::withDefaults(const Params& params) const {
    Value merged = _defaultParams;
    for (const auto& [name, value] : params)
        merged.set(name, value);
    return merged;
}

void HttpService::start(HttpMethod method, const QString& url, const Value& params,
                        HttpRequest::Callbacks callbacks, const QString& requestId) {
    const auto request = make<HttpRequest>(method, url, params, _timeout, std::move(callbacks), requestId);
    request->disposed.add({this, &HttpService::onDisposed});
    _activeRequestArr.push_back(request);
}

void HttpService::onDisposed(const HttpRequest* request) {
    std::erase_if(_activeRequestArr, [request](const auto& active) { return active.get() == request; });
}

IHttpService& httpService() {
    static Immortal<HttpService> service;
    return *service;
}

} // namespace cardora
