#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Button;
class Label;
class Quad;

/// Offers the tutorial, and once it has been played pays out its reward. Both show what it pays: chips,
/// experience and fun props.
class StartTutoriaPopup : public DefaultPopUp {
public:
    /// `onClosed` runs once the player is done with the pop-up: by quitting, by closing, by the back key, or
    /// when the tutorial that its start began is left.
    explicit StartTutoriaPopup(Callback<> onClosed = {});

    void showStartTutoriaPopup();
    void showReceiveRewordPopup();

    void dismiss() override;

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;
    void closeButtonHandler() override;

private:
    void addTiles(double top);
    void placeButtons();
    void show();
    void hide();
    void start();
    void quit();
    void claim();
    void onClaimReply(const QString& reply);

    Callback<> _onClosed;
    /// Automatic repeats of a refused claim, for the pop-up's whole life.
    int _retries = 3;
    Ref<Label> _description;
    Ref<Button> _quitButton;
    Ref<Button> _startButton;
    Ref<Button> _receiveButton;
    /// Takes the taps outside the pop-up, which would otherwise close it.
    Ref<Quad> _touchShield;
};

} // namespace cardora
