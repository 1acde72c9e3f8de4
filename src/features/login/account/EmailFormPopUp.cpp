/*
 * Gives login forms an e-mail field prefilled from the store, and decides by each field's own
 * correctness flag whether it may be submitted.
 */
#include "features/login/account/EmailFormPopUp.h"

#include "domain/CookieKeys.h"
#include "framework/service/ICookieService.h"
#include "ui/inputs/AccountTextInput.h"

namespace cardora {

Ref<AccountTextInput> EmailFormPopUp::addEmailField(double top, double width) {
    const auto field = addField(FieldKind::Email, "LOGIN.YOUR_EMAIL", top, width);
    const QString lastUsed = cookieService().readString(CookieKeys::LOGIN_VX_EMAIL);
    if (!lastUsed.isEmpty())
        fill(*field, lastUsed);
    return field;
}

void EmailFormPopUp::fill(AccountTextInput& field, const QString& text) {
    // The text is taken as correct without a check, so `passes` accepts a field that was just
    // filled.
    field.setText(text);
    field.setInputCorrect(true);
}

bool EmailFormPopUp::passes(AccountTextInput& field) {
    if (!field.inputCorrect())
        field.setInputCorrect(false);
    return field.inputCorrect();
}

} // namespace cardora
