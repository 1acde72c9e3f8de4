/*
 * Collects an e-mail and a password and sends them, trimmed, with the SET_DEFAULT_ACCOUNT command.
 * initialize builds the form and chains the fields by the enter key; the button then sends only
 * while both fields count as correct. Sending leaves the pop-up open; hide takes it away.
 */
#include "features/profile/accounts/SetDefaultAccountPopUp.h"

#include "domain/CommandEventNames.h"
#include "features/profile/accounts/AccountCredentials.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{680, 440};
constexpr double FIELD_WIDTH = 500;
constexpr double EMAIL_TOP = 92;
constexpr double PASSWORD_TOP = 166;
constexpr double TIP_TOP = 238;
constexpr double BUTTON_TOP = 320;
constexpr double BUTTON_WIDTH = 240;

} // namespace

SetDefaultAccountPopUp::SetDefaultAccountPopUp() : LoginFormPopUp(SIZE, "LOGIN.SET_DEFAULT_ACCOUNT") {}

void SetDefaultAccountPopUp::show() {
    // A second call while open changes nothing, so what has been typed stays.
    if (!isOpen())
        open();
}

void SetDefaultAccountPopUp::hide() {
    removeFromParent();
}

void SetDefaultAccountPopUp::initialize() {
    LoginFormPopUp::initialize();
    _emailInput = addField(FieldKind::Email, "LOGIN.YOUR_EMAIL", EMAIL_TOP, FIELD_WIDTH);
    _passwordInput = addField(FieldKind::Secret, "LOGIN.YOUR_PASSWORD", PASSWORD_TOP, FIELD_WIDTH);
    _emailInput->setReturnKey(Qt::EnterKeyNext);
    _emailInput->entered.add({_passwordInput.get(), &TextInput::setFocus});
    // Enter in the last field only drops the focus; sending is left to the button.
    _passwordInput->entered.add({this, &SetDefaultAccountPopUp::onConfirmInputEnter});
    addParagraph(Localization::getText("LOGIN.SET_DEFAULT_ACCOUNT_TIP"), textStyles().mirrunAccountTipFmt,
                 TIP_TOP, FIELD_WIDTH);
    addButton("COMMON.SUBMIT", ButtonColor::Green, BUTTON_TOP, BUTTON_WIDTH)
        ->triggered.add({this, &SetDefaultAccountPopUp::onOperationBtn});
}

void SetDefaultAccountPopUp::removeFromStageHandler() {
    LoginFormPopUp::removeFromStageHandler();
    // Tied to leaving the stage rather than to hide, so the fields are emptied however the pop-up
    // goes.
    _emailInput->reset();
    _passwordInput->reset();
}

void SetDefaultAccountPopUp::onOperationBtn() {
    if (_emailInput->inputCorrect() && _passwordInput->inputCorrect())
        context().dispatchEventWith(
            CommandEventNames::SET_DEFAULT_ACCOUNT,
            AccountCredentials{_emailInput->text().trimmed(), _passwordInput->text().trimmed()});
}

void SetDefaultAccountPopUp::onConfirmInputEnter() {
    _passwordInput->clearFocus();
}

} // namespace cardora
