/*
 * Decides whether a request to log out may be heard and puts the fitting question to the player;
 * the logout command itself is sent once the player agrees.
 */
#include "features/lobby/LogoutRequest.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "features/lobby/LoginOutPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Stage.h"
#include "util/Questions.h"

namespace cardora {

namespace {

void logOut() {
    context().dispatchEventWith(CommandEventNames::LOGOUT);
}

} // namespace

// Reads the stored login type and the overlay afresh at each call; a single child on the overlay,
// whatever it is, is enough to refuse.
bool acceptsLogoutRequests() {
    // A page of the web view lies on the overlay too.
    return cookieService().readString(CookieKeys::LOGIN_TYPE) != LoginTypes::LOGIN_TYPE_91 &&
           stage().overlay().numChildren() == 0;
}

void confirmLogout(LogoutSource source) {
    if (source == LogoutSource::BackKey)
        return make<LoginOutPopUp>()->show();
    askToConfirm("LOGIN.USER_LOGOUT_CONFIRM_MESSAGE", &logOut, "LOGIN.USER_LOGOUT_CONFIRM_TITLE");
}

} // namespace cardora
