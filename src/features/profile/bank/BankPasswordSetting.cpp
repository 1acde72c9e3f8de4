/*
 * Sets the first bank password for a player who is entitled to one. On confirming, the focus is
 * dropped, accepts judges the fields, the entitlement is checked and both digests are posted. The
 * answer decides which dialog or tip appears, and any answer with text in it closes the form.
 */
#include "features/profile/bank/BankPasswordSetting.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/profile/bank/BankRequest.h"
#include "features/profile/bank/VipOffer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/Utils.h"

namespace cardora {

void BankPasswordSetting::initialize() {
    BankPasswordForm::initialize();
    _passwordInput->setReturnKey(Qt::EnterKeyNext);
    _passwordInput->entered.add({_confrimPasswordInput.get(), &TextInput::setFocus});
    // Enter in the second field confirms just as the button does.
    _confrimPasswordInput->entered.add({this, &BankPasswordSetting::onConfirm});
}

void BankPasswordSetting::onConfirm() {
    // Dropped first because leaving a field is what runs the comparison whose marks accepts reads.
    _passwordInput->clearFocus();
    _confrimPasswordInput->clearFocus();
    if (!accepts())
        return;
    if (!maySetBankPassword()) {
        hide();
        return offerVip();
    }
    BankRequest::post("setPwd", {{"password1", passwordDigest()}, {"password2", confirmationDigest()}},
                      {this, &BankPasswordSetting::resultCallback}, &Utils::badNetworkHandler);
}

void BankPasswordSetting::resultCallback(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    // An absent reply yields no tag and passes all three branches below: the form closes without a
    // tip.
    const auto tag = BankRequest::tagOf(reply);
    if (tag == 1) {
        context().dispatchEventWith(
            UIEventNames::OPEN_DIALOG,
            DialogRequest{.message = Localization::getText("LOGIN.SET_PASSWORD_SUCCESS"),
                          .confirm = Localization::getText("COMMON.CONFIRM")});
        // Written before the event, as the listener reads the flag to choose the icon.
        if (const auto user = userData())
            user->set("bank_password", true);
        context().dispatchEventWith(UIEventNames::PRIVATE_BANK_UPDATE_SET_PASSWORD_ICON);
    } else if (tag == -1) {
        Utils::showTopTipById("LOGIN.PRIVATE_BANK_INPUT_PASSWORD_DIFFERENT");
    } else if (!reply.isAbsent()) {
        Utils::showTopTipById("LOGIN.PRIVATE_BANK_PASSWORD_SETTING_FAIL");
    }
    hide();
}

} // namespace cardora
