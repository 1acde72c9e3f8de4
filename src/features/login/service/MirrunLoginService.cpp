/*
 * Shows the login form and turns its events into requests: a submitted account goes through
 * logInWith() into the two fields, from which credentials() fills the login request, and an
 * address from the forgotten-password form goes straight to doForget().
 */
#include "features/login/service/MirrunLoginService.h"

#include "domain/CookieKeys.h"
#include "features/login/account/ForgetPasswordPopUp.h"
#include "features/login/account/MirrunLoginPopUp.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Digest.h"

namespace cardora {

void MirrunLoginService::userLogin() {
    const auto form = make<MirrunLoginPopUp>();
    form->addEventListener(MirrunLoginPopUp::VX_LOGIN, {this, &MirrunLoginService::logInWith});
    form->addEventListener(MirrunLoginPopUp::OPEN_FORGET_PASSWORD,
                           {this, &MirrunLoginService::openForgetPassword});
    form->show();
}

Value::Object MirrunLoginService::credentials() const {
    return {mobileRequest(), {"email", _email}, {"encryptPassword", _passwordDigest}};
}

void MirrunLoginService::logInWith(const EmailLogin& account) {
    cookieService().writeString(CookieKeys::LOGIN_VX_EMAIL, account.email);
    // Both fields must be set before doLogin(), because credentials() takes no arguments and reads
    // them from here.
    _email = account.email;
    _passwordDigest = md5(account.password);
    doLogin();
}

void MirrunLoginService::openForgetPassword() {
    const auto form = make<ForgetPasswordPopUp>();
    form->addEventListener(ForgetPasswordPopUp::FORGET_PASSWORD, {this, &MirrunLoginService::doForget});
    form->show();
}

} // namespace cardora
