#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class Button;

/// What all framed pop-ups share: a size, a close button on the top right corner, the "HAS_POP_UP" flag, and
/// closing when the player is taken from the table. A closed pop-up can be opened again.
class FramedPopUp : public PopUp {
public:
    /// Shows the pop-up, modal and centred.
    void open();

protected:
    /// In design pixels.
    FramedPopUp(double popUpWidth, double popUpHeight);

    /// Overrides call these first.
    virtual void addToStageHandler();
    virtual void removeFromStageHandler();
    virtual void closeButtonHandler();
    virtual void onPassiveLeaveRoom();

    /// Fits the frame to `POPUP_WIDTH` and `POPUP_HEIGHT`; a subclass that changes them calls it again.
    virtual void layOutFrame();

    void addCloseButton(const Ref<Button>& button);

    /// Adds the round close button that clicks.
    void addCloseButton();

    /// A pop-up that only shows something, as a player's card or a prize does, closes when the player's own
    /// turn comes at the table, so that it never holds the player while the turn runs out.
    void giveWayToTheOwnTurn();

    /// Adds the light that lies over a title band, for `layOutFrame` to size.
    Ref<DisplayObject> addHeaderLight();

    [[nodiscard]] QRectF frameArea() const { return QRectF(0, 0, POPUP_WIDTH, POPUP_HEIGHT); }

    /// Where an inner panel lies between two bands of these heights.
    [[nodiscard]] QRectF innerArea(double headerHeight, double bottomHeight) const;

    /// In whole screen pixels.
    int POPUP_WIDTH;
    int POPUP_HEIGHT;

    Ref<Button> closeButton;
};

} // namespace cardora
