#pragma once

#include "framework/service/http/HttpCallbacks.h"
#include "platform/core/Duration.h"
#include "platform/core/Value.h"

namespace cardora {

/// The one client for the game's CGIs. Every request ends in at most one of its three callbacks: the reply
/// comes as a task on a later frame, and a time-out without a callback of its own counts as an error. A
/// request belongs to the login under which it is made, and its callbacks are dropped when that ends; `GET`
/// and `POST` go to the main servers only with a login's keys, and without them are dropped unsent. The
/// other addresses (the login's own CGI, configuration and pictures) are asked with or without a login.
///
///     httpService().POST({{"mod", "table"}, {"act", "quickIn"}}, {this, &Lobby::onTable},
///                        {this, &Lobby::onError}, {this, &Lobby::onTimeout});
class IHttpService {
public:
    using Params = Value::Object;

    virtual ~IHttpService() = default;

    /// The main CGI, to which `GET` and `POST` go.
    virtual void setDefaultURL(const QString& url) = 0;
    [[nodiscard]] virtual const QString& defaultURL() const = 0;

    /// For the requests made afterwards.
    virtual void setTimeout(Duration timeout) = 0;

    [[nodiscard]] virtual int activeRequestNum() const = 0;

    /// The default parameters travel with every request; one of the call's own wins over its namesake.
    virtual void addDefaultParams(const QString& key, const QString& value) = 0;
    virtual void clearDefaultParams() = 0;
    [[nodiscard]] virtual const Params& getDefaultParams() const = 0;

    virtual void GET(const Params& params, const HttpResultCallback& result = {},
                     const HttpFailureCallback& error = {}, const HttpFailureCallback& timeout = {}) = 0;
    virtual void POST(const Params& params, const HttpResultCallback& result = {},
                      const HttpFailureCallback& error = {}, const HttpFailureCallback& timeout = {},
                      const QString& requestId = {}) = 0;
    virtual void GET_URL(const QString& url, const Params& params, const HttpResultCallback& result = {},
                         const HttpFailureCallback& error = {}, const HttpFailureCallback& timeout = {}) = 0;
    virtual void POST_URL(const QString& url, const Params& params, const HttpResultCallback& result = {},
                          const HttpFailureCallback& error = {}, const HttpFailureCallback& timeout = {}) = 0;
    virtual void GET_URL_WITHOUT_DEFAULT_PARAMS(const QString& url, const HttpResultCallback& result = {},
                                                const HttpFailureCallback& error = {},
                                                const HttpFailureCallback& timeout = {}) = 0;

    /// A cancelled request calls nothing, or with `forceError` its error callback.
    virtual void cancelAllRequest(bool forceError = false) = 0;

    /// Cancels the oldest request that carries the id.
    virtual void cancelRequest(const QString& requestId, bool forceError = false) = 0;
};

[[nodiscard]] IHttpService& httpService();

} // namespace cardora
