#include "features/login/service/LoginServiceBase.h"

#include "domain/CommandEventNames.h"
#include "domain/LoginTypes.h"
#include "domain/UIEventNames.h"
#include "features/login/service/Admission.h"
#include "features/login/service/LoginDevice.h"
#include "features/login/service/LoginResultTypes.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/crypto/Base64.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Digest.h"

#include <algorithm>

namespace cardora {

namespace {

using namespace LoginResultTypes;

constexpr int LATER_RETRIES_OF_FIRST_URL = 2;

/// A reply's `uid` that is not a player but an answer.
struct ResultCode {
    int uid;
    const char* result;
};

constexpr ResultCode RESULT_CODES[] = {
    {-101, RESET_PASSWORD_TIMES_UPPER_LIMIT},
    {-100, SERVER_STOP},
    {-99, PASSWORD_ERROR},
    {-98, EMAIL_ERROR},
    {-97, RESET_PASSWORD_ERROR},
    {-96, RESET_PASSWORD_SUCC},
};

/// Nothing of an earlier login may travel with the next request, or answer after it.
void forgetEarlierRequests() {
    httpService().cancelAllRequest();
    httpService().clearDefaultParams();
}

QString reportSignature() {
    const RuntimeInfo& info = runtimeInfo();
    const QStringList pieces{info.getConfigText("version"), info.getConfigText("LoginReportSalt"),
                             info.device()};
    return md5(md5(pieces.join('|')));
}

} // namespace

QString LoginServiceBase::specialCGI() {
    const QString configured = runtimeInfo().getConfigText("special_cgi");
    return configured.isEmpty() ? loginURL() + "mobilespecial.php" : configured;
}

void LoginServiceBase::setConfig(const LoginConfig& config) {
    _config = config;
    _loginURL = config.baseUrl(0);
}

QString LoginServiceBase::deviceName() const {
    return loginDevice().getDeviceName();
}

void LoginServiceBase::doLogin() {
    context().dispatchEventWith(UIEventNames::DISPLAY_LOGIN_LOADING);
    forgetEarlierRequests();

    Value fields = deviceFields();
    fields.set("osVersion", runtimeInfo().versionNumber())
        .set("systemInfo", loginDevice().getSystemInfo())
        .set("android_ver", runtimeInfo().getConfigText("android_ver") == u"2" ? "2" : "")
        .set("android_id", loginDevice().getAndroidId());
    for (const auto& [name, value] : credentials())
        fields.set(name, value);
    httpService().POST_URL(loginCGI(), fields.members(), {this, &LoginServiceBase::onLoginResult},
                           {this, &LoginServiceBase::onLoginError});
}

void LoginServiceBase::doForget(const QString& email) {
    forgetEarlierRequests();

    Value::Object fields = deviceFields().set("email", email).set("mirrunemail", "modify").members();
    fields.push_back(mobileRequest());
    httpService().POST_URL(specialCGI(), fields, {this, &LoginServiceBase::onLoginResult},
                           {this, &LoginServiceBase::onForgetLoginError});
}

Value::Member LoginServiceBase::mobileRequest() const {
    return {"mobile_request", withLoginKey(loginDevice().getMacAddress())};
}

void LoginServiceBase::raiseResult(const QString& result) {
    context().dispatchEventWith(CommandEventNames::LOGIN_RESULT, result);
}

QString LoginServiceBase::loginCGI() {
    const bool isQq =
        _loginType == LoginTypes::LOGIN_TYPE_QQ || _loginType == LoginTypes::LOGIN_TYPE_QQ_WEIBO;
    _loginURL = _config.baseUrl(_loginNum);
    return _loginURL + (isQq ? "m_qq.php" : "mobile.php");
}

QString LoginServiceBase::loginFailReportUrl() const {
    return _config.baseUrl(_loginNum) + "m.php";
}

QString LoginServiceBase::withLoginKey(const QString& text) const {
    return Base64::encode(text + '_' + _config.loginKey());
}

Value LoginServiceBase::deviceFields() const {
    ICommonNativeService& phone = loginDevice();
    const QString openUDID = phone.getOpenUDID();
    return Value::object({
        {"mac", phone.getMacAddress()},
        {"openUDID", openUDID.isEmpty() ? QString() : withLoginKey(openUDID)},
        {"deviceId", phone.getDeviceId()},
        {"deviceName", deviceName()},
        {"device", runtimeInfo().device()},
        {"version", runtimeInfo().getConfigText("version")},
        {"platform", runtimeInfo().isAndroid() ? "android" : "ios"},
        {"pay", _config.pay()},
    });
}

void LoginServiceBase::onLoginResult(const QString& text) {
    if (text.isEmpty()) {
        LoginErrorTypeReport(ReportCode::EmptyReply);
        return raiseResult(SERVER_ERROR);
    }
    const Value reply = Value::parse(text);
    if (reply.isAbsent())
        return rejectReply(ReportCode::NotJson, text);

    const int uid = reply["uid"].toInt();
    if (uid > 0)
        return admitPlayer(reply, _loginType);
    const auto code = std::ranges::find(RESULT_CODES, uid, &ResultCode::uid);
    if (code == std::end(RESULT_CODES))
        return rejectReply(ReportCode::UnusableUid, SERVER_ERROR);
    raiseResult(code->result);
}

void LoginServiceBase::rejectReply(ReportCode code, const QString& data) {
    onServerLoginError();
    LoginErrorTypeReport(code, data);
    raiseResult(SERVER_ERROR);
}

void LoginServiceBase::onLoginError() {
    if (_loginNum < _config.urlLength() - 1) {
        advanceUrl();
        doLogin();
    } else {
        _loginNum = 0;
        raiseResult(SERVER_ERROR);
    }
    // Last, since a login request cancels whatever was posted before it.
    LoginErrorTypeReport(ReportCode::NoReply);
}

void LoginServiceBase::advanceUrl() {
    if (_loginNum == 0 && _loginTimes > 0) {
        --_loginTimes;
        return;
    }
    _loginTimes = LATER_RETRIES_OF_FIRST_URL;
    ++_loginNum;
}

void LoginServiceBase::onForgetLoginError() {
    raiseResult(SERVER_ERROR);
}

void LoginServiceBase::LoginErrorTypeReport(ReportCode code, const QString& data) const {
    Value fields = deviceFields();
    fields.set("osVersion", runtimeInfo().versionNumber())
        .set("mod", "tj")
        .set("act", "loginErr")
        .set("ret", int(code))
        .set("data", data)
        .set("sign", reportSignature());
    httpService().POST_URL(loginFailReportUrl(), fields.members());
}

} // namespace cardora
