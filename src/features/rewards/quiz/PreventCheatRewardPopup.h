#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

/// The reward of the safety quiz: one button claims its chips from the server. Neither the back key nor a
/// tap beside it closes it; only a claim that the server answers does.
class PreventCheatRewardPopup : public DefaultPopUp {
public:
    PreventCheatRewardPopup();

    void show();
    void dismiss() override {}

protected:
    void initialize() override;

private:
    void claim();
    void onClaimed(const QString& text);
    void close();
};

} // namespace cardora
