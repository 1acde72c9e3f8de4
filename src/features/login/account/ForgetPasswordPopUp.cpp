/*
 * Builds a form with one e-mail field and turns a press on its button into an event that carries
 * the address. The field's correctness flag decides whether anything is sent; a refused address
 * leaves the form open for another try. An accepted one ends the form.
 */
#include "features/login/account/ForgetPasswordPopUp.h"

#include "framework/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{600, 400};
constexpr double FIELD_WIDTH = 400;
constexpr double SUBTITLE_TOP = 96;
constexpr double EMAIL_TOP = 152;
constexpr double TIP_TOP = 220;
constexpr double BUTTON_TOP = 298;
constexpr double BUTTON_WIDTH = 240;

} // namespace

ForgetPasswordPopUp::ForgetPasswordPopUp() : EmailFormPopUp(SIZE, "LOGIN.FORGET_PASSWORD_TITLE") {}

void ForgetPasswordPopUp::initialize() {
    EmailFormPopUp::initialize();
    addParagraph(Localization::getText("LOGIN.FORGET_PASSWORD_SUB_TITLE"),
                 textStyles().titleTextFormat.aligned(TextAlign::Center), SUBTITLE_TOP, FIELD_WIDTH);
    _email = addEmailField(EMAIL_TOP, FIELD_WIDTH);
    // Enter just gives up the focus; the form is submitted by the button.
    _email->entered.add({_email.get(), &TextInput::clearFocus});
    addParagraph(Localization::getText("LOGIN.FORGET_PASSWORD_TIP"),
                 textStyles().mirrunAccountSmallTextFormat, TIP_TOP, FIELD_WIDTH);
    const auto button = addButton("COMMON.SUBMIT", ButtonColor::Blue, BUTTON_TOP, BUTTON_WIDTH);
    button->triggered.add({this, &ForgetPasswordPopUp::submit});
}

void ForgetPasswordPopUp::submit() {
    if (!passes(*_email))
        return;
    // The event goes out first, while the form and its field are still in place.
    dispatchEventWith(FORGET_PASSWORD, _email->text().trimmed());
    dispose();
}

} // namespace cardora
