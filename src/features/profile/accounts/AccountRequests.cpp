#include "features/profile/accounts/AccountRequests.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "features/login/account/DefaultAccountPassword.h"
#include "features/login/service/LoginConfig.h"
#include "features/profile/accounts/AccountBindPopUp.h"
#include "features/profile/accounts/AccountCredentials.h"
#include "features/profile/accounts/CreateAccountTipPopUp.h"
#include "features/profile/accounts/CreateMirrunAccountPopUp.h"
#include "features/profile/accounts/ModifyPasswordPopUp.h"
#include "features/profile/accounts/NewAccount.h"
#include "features/profile/accounts/NewPassword.h"
#include "features/profile/accounts/SetDefaultAccountPopUp.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/crypto/Base64.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Digest.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr char BIND_SWITCH_ON[] = "1";

enum Creation { EXISTS = 0, CREATED = 1, BAD_EMAIL = -1 };
enum Check { ACCEPTED = 1, WRONG_EMAIL = -1, WRONG_PASSWORD = -2 };

/// The device's id with the guest login's key, as the account server expects it; empty without an id.
QString deviceIdentity(const QString& openUDID) {
    if (openUDID.isEmpty())
        return {};
    const QString key = LoginConfig(runtimeInfo(), LoginTypes::LOGIN_TYPE_GUEST).loginKey();
    return Base64::encode(openUDID + '_' + key);
}

void storeAccount(const QString& email, const QString& password) {
    ICookieService& store = cookieService();
    store.writeString(CookieKeys::LOGIN_TYPE, LoginTypes::LOGIN_TYPE_VX);
    store.writeString(CookieKeys::DEFAULT_VX_EMAIL, email);
    store.writeString(CookieKeys::LOGIN_VX_EMAIL, email);
    DefaultAccountPassword::remember(password);
}

template <class PopUp>
void showKept(LoginState<Ref<PopUp>>& kept) {
    Ref<PopUp>& popUp = *kept;
    if (!popUp)
        popUp = make<PopUp>();
    popUp->show();
}

} // namespace

AccountRequests::AccountRequests(UserInfoEditPopupPage& editor) : _editor(editor) {}

AccountRequests::~AccountRequests() = default;

void AccountRequests::listen() {
    using namespace CommandEventNames;
    context().addEventListener(OPEN_CREATE_ACCOUNT_TIP,
                               {this, [] { make<CreateAccountTipPopUp>()->show(); }});
    context().addEventListener(OPEN_ACCOUNT_BIND_POP_UP, {this, &AccountRequests::onOpenAccountBindPopUp});
    context().addEventListener(OPEN_CREATE_VX_ACCOUNT, {this, &AccountRequests::showCreation});
    context().addEventListener(CREATE_VX_ACCOUNT, {this, &AccountRequests::createAccount});
    context().addEventListener(OPEN_SET_DEFAULT_ACCOUNT,
                               {this, [this] { showKept(_setDefaultAccountPopUp); }});
    context().addEventListener(SET_DEFAULT_ACCOUNT, {this, &AccountRequests::setDefaultAccount});
    context().addEventListener(OPEN_MODIFY_PASSWORD, {this, [this] { showKept(_resetPasswordPopUp); }});
    context().addEventListener(MODIFY_ACCOUNT_PASSWORD, {this, &AccountRequests::modifyPassword});
}

void AccountRequests::onOpenAccountBindPopUp() {
    const bool offersSocial =
        model().getData(ModelKeys::SUPPORTED_LOGIN_TYPE).contains(LoginTypes::LOGIN_TYPE_FACEBOOK);
    if (offersSocial && Localization::getText("HALL.FACEBOOK_ACCOUNT_BIND_IS_OPEN") == BIND_SWITCH_ON)
        return showKept(_accountBindPopup);
    showCreation();
}

void AccountRequests::showCreation() {
    showKept(_createAccountPopUp);
}

void AccountRequests::createAccount(const NewAccount& account) {
    ICommonNativeService* device = nativeService();
    const QString mac = device ? device->getMacAddress() : QString();
    const QString openUDID = device ? device->getOpenUDID() : QString();
    const auto onReply = [this, account](const QString& text) {
        onCreated(text, account.email, account.password1);
    };
    httpService().POST({{"mod", "email"},
                        {"act", "bind"},
                        {"email", account.email},
                        {"encryptPassword1", md5(account.password1)},
                        {"encryptPassword2", md5(account.password2)},
                        {"mac", mac},
                        {"openUDID", deviceIdentity(openUDID)}},
                       {this, onReply}, &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

void AccountRequests::onCreated(const QString& text, const QString& email, const QString& password) {
    if (text.isEmpty())
        return;
    switch (Utils::wholeNumberOf(text).value_or(INT_MIN)) {
    case EXISTS: return Utils::showTopTipById("LOGIN.EXISTENT_VX_ACCOUNT");
    case CREATED:
        Utils::showTopTipById("LOGIN.CREATE_ACCOUNT_SUCC");
        context().dispatchEventWith(UIEventNames::HIDE_GUEST_LOGIN_BUTTON);
        storeAccount(email, password);
        dropCreation();
        return _editor.setAccountStatus();
    case BAD_EMAIL: return Utils::showTopTipById("LOGIN.WRONG_EMAIL_FORMAT");
    default: return Utils::showTopTipById("HALL.TOURNAMENT_TRACK_ERROR");
    }
}

void AccountRequests::setDefaultAccount(const AccountCredentials& account) {
    const auto onReply = [this, account](const QString& text) {
        onDefaultChecked(text, account.email, account.password);
    };
    httpService().POST({{"mod", "email"},
                        {"act", "check"},
                        {"email", account.email},
                        {"encryptPassword", md5(account.password)}},
                       {this, onReply}, &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

void AccountRequests::onDefaultChecked(const QString& text, const QString& email, const QString& password) {
    if (text.isEmpty())
        return Utils::badNetworkHandler();
    switch (Utils::wholeNumberOf(text).value_or(INT_MIN)) {
    case WRONG_PASSWORD: return Utils::showTopTipById("LOGIN.LOGIN_PASSWORD_ERROR");
    case WRONG_EMAIL: return Utils::showTopTipById("LOGIN.LOGIN_EMAIL_ERROR");
    case ACCEPTED:
        Utils::showTopTipById("LOGIN.SET_DEFAULT_ACCOUNT_SUCC");
        context().dispatchEventWith(UIEventNames::HIDE_GUEST_LOGIN_BUTTON);
        storeAccount(email, password);
        dropCreation();
        if (const auto popUp = std::exchange(*_setDefaultAccountPopUp, nullptr)) {
            popUp->hide();
            popUp->dispose();
        }
        return context().dispatchEventWith(CommandEventNames::LOGOUT);
    default: return;
    }
}

void AccountRequests::modifyPassword(const NewPassword& change) {
    const auto onReply = [this, password = change.password1](const QString& text) {
        onPasswordModified(text, password);
    };
    httpService().POST({{"mod", "email"},
                        {"act", "modify"},
                        {"encryptPassword1", md5(change.password1)},
                        {"encryptPassword2", md5(change.password2)}},
                       {this, onReply}, &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

void AccountRequests::onPasswordModified(const QString& text, const QString& password) {
    if (text.isEmpty())
        return;
    if (Utils::wholeNumberOf(text) != 1)
        return Utils::badNetworkHandler();
    ICookieService& store = cookieService();
    if (store.readString(CookieKeys::DEFAULT_VX_EMAIL) == store.readString(CookieKeys::LOGIN_VX_EMAIL))
        DefaultAccountPassword::remember(password);
    Utils::showTopTipById("LOGIN.MODIFY_PASSWORD_SUCC");
    if (const auto popUp = std::exchange(*_resetPasswordPopUp, nullptr)) {
        popUp->hide();
        popUp->dispose();
    }
}

void AccountRequests::dropCreation() {
    if (const auto popUp = std::exchange(*_createAccountPopUp, nullptr))
        popUp->hide();
}

} // namespace cardora
