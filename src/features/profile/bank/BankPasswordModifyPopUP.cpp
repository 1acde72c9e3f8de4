/*
 * Sends a changed bank password and reports the outcome. onConfirm posts both digests once accepts
 * agrees; tag 1 closes the form, shows a dialog and sets bank_password to true, while other tags
 * leave the form open with a tip for another try.
 */
#include "features/profile/bank/BankPasswordModifyPopUP.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/profile/bank/BankRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "util/Utils.h"

namespace cardora {

void BankPasswordModifyPopUP::onConfirm() {
    if (!accepts())
        return;
    BankRequest::post("changePwd", {{"password1", passwordDigest()}, {"password2", confirmationDigest()}},
                      {this, &BankPasswordModifyPopUP::getCallback}, &Utils::badNetworkHandler);
}

void BankPasswordModifyPopUP::getCallback(const QString& text) {
    // An empty answer, or one that is no object, changes nothing on screen.
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.isObject())
        return;
    const auto tag = BankRequest::tagOf(reply);
    if (tag == 1) {
        hide();
        context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                    DialogRequest{.message = Localization::getText(
                                                      "LOGIN.PRIVATE_BANK_PASSWORD_MODIFY_SUCCEED_PROMPT"),
                                                  .confirm = Localization::getText("COMMON.CONFIRM")});
        if (const auto user = userData())
            user->set("bank_password", true);
        return;
    }
    // -1 has its own text; any other tag, a missing one included, gets the general failure tip.
    Utils::showTopTipById(tag == -1 ? "LOGIN.PRIVATE_BANK_INPUT_PASSWORD_DIFFERENT"
                                    : "LOGIN.PRIVATE_BANK_PASSWORD_MODIFY_FALI");
}

} // namespace cardora
