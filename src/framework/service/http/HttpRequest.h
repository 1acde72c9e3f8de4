#pragma once

#include "framework/service/http/HttpCallbacks.h"
#include "platform/net/HttpLoader.h"

namespace cardora {

/// One call of the HTTP service, from its start to the one way in which it ends: the reply's task, an error,
/// the time-out or a cancel. It is held by `Ref`, since it lets go of itself before it calls back. It belongs
/// to the login under which it was made: once that has ended, it ends without calling anything.
class HttpRequest : public Owner {
public:
    struct Callbacks {
        HttpResultCallback result;
        HttpFailureCallback error;
        HttpFailureCallback timeout;
    };

    /// Starts the transfer. `params` is null for a request that has none at all.
    HttpRequest(HttpMethod method, const QString& url, const Value& params, Duration timeout,
                Callbacks callbacks, QString requestId);

    Signal<const HttpRequest*> disposed;

    [[nodiscard]] const QString& requestId() const { return _requestId; }

    /// Does nothing once the request has ended.
    void cancel(bool forceError);

private:
    void onComplete(const QByteArray& body);
    void onCompleteTask();
    void onError(const NetError& error);
    void timeoutProxy();

    /// Ends the request, and hands over the callbacks so that none can be called twice.
    Callbacks dispose();

    /// Ends the request quietly when its login has ended; true then.
    bool outlivedItsLogin();

    QString _url;
    Value _params;
    QString _requestId;
    OwnerToken _login;
    Callbacks _callbacks;
    bool _wantsReply;
    QString _reply;
    Timeout _deadline;
    HttpLoader _loader;
};

} // namespace cardora
