#include "features/login/gate/SecondPasswordGate.h"

#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "features/login/gate/FbLoginFeedBackPopUp.h"
#include "features/login/gate/FbLoginFindPasswordPopUp.h"
#include "features/login/gate/FbLoginPasswordPopUp.h"
#include "features/login/gate/FbLoginResetPasswordPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr int STATUS_RETRIES = 2;

QStringList confirmedUids() {
    return cookieService().readString(CookieKeys::LOGINED_UID_LIST).split(',', Qt::SkipEmptyParts);
}

bool isConfirmedHere() {
    return confirmedUids().contains(userField("uid").toString());
}

void rememberConfirmation() {
    const QStringList uids = confirmedUids() << userField("uid").toString();
    cookieService().writeString(CookieKeys::LOGINED_UID_LIST, uids.join(','));
}

} // namespace

SecondPasswordGate::SecondPasswordGate(const Callback<>& enter)
    : _enter(enter), _statusRequest(STATUS_RETRIES) {
    using namespace UIEventNames;
    FrameworkContext& bus = context();
    bus.addEventListener(FB_LOGIN_OPEN_PASSWORD_PAGE, {this, &SecondPasswordGate::openPasswordPage});
    bus.addEventListener(FB_LOGIN_OPEN_FIND_PASSWORD_PAGE,
                         {this, [] { make<FbLoginFindPasswordPopUp>()->show(); }});
    bus.addEventListener(FB_LOGIN_OPEN_RESET_PASSWORD_PAGE,
                         {this, [](const QString& key) { make<FbLoginResetPasswordPopUp>(key)->show(); }});
    bus.addEventListener(FB_LOGIN_OPEN_FEEDBACK_PAGE, {this, [] { make<FbLoginFeedBackPopUp>()->show(); }});
}

void SecondPasswordGate::admit() {
    if (!userField("fbPwdBit").isOne() || isConfirmedHere())
        return _enter();
    _statusRequest.post({{"mod", "fbloginpwd"}, {"act", "hasSetPseAndPs"}},
                        {.reply = {this, &SecondPasswordGate::onStatus},
                         .error = &RetryingRequest::drop,
                         .timeout = &RetryingRequest::drop,
                         .givenUp = &Utils::badNetworkHandler});
}

void SecondPasswordGate::onStatus(const QString& text) {
    const Value status = Value::parse(text);
    if (status.isAbsent()) {
        _statusRequest.retry();
        return;
    }
    model().setData(ModelKeys::FB_LOGIN_PASSWORD_QUESTION_ID, status["psId"].toInt());
    openPasswordPage();
}

void SecondPasswordGate::openPasswordPage() {
    make<FbLoginPasswordPopUp>(Callback<>(this, &SecondPasswordGate::onPasswordAccepted))->show();
}

// The pop-up outlives a logout.
void SecondPasswordGate::onPasswordAccepted() {
    if (!userData())
        return;
    if (!isConfirmedHere())
        rememberConfirmation();
    _enter();
}

} // namespace cardora
