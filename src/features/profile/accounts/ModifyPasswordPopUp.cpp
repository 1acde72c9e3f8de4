/*
 * Takes a new password and its repetition and hands both, trimmed, to the MODIFY_ACCOUNT_PASSWORD
 * command. Leaving a field compares the two texts and may mark that field wrong; the submit button
 * goes by the fields' marks. Sending leaves the pop-up open, and leaving the stage empties both
 * fields.
 */
#include "features/profile/accounts/ModifyPasswordPopUp.h"

#include "domain/CommandEventNames.h"
#include "features/profile/accounts/NewPassword.h"
#include "framework/FrameworkContext.h"
#include "platform/widgets/Button.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{600, 400};
constexpr double FIELD_WIDTH = 400;
constexpr double PASSWORD_TOP = 100;
constexpr double CONFIRM_TOP = 180;
constexpr double BUTTON_TOP = 280;
constexpr double BUTTON_WIDTH = 240;

} // namespace

ModifyPasswordPopUp::ModifyPasswordPopUp() : LoginFormPopUp(SIZE, "LOGIN.RESET_VX_ACCOUNT_PASSWORD") {}

void ModifyPasswordPopUp::show() {
    if (!isOpen())
        open();
}

void ModifyPasswordPopUp::hide() {
    removeFromParent();
}

void ModifyPasswordPopUp::initialize() {
    LoginFormPopUp::initialize();
    _passwordInput = addField(FieldKind::Secret, "LOGIN.YOUR_NEW_PASSWORD", PASSWORD_TOP, FIELD_WIDTH);
    _confirmInput = addField(FieldKind::Secret, "LOGIN.CONFIRM__NEW_PASSWORD", CONFIRM_TOP, FIELD_WIDTH);
    _passwordInput->setReturnKey(Qt::EnterKeyNext);
    // Enter in the first field moves the focus to the second, so both fields must exist before
    // this line.
    _passwordInput->entered.add({_confirmInput.get(), &TextInput::setFocus});
    _confirmInput->entered.add({this, &ModifyPasswordPopUp::onConfirmInputEnter});
    for (const auto& field : {_passwordInput, _confirmInput})
        field->focusOut.add({this, [this, each = field.get()] { onInputFocusOut(*each); }});
    addButton("COMMON.SUBMIT", ButtonColor::Blue, BUTTON_TOP, BUTTON_WIDTH)
        ->triggered.add({this, &ModifyPasswordPopUp::onOperationBtn});
}

void ModifyPasswordPopUp::removeFromStageHandler() {
    LoginFormPopUp::removeFromStageHandler();
    // initialize must have made the fields by now; emptying them here keeps a typed password from
    // showing at the next opening.
    _passwordInput->reset();
    _confirmInput->reset();
}

void ModifyPasswordPopUp::onInputFocusOut(AccountTextInput& left) {
    const QString& password = _passwordInput->text();
    const QString& confirmation = _confirmInput->text();
    // An empty field skips the comparison, so moving on from the first field to the still blank
    // second raises no tip; "abc" against "abd" marks only the field just left.
    if (!password.isEmpty() && !confirmation.isEmpty() && password != confirmation) {
        left.setInputCorrect(false);
        Utils::showTopTipById("LOGIN.WRONG_CONFIRM_PASSWORD");
    }
}

void ModifyPasswordPopUp::onOperationBtn() {
    if (_passwordInput->inputCorrect() && _confirmInput->inputCorrect())
        context().dispatchEventWith(
            CommandEventNames::MODIFY_ACCOUNT_PASSWORD,
            NewPassword{_passwordInput->text().trimmed(), _confirmInput->text().trimmed()});
}

void ModifyPasswordPopUp::onConfirmInputEnter() {
    _confirmInput->clearFocus();
}

} // namespace cardora
