/*
 * Builds the e-mail login form and reports the player's choice by events: a login with what was
 * typed, or a wish to recover the password. The e-mail field starts with the address used last,
 * while a second stored address, that of the default account, decides which tip appears and
 * whether there is a button to fill that account in. Its password comes from memory, so it may be
 * missing although the address is known.
 */
#include "features/login/account/MirrunLoginPopUp.h"

#include "domain/CookieKeys.h"
#include "features/login/account/DefaultAccountPassword.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{720, 500};
constexpr double FIELD_WIDTH = 500;
constexpr double EMAIL_TOP = 104;
constexpr double PASSWORD_TOP = 180;
constexpr double LINK_TOP = 250;
constexpr double LINK_HEIGHT = 44;
constexpr double LINK_GAP = 8;
constexpr double TIP_TOP = 312;
constexpr double BUTTON_TOP = 394;
constexpr double BUTTON_WIDTH = 240;
constexpr double BUTTON_GAP = 60;

} // namespace

MirrunLoginPopUp::MirrunLoginPopUp() : EmailFormPopUp(SIZE, "LOGIN.VX_LOGIN_TITLE") {}

void MirrunLoginPopUp::initialize() {
    EmailFormPopUp::initialize();
    const QString defaultEmail = cookieService().readString(CookieKeys::DEFAULT_VX_EMAIL);
    // The fields come first, because the link below takes its horizontal position from the
    // password field.
    addFields();
    addForgetLink();
    addTip(defaultEmail);
    addButtons(!defaultEmail.isEmpty());
}

void MirrunLoginPopUp::addFields() {
    _email = addEmailField(EMAIL_TOP, FIELD_WIDTH);
    _password = addField(FieldKind::Secret, "LOGIN.YOUR_PASSWORD", PASSWORD_TOP, FIELD_WIDTH);
    _email->setReturnKey(Qt::EnterKeyNext);
    // Enter walks through the form: from the e-mail to the password, and from there it closes the
    // input without logging in.
    _email->entered.add({_password.get(), &TextInput::setFocus});
    _password->entered.add({_password.get(), &TextInput::clearFocus});
}

void MirrunLoginPopUp::addForgetLink() {
    const auto link = add<DynamicHitAreaButton>("common-transparent-skin");
    link->setIcon("common-question-mark");
    link->setGap(layoutScale(LINK_GAP));
    link->setLabel(Localization::getText("LOGIN.FORGET_PASSWORD"),
                   textStyles().mirrunAccountMiddleTextFormat);
    link->setMinHeight(layoutScale(LINK_HEIGHT));
    // The field's x is already in layout units; just the top still needs scaling.
    link->setPosition(_password->x(), layoutScale(LINK_TOP));
    link->triggered.add({this, &MirrunLoginPopUp::forgetPassword});
}

void MirrunLoginPopUp::addTip(const QString& defaultEmail) {
    const QString tip = defaultEmail.isEmpty()
                            ? Localization::getText("LOGIN.HAVE_NOT_ACCOUNT_TIP")
                            : Localization::getText("LOGIN.HAVE_BINDED_ACCOUNT_TIP", defaultEmail);
    addParagraph(tip, textStyles().mirrunAccountSmallTextFormat, TIP_TOP, FIELD_WIDTH);
}

void MirrunLoginPopUp::addButtons(bool hasDefaultAccount) {
    const auto login = addButton("COMMON.LOGIN", ButtonColor::Green, BUTTON_TOP, BUTTON_WIDTH);
    login->triggered.add({this, &MirrunLoginPopUp::logIn});
    // Without a default account the login button stays where `addButton` centred it.
    if (!hasDefaultAccount)
        return;
    const auto saved = addButton("COMMON.DEFAULT_ACCOUNT", ButtonColor::Blue, BUTTON_TOP, BUTTON_WIDTH);
    saved->triggered.add({this, &MirrunLoginPopUp::fillInDefaultAccount});
    // The saved account goes left and the login right. At their minimum width they take 240 + 60 +
    // 240 = 540 of 720 design pixels, which leaves 90 at either side.
    pairButtons(*saved, *login, BUTTON_GAP);
}

// Replaces whatever the e-mail field holds, which may be the address of another account used last.
// It does not log in; the player still presses the button.
void MirrunLoginPopUp::fillInDefaultAccount() {
    fill(*_email, cookieService().readString(CookieKeys::DEFAULT_VX_EMAIL));
    if (const QString password = DefaultAccountPassword::recall(); !password.isEmpty())
        fill(*_password, password);
    else
        _password->setFocus();
}

void MirrunLoginPopUp::logIn() {
    // Both checks run before the decision, so that two wrong fields are both marked. Joined in one
    // condition, a wrong e-mail would keep the password from being checked.
    const bool hasEmail = passes(*_email);
    const bool hasPassword = passes(*_password);
    if (!hasEmail || !hasPassword)
        return;
    dispatchEventWith(VX_LOGIN, {_email->text().trimmed(), _password->text().trimmed()});
    dispose();
}

void MirrunLoginPopUp::forgetPassword() {
    // The next form opens only after this one has gone, or "HAS_POP_UP" would end up false beneath it.
    removeFromParent();
    dispatchEventWith(OPEN_FORGET_PASSWORD);
}

} // namespace cardora
