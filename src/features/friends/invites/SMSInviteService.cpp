/*
 * Hands the localized invitation text to the native message opener and ignores whether it
 * succeeded.
 */
#include "features/friends/invites/SMSInviteService.h"

#include "framework/localization/Localization.h"
#include "framework/service/native/CommonUtils.h"

namespace cardora {

void SMSInviteService::invite() {
    (void)CommonUtils::instance().openSmsApp(Localization::getText("SOCIAL.INVITE_MESSAGE_SMS"));
}

} // namespace cardora
