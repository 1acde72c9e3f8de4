/*
 * Keeps the password in one string shared by all callers, empty until something is remembered;
 * dropping the stored copy clears a cookie property and leaves that string as it is.
 */
#include "features/login/account/DefaultAccountPassword.h"

#include "domain/CookieKeys.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Immortal.h"

namespace cardora {

namespace {

QString& kept() {
    static Immortal<QString> password;
    return *password;
}

} // namespace

void DefaultAccountPassword::remember(const QString& password) {
    kept() = password;
}

QString DefaultAccountPassword::recall() {
    return kept();
}

void DefaultAccountPassword::dropStoredCopy() {
    cookieService().clearProperty(CookieKeys::DEFAULT_VX_PASSWORD);
}

} // namespace cardora
