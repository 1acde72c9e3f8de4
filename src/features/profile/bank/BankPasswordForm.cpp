/*
 * Provides the two-field password form on which the bank's setting and changing pop-ups build.
 * show arms the focus-out check, which marks the field just left and raises tips; accepts then
 * reads those marks and the length when a subclass handles onConfirm. The subclass fetches both
 * digests from here and posts them itself, so no request starts in the form. Leaving the stage
 * disarms the check and empties the fields.
 */
#include "features/profile/bank/BankPasswordForm.h"

#include "features/profile/bank/BankRequest.h"
#include "framework/Layout.h"
#include "platform/widgets/Button.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{640, 400};
constexpr double HEADER = 60;
constexpr double FIELD_WIDTH = 460;
constexpr double FIRST_FIELD_TOP = 96;
constexpr double SECOND_FIELD_TOP = 176;
constexpr double BUTTON_TOP = 272;
constexpr QSizeF BUTTON{211, 70};
constexpr int SHORTEST = 6;
constexpr int LONGEST = 16;

// Both ends count: 6 and 16 characters pass, 5 and 17 do not.
bool hasAllowedLength(const QString& password) {
    return password.size() >= SHORTEST && password.size() <= LONGEST;
}

} // namespace

BankPasswordForm::BankPasswordForm() : LoginFormPopUp(SIZE, "LOGIN.PRIVATE_BANK_PASSWORD_SET", HEADER) {}

void BankPasswordForm::show() {
    // Set before open, so the check is live from the moment the fields can take the focus.
    _isArmed = true;
    if (!isOpen())
        open();
}

void BankPasswordForm::hide() {
    removeFromParent();
}

void BankPasswordForm::initialize() {
    LoginFormPopUp::initialize();
    _passwordInput = addField(FieldKind::Secret, "LOGIN.PRIVATE_BANK_PASSWORD_INPUT_PASSWORD",
                              FIRST_FIELD_TOP, FIELD_WIDTH);
    _confrimPasswordInput = addField(FieldKind::Secret, "LOGIN.PRIVATE_BANK_PASSWORD_CONFRIM_PASSWORD",
                                     SECOND_FIELD_TOP, FIELD_WIDTH);
    // The closure holds a bare pointer, which stays good as long as the members keep the fields.
    for (const auto& field : {_passwordInput, _confrimPasswordInput})
        field->focusOut.add({this, [this, each = field.get()] { onInputFocusOut(*each); }});
    const auto confirm = addButton("COMMON.CONFIRM", ButtonColor::Green, BUTTON_TOP, BUTTON.width());
    confirm->setHeight(layoutScale(BUTTON.height()));
    confirm->triggered.add({this, &BankPasswordForm::onConfirm});
}

void BankPasswordForm::removeFromStageHandler() {
    LoginFormPopUp::removeFromStageHandler();
    // Disarmed before the resets, so a focus loss they may cause raises no tip.
    _isArmed = false;
    _passwordInput->reset();
    _confrimPasswordInput->reset();
}

// The texts are compared as typed, blanks and all.
void BankPasswordForm::onInputFocusOut(AccountTextInput& left) {
    if (!_isArmed)
        return;
    const QString& password = _passwordInput->text();
    const QString& confirmation = _confrimPasswordInput->text();
    if (password.isEmpty() || confirmation.isEmpty())
        return;
    if (password != confirmation) {
        left.setInputCorrect(false);
        Utils::showTopTipById("LOGIN.WRONG_CONFIRM_PASSWORD");
    }
    // Runs after a mismatch too: "abc" against "abcd" raises both tips, this one last.
    if (!hasAllowedLength(password) || !hasAllowedLength(confirmation)) {
        left.setInputCorrect(false);
        Utils::showTopTipById("LOGIN.PRIVATE_BANK_PASSWORD_INPUT_PASSWORD");
    }
}

bool BankPasswordForm::accepts() {
    const bool isAccepted = _passwordInput->inputCorrect() && _confrimPasswordInput->inputCorrect() &&
                            hasAllowedLength(_passwordInput->text());
    if (isAccepted)
        return true;
    for (const auto& field : {_passwordInput, _confrimPasswordInput}) {
        if (!field->inputCorrect())
            field->setInputCorrect(false);
    }
    // This tip is for the length alone; a field marked wrong for another reason gets no new tip.
    if (!hasAllowedLength(_passwordInput->text()))
        Utils::showTopTipById("LOGIN.PRIVATE_BANK_PASSWORD_INPUT_PASSWORD");
    return false;
}

QString BankPasswordForm::passwordDigest() const {
    return BankRequest::passwordDigest(_passwordInput->text());
}

QString BankPasswordForm::confirmationDigest() const {
    return BankRequest::passwordDigest(_confrimPasswordInput->text());
}

} // namespace cardora
