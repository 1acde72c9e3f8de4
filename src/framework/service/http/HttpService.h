#pragma once

#include "framework/service/IHttpService.h"
#include "framework/service/http/HttpRequest.h"

namespace cardora {

/// Keeps the main CGI's address, the default parameters and the requests under way.
class HttpService : public IHttpService, public Owner {
public:
    void setDefaultURL(const QString& url) override { _defaultURL = url; }
    [[nodiscard]] const QString& defaultURL() const override { return _defaultURL; }
    void setTimeout(Duration timeout) override { _timeout = timeout; }
    int activeRequestNum() const override { return int(_activeRequestArr.size()); }

    void addDefaultParams(const QString& key, const QString& value) override;
    void clearDefaultParams() override;
    const Params& getDefaultParams() const override { return _defaultParams.members(); }

    void GET(const Params& params, const HttpResultCallback& result, const HttpFailureCallback& error,
             const HttpFailureCallback& timeout) override;
    void POST(const Params& params, const HttpResultCallback& result, const HttpFailureCallback& error,
              const HttpFailureCallback& timeout, const QString& requestId) override;
    void GET_URL(const QString& url, const Params& params, const HttpResultCallback& result,
                 const HttpFailureCallback& error, const HttpFailureCallback& timeout) override;
    void POST_URL(const QString& url, const Params& params, const HttpResultCallback& result,
                  const HttpFailureCallback& error, const HttpFailureCallback& timeout) override;
    void GET_URL_WITHOUT_DEFAULT_PARAMS(const QString& url, const HttpResultCallback& result,
                                        const HttpFailureCallback& error,
                                        const HttpFailureCallback& timeout) override;

    void cancelAllRequest(bool forceError) override;
    void cancelRequest(const QString& requestId, bool forceError) override;

private:
    [[nodiscard]] static bool isSigned(const Value& params);
    [[nodiscard]] Value withDefaults(const Params& params) const;
    void start(HttpMethod method, const QString& url, const Value& params, HttpRequest::Callbacks callbacks,
               const QString& requestId = {});
    void onDisposed(const HttpRequest* request);

    QString _defaultURL;
    Duration _timeout = 10s;
    Value _defaultParams = Value::object();
    std::vector<Ref<HttpRequest>> _activeRequestArr;
};

} // namespace cardora
