/*
 * Asks for the second password and has the server check it. The server's word alone decides:
 * acceptance closes the page and runs the callback, while refusal leaves it open for another try.
 * From here the player can also go on to the security question.
 */
#include "features/login/gate/FbLoginPasswordPopUp.h"

#include "domain/UIEventNames.h"
#include "framework/localization/Localization.h"
#include "platform/core/Digest.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{560, 360};
constexpr double PASSWORD_TOP = 104;
constexpr double TIP_TOP = 174;
constexpr double BUTTON_TOP = 258;

} // namespace

// There is no page before this one, so the close button just disposes of it, and the callback does
// not run.
FbLoginPasswordPopUp::FbLoginPasswordPopUp(const Callback<>& confirmCallback)
    : GatePopUp(SIZE, "LOGIN.FB_LOGIN_PASSWORD_TITLE", std::nullopt), _confirmCallback(confirmCallback) {}

void FbLoginPasswordPopUp::initialize() {
    GatePopUp::initialize();
    _password = addField(FieldKind::Secret, "LOGIN.YOUR_PASSWORD", PASSWORD_TOP, FIELD_WIDTH);
    _password->entered.add({_password.get(), &TextInput::clearFocus});
    _tip = addParagraph(Localization::getText("LOGIN.FB_LOGIN_PASSWORD_TIP"),
                        textStyles().mirrunAccountSmallTextFormat, TIP_TOP, FIELD_WIDTH);

    _findButton = addButton("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN", ButtonColor::Grey, BUTTON_TOP, BUTTON_WIDTH);
    _findButton->triggered.add({this, [this] { leadTo(UIEventNames::FB_LOGIN_OPEN_FIND_PASSWORD_PAGE); }});
    const auto confirm = addButton("COMMON.CONFIRM", ButtonColor::Green, BUTTON_TOP, BUTTON_WIDTH);
    confirm->triggered.add({this, &FbLoginPasswordPopUp::check});
    pairButtons(*_findButton, *confirm);
}

void FbLoginPasswordPopUp::check() {
    // The way to the other page is shut while the check is under way, so that the reply still
    // finds this page open. Both result handlers must open it again.
    _findButton->setTouchable(false);
    // The server gets the MD5 digest, the same form in which the reset page sends a new password.
    post("check", {{"psd", md5(_password->text())}}, {this, &FbLoginPasswordPopUp::onChecked},
         {this, &FbLoginPasswordPopUp::onNetworkFailure});
}

void FbLoginPasswordPopUp::onChecked(const QString& reply) {
    _findButton->setTouchable(true);
    // Just the exact text "0" lets the player through; any other reply counts as a refusal.
    if (reply == u"0") {
        dispose();
        return _confirmCallback();
    }
    const QString refusal = Localization::getText("LOGIN.LOGIN_PASSWORD_ERROR");
    Utils::showTopTip(refusal);
    // The passing tip goes away, so the refusal also replaces the paragraph under the field and
    // stays there.
    _tip->setText(refusal);
    _password->setInputCorrect(false);
}

void FbLoginPasswordPopUp::onNetworkFailure() {
    _findButton->setTouchable(true);
    Utils::badNetworkHandler();
}

} // namespace cardora
