#pragma once

#include "platform/core/Timeout.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

/// A one-off banner with an offer and its button. It slides in at the top, and leaves by itself or at a
/// press. Nothing queues it: `make<TopTipWithButton>(text, callback)->show()`. The offer ends with the login.
class TopTipWithButton : public PopUp {
public:
    /// `text` is plain, so it may hold a player's name. Without `btnText` the button says "COMMON.CONFIRM".
    TopTipWithButton(const QString& text, const Callback<>& callBack, const QString& btnText = {});

    void show();

private:
    void addButton(const QString& label);
    void slideIn();
    void accept();
    void slideOut();

    Callback<> _callBack;
    Timeout _timeout;
};

} // namespace cardora
