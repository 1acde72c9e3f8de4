#pragma once

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "framework/FrameworkContext.h"
#include "framework/service/ICookieService.h"
#include "tests/support/Journey.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

/// A journey through the activity features, which logs in as more than one player.
class ActivityJourney : public Journey {
public:
    QStringList heard;

    template <class... Payload>
    void listenFor(Event<Payload...> event) {
        context().addEventListener(event, {this, [this, event] { heard << QString::fromUtf8(event.name); }});
    }

    void logOut() {
        context().dispatchEventWith(CommandEventNames::LOGOUT);
        waitForScreen(ScreenNames::LOGIN_PAGE);
    }

    /// Logs out and in again as the guest of another phone, who gets an account of their own.
    void logInAsAnotherPlayer() {
        logOut();
        cookieService().writeString(CookieKeys::ANDROID_MAC, QString("02:00:00:00:00:%1").arg(++_phones));
        logIn();
    }

    void openDropDown(const QString& button) {
        tap(picture(button));
        advance(0.5s);
    }

    void expectTip(const QString& textId) { waitFor(textOf(textId).within(ofType<TopTipView>())); }

private:
    int _phones = 0;
};

} // namespace cardora
