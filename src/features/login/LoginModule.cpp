#include "features/login/LoginModule.h"
#include "features/login/UpdateNotice.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/login/account/DefaultAccountPassword.h"
#include "features/login/service/Admission.h"
#include "features/login/service/ILoginService.h"
#include "features/login/service/LoginConfig.h"
#include "features/login/service/LoginDevice.h"
#include "features/login/service/LoginResultTypes.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/FrameworkGlobal.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "framework/service/ServiceLocator.h"
#include "framework/task/TaskExecutor.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/hub/UIControl.h"
#include "ui/loading/LabelLoading.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

#include <optional>

namespace cardora {

namespace {

using namespace LoginResultTypes;
using namespace LoginTypes;

constexpr int HAND_OVER_FRAMES = 30;
constexpr int SECONDS_THAT_COUNT_AS_A_STAY = 20;

constexpr std::pair<const char*, const char*> RESULT_TIPS[] = {
    {EMAIL_ERROR, "LOGIN.LOGIN_EMAIL_ERROR"},
    {PASSWORD_ERROR, "LOGIN.LOGIN_PASSWORD_ERROR"},
    {RESET_PASSWORD_SUCC, "LOGIN.RESET_PASSWORD_SUCC"},
    {RESET_PASSWORD_ERROR, "LOGIN.RESET_PASSWORD_ERROR"},
    {RESET_PASSWORD_TIMES_UPPER_LIMIT, "LOGIN.RESET_PASSWORD_TIME_UPPER_LIMIT"},
};

constexpr std::pair<const char*, std::string_view> SUCCESS_EVENTS[] = {
    {LOGIN_TYPE_GUEST, AnalysisEventIds::LOGIN_GUEST_SUCC},
    {LOGIN_TYPE_VX, AnalysisEventIds::LOGIN_VX_SUCC},
    {LOGIN_TYPE_FACEBOOK, AnalysisEventIds::LOGIN_FACEBOOK_SUCC},
    {LOGIN_TYPE_QQ, AnalysisEventIds::LOGIN_QQ_SUCC},
    {LOGIN_TYPE_QQ_WEIBO, AnalysisEventIds::LOGIN_QQ_SUCC},
    {LOGIN_TYPE_RENREN, AnalysisEventIds::LOGIN_RENREN_SUCC},
};

/// Only the results that have a tip of their own; any other is a failure of the network or the server.
std::optional<QString> ownTipFor(const QString& result) {
    for (const auto& [code, textId] : RESULT_TIPS) {
        if (result == code)
            return Localization::getText(textId);
    }
    return std::nullopt;
}

/// What the social logins of other editions may have left on the device.
void forgetSocialLoginData() {
    for (const char* key : {CookieKeys::LOGIN_OAUTH_DATA_QQ, CookieKeys::LOGIN_OAUTH_DATA_RENREN,
                            CookieKeys::LOGIN_OAUTH_DATA_SINA_WEIBO})
        cookieService().clearProperty(key);
}

QStringList supportedLoginTypes() {
    QStringList ids;
    for (const auto& service : ServiceLocator::findService<ILoginService>())
        ids << service->id();
    return ids;
}

void updateTotalMoney() {
    if (const auto user = userData())
        user->set("totalMoney", totalMoneyOf(user->fields()));
}

} // namespace

void LoginModule::initialize() {
    model().setData(ModelKeys::NEED_RESET_PASSWORD, false);
    model().setData(ModelKeys::SUPPORTED_LOGIN_TYPE, supportedLoginTypes());
    AnalysisUtil::init();

    FrameworkContext& bus = context();
    bus.addEventListener(FrameworkEventTypes::INITIALIZE_COMPLETE, {this, &LoginModule::onStartUpComplete});
    bus.addEventListener(CommandEventNames::DO_LOGIN, {this, &LoginModule::logIn});
    bus.addEventListener(CommandEventNames::LOGIN_RESULT, {this, &LoginModule::onLoginResult});
    bus.addEventListener(UIEventNames::DISPLAY_LOGIN_LOADING, {this, &LoginModule::showLoading});
    bus.addEventListener(UIEventNames::REMOVE_LOGIN_LOADING, {this, &LoginModule::removeLoading});
    bus.addEventListener(CommandEventNames::LOGOUT, {this, &LoginModule::logOut});
    bus.addEventListener(FrameworkEventTypes::SERVER_STOP, {this, &LoginModule::onServerStop});
    bus.addEventListener(CommandEventNames::ROOM_DOUBLE_LOGIN_ERROR, {this, &LoginModule::onDoubleLogin});

    model().watchProperty(ModelKeys::USER_DATA, "money", &updateTotalMoney);
    model().watchProperty(ModelKeys::USER_DATA, "bank_money", &updateTotalMoney);
}

void LoginModule::onStartUpComplete() {
    DefaultAccountPassword::dropStoredCopy();
    model().setData(ModelKeys::STORE_SUPPORT_VX, isSwitchedOn(runtimeInfo().getConfigText("supported_vx")));
    _loginType = cookieService().readString(CookieKeys::LOGIN_TYPE);
    if (runtimeInfo().isAndroid())
        requestUpdateNotice(_loginType);
}

void LoginModule::logIn(const QString& loginType) {
    // A login whose second-password gate was closed leaves its user record in place; the next one drops its
    // keys, and so ends it first, or a failure of the next would leave a player without keys.
    if (userData())
        logOut();
    _loginType = loginType;
    const auto service = findLoginService(loginType);
    if (!service)
        return;
    model().setData(ModelKeys::HEAD_IMAGE_EDITABLE, service->config().headImageEditable());
    httpService().cancelAllRequest();
    service->userLogin();
}

void LoginModule::onLoginResult(const QString& result) {
    if (result == SUCCESS)
        return onSuccess();

    context().dispatchEventWith(UIEventNames::REMOVE_LOGIN_LOADING);
    if (result == RESET_PASSWORD_SUCC)
        model().setData(ModelKeys::NEED_RESET_PASSWORD, true);
    // A stopped server sends words of its own.
    if (result == SERVER_STOP)
        return;
    if (const auto tip = ownTipFor(result))
        return Utils::showTopTip(*tip);
    forgetSocialLoginData();
    Utils::showTopTip(Localization::getText("COMMON.BAD_NETWORK"));
}

void LoginModule::onSuccess() {
    cookieService().writeString(CookieKeys::LOGIN_TYPE, _loginType);
    loginDevice().initPushNotification();
    FrameworkGlobal::screenNavigator()->decodeAhead(ScreenNames::MAIN_PAGE);
    taskExecutor().callLater({this, &LoginModule::handOver}, HAND_OVER_FRAMES);
    for (const auto& [loginType, eventId] : SUCCESS_EVENTS) {
        if (_loginType == loginType)
            AnalysisUtil::onEvent(eventId);
    }
}

// The loading stays until the main page's large pictures are decoded, so that its first frame need not stop
// for them.
void LoginModule::handOver() {
    if (!FrameworkGlobal::screenNavigator()->isDecodedAhead(ScreenNames::MAIN_PAGE))
        return taskExecutor().callLater({this, &LoginModule::handOver}, 1);
    context().dispatchEventWith(UIEventNames::REMOVE_LOGIN_LOADING);
    if (!userData())
        return;
    _gate.admit();
    taskExecutor().callLater({this, &LoginModule::reportStay},
                             SECONDS_THAT_COUNT_AS_A_STAY * runtimeInfo().frameRate());
}

void LoginModule::enterMainPage() {
    FrameworkGlobal::screenNavigator()->showScreen(ScreenNames::MAIN_PAGE);
    context().dispatchEventWith(CommandEventNames::USER_LOGGED_IN);
    context().dispatchEventWith(UIEventNames::ENTER_MAIN_PAGE);
}

void LoginModule::reportStay() {
    AnalysisUtil::onEvent(AnalysisEventIds::EVT_LOGIN_SUCCESS, _loginType);
}

void LoginModule::showLoading() {
    if (!_labelLoading)
        _labelLoading = make<LabelLoading>(false);
    FrameworkGlobal::screenNavigator()->activeScreen()->addChild(_labelLoading);
    _labelLoading->loginGame();
}

void LoginModule::removeLoading() {
    if (_labelLoading)
        _labelLoading->removeFromParent();
}

void LoginModule::logOut() {
    if (const auto service = findLoginService(cookieService().readString(CookieKeys::LOGIN_TYPE)))
        service->logout();
    cookieService().clearProperty(CookieKeys::LOGIN_TYPE);
    model().clearData(ModelKeys::USER_DATA);
    httpService().cancelAllRequest();
    httpService().clearDefaultParams();
    context().dispatchEventWith(UIEventNames::REMOVE_ALL_POPUP);
    UIControl::instance().removeEverythingShown();
    // Its hand-over, which would take the loading away, ends with it.
    context().dispatchEventWith(UIEventNames::REMOVE_LOGIN_LOADING);
    loginEnded().emitGuarded();
    context().dispatchEventWith(CommandEventNames::USER_LOGGED_OUT);
    endThisLogin();
    // Only once the login has ended: what the login screen sets going belongs to the coming login.
    FrameworkGlobal::screenNavigator()->showScreen(ScreenNames::LOGIN_PAGE);
}

// The reason stands over the login screen until the player has read it: the logout ends all that the login
// showed, so it comes after.
void LoginModule::endLogin(const QString& reason) {
    logOut();
    const DialogRequest notice{.message = reason, .confirm = Localization::getText("COMMON.CONFIRM")};
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, notice);
}

void LoginModule::onServerStop(const QString& message) {
    endLogin(message);
}

// Wherever the player is, at a table too: the account now plays elsewhere, and the broadcast link, which has
// noticed it, no longer reconnects. Without a login there is nothing to end.
void LoginModule::onDoubleLogin() {
    if (userData())
        endLogin(Localization::getText("COMMON.DOUBLE_LOGIN_ERROR"));
}

} // namespace cardora
