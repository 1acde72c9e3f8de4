/*
 * Binds the account in steps: a fresh sign-in through the base class, a profile request, then the
 * access token sent to the main CGI, whose reply picks the message. Only "2" means the account is
 * bound, and it leads to a logout.
 */
#include "features/social/login/AccountBinding.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

void AccountBinding::perform() {
    sdk().postToGraph("/me?fields=id", {}, {this, &AccountBinding::onProfile});
}

void AccountBinding::onRefused(bool isCancelled) {
    Utils::showTopTipById(isCancelled ? "SOCIAL.FACKBOOK_ACCOUNT_BIND_AUTH_CANCELED"
                                      : "SOCIAL.FACKBOOK_ACCOUNT_BIND_AUTH_FAILED");
}

void AccountBinding::onProfile(const Value& answer) {
    // Only the presence of an answer counts; the id in it is not read.
    if (!answer.exists())
        return;
    // A failed request is passed on as an empty reply, which matches no code and so shows the
    // general error.
    httpService().POST({{"mod", "email"}, {"act", "fbBind"}, {"signed_request", sdk().accessToken()}},
                       {this, &AccountBinding::onReply}, {this, [this] { onReply({}); }});
}

void AccountBinding::onReply(const QString& reply) {
    if (reply == u"2")
        onBound();
    else if (reply == u"1")
        Utils::showTopTipById("SOCIAL.FACKBOOK_ACCOUNT_HAS_USED");
    else if (reply == u"0")
        Utils::showTopTipById("SOCIAL.FACKBOOK_ACCOUNT_NOT_RIGHT");
    else
        Utils::showTopTipById("SOCIAL.FACKBOOK_ACCOUNT_BIND_ERROR");
}

void AccountBinding::onBound() {
    context().dispatchEventWith(UIEventNames::HIDE_GUEST_LOGIN_BUTTON);
    cookieService().writeBoolean(CookieKeys::FACKBOOK_ACCOUNT_BINDING, true);
    context().dispatchEventWith(CommandEventNames::FACEBOOK_ACCOUNT_BINDING_POP_UP_HIDE);
    // The publisher holds this action for the login only, so the logout may end it; what follows
    // uses no member.
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    // Over the login screen, since the logout ends all that the login showed.
    Utils::showTopTipById("SOCIAL.FACKBOOK_ACCOUNT_BIND_SUCCESSED");
}

} // namespace cardora
