/*
 * Hands the localized subject and text to the native mail opener and drops its result, so a
 * failure shows no message here.
 */
#include "features/friends/invites/EmailInviteService.h"

#include "framework/localization/Localization.h"
#include "framework/service/native/CommonUtils.h"

namespace cardora {

void EmailInviteService::invite() {
    (void)CommonUtils::instance().openEmailApp(Localization::getText("SOCIAL.INVITE_MESSAGE_EMAIL_SUBJECT"),
                                               Localization::getText("SOCIAL.INVITE_MESSAGE_EMAIL"));
}

} // namespace cardora
