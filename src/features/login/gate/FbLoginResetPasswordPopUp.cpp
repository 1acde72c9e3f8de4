/*
 * Takes a new password twice and sends both digests to the server with the key earned by the
 * security question. Empty or differing entries are stopped before any request is made. The
 * server's reply is a number: zero leads by way of a dialog to the password page, and any other
 * value is explained in a tip. Unless the key was refused, the player can correct the entries and
 * submit again.
 */
#include "features/login/gate/FbLoginResetPasswordPopUp.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "platform/core/Digest.h"
#include "platform/widgets/Button.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{640, 420};
constexpr double TIP_TOP = 98;
constexpr double PASSWORD_TOP = 150;
constexpr double REPETITION_TOP = 224;
constexpr double BUTTON_TOP = 318;

// These are the server's answers to `modifyPsd` that get a treatment of their own; other codes but
// zero share one general tip.
constexpr int TOO_LONG = -5;
constexpr int PASSWORDS_DIFFER = -6;
constexpr int KEY_REFUSED = -8;

} // namespace

// Closing leads back to the security question, not to the password page.
FbLoginResetPasswordPopUp::FbLoginResetPasswordPopUp(const QString& key)
    : GatePopUp(SIZE, "LOGIN.FB_LOGIN_RESET_PASSWORD_TITLE", UIEventNames::FB_LOGIN_OPEN_FIND_PASSWORD_PAGE),
      _key(key) {}

void FbLoginResetPasswordPopUp::initialize() {
    GatePopUp::initialize();
    addParagraph(Localization::getText("LOGIN.FB_LOGIN_RESET_PASSWORD_TIP"),
                 textStyles().smallLightCenterTextFormat, TIP_TOP, FIELD_WIDTH);
    _password = addField(FieldKind::Secret, "LOGIN.FB_LOGIN_RESET_PASSWORD_TIP1", PASSWORD_TOP, FIELD_WIDTH);
    _repetition =
        addField(FieldKind::Secret, "LOGIN.FB_LOGIN_RESET_PASSWORD_TIP2", REPETITION_TOP, FIELD_WIDTH);
    _password->setReturnKey(Qt::EnterKeyNext);
    _password->entered.add({_repetition.get(), &TextInput::setFocus});
    // Enter in the second field submits, just as the button does.
    _repetition->entered.add({this, &FbLoginResetPasswordPopUp::submit});
    const auto confirm = addButton("COMMON.CONFIRM", ButtonColor::Green, BUTTON_TOP, BUTTON_WIDTH);
    confirm->triggered.add({this, &FbLoginResetPasswordPopUp::submit});
}

void FbLoginResetPasswordPopUp::submit() {
    _repetition->clearFocus();
    if (_password->text().isEmpty() || _repetition->text().isEmpty())
        return Utils::showTopTipById("LOGIN.FB_LOGIN_PASSWORD_TEXT_INPUT_IS_NULL");
    // The typed texts are compared before hashing, and just the second field is marked, as the one
    // to type again.
    if (_password->text() != _repetition->text()) {
        _repetition->setInputCorrect(false);
        return Utils::showTopTipById("LOGIN.WRONG_CONFIRM_PASSWORD");
    }
    post("modifyPsd", {{"psd1", md5(_password->text())}, {"psd2", md5(_repetition->text())}, {"key", _key}},
         {this, &FbLoginResetPasswordPopUp::onReply});
}

void FbLoginResetPasswordPopUp::onReply(const QString& text) {
    const Value code = text.trimmed();
    if (code.number() == 0)
        announceSuccess();
    else
        explainRefusal(code.toInt());
}

void FbLoginResetPasswordPopUp::announceSuccess() {
    // The page stays open beneath the dialog. The step to the password page, where the new
    // password has to be entered, is taken by the dialog's callback.
    const DialogRequest notice{
        .message = Localization::getText("LOGIN.MODIFY_PASSWORD_SUCC"),
        .confirm = Localization::getText("COMMON.CONFIRM"),
        .callback = {this, [this] { leadTo(UIEventNames::FB_LOGIN_OPEN_PASSWORD_PAGE); }}};
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, notice);
}

// Two codes have a tip of their own and leave the page open. A refused key gets the general tip
// and then leads back to the question, since submitting again would send the same key: -5 shows
// its tip and stays, while -8 shows the general one and leaves.
void FbLoginResetPasswordPopUp::explainRefusal(int code) {
    if (code == TOO_LONG)
        return Utils::showTopTipById("LOGIN.FB_LOGIN_RESET_PASSWORD_TOO_LANG");
    if (code == PASSWORDS_DIFFER)
        return Utils::showTopTipById("LOGIN.WRONG_CONFIRM_PASSWORD");
    Utils::showTopTipById("LOGIN.FB_LOGIN_RESET_PASSWORD_ERROR");
    if (code == KEY_REFUSED)
        leadTo(UIEventNames::FB_LOGIN_OPEN_FIND_PASSWORD_PAGE);
}

} // namespace cardora
