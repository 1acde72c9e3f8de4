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

    void openDropDown(const QString& button) {
        tap(picture(button));
        advance(0.5s);
    }

    void expectTip(const QString& textId) { waitFor(textOf(textId).within(ofType<TopTipView>())); }
};

} // namespace cardora
