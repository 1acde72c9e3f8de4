#pragma once

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "framework/FrameworkContext.h"
#include "tests/support/Journey.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

/// A journey that starts at the login screen and counts the entries into the game.
class LoginJourney : public Journey {
public:
    int entries = 0;

    LoginJourney() {
        context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, [this] { ++entries; }});
    }

    void chooseGuest() { tap(textOf("NEWLOGIN.LOGINTYPE_GUEST")); }
    void chooseEmail() { tap(textOf("NEWLOGIN.LOGINTYPE_EMAIL")); }
    void chooseSocial() { tap(textOf("NEWLOGIN.LOGINTYPE_FB")); }

    /// Types into the empty field that shows this prompt.
    void fillIn(const QString& promptId, const QString& entry) {
        tap(textOf(promptId));
        type(entry);
    }

    /// Waits for the banner, and until it has gone again.
    void expectTip(const QString& textId) {
        const Query tip = textOf(textId).within(ofType<TopTipView>());
        waitFor(tip);
        waitForNo(tip);
        advance(0.2s);
    }

    void waitForMainPage() {
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
    }

    void waitForLoginPage() {
        waitForScreen(ScreenNames::LOGIN_PAGE);
        advance(1.1s);
    }

    void logOut() {
        context().dispatchEventWith(CommandEventNames::LOGOUT);
        waitForLoginPage();
    }
};

} // namespace cardora
