#pragma once

#include "platform/core/Duration.h"
#include "platform/widgets/PopUp.h"

#include <QSizeF>

namespace cardora {

/// What the diamond activity's pop-ups share: they wait for the activity's pictures, fade in centred on the
/// stage while it changes size, wear a title between two gems, and, unless made otherwise, close when the
/// player is taken from the table.
class DiamondPopUp : public PopUp {
public:
    /// Loads the activity's pictures first, when they are not there yet.
    void show();
    void hide();

protected:
    /// The size in design pixels; the fade starts at `fadeFrom`.
    DiamondPopUp(QSizeF size, double fadeFrom, Duration fade);

    /// Called each time the pop-up has come onto the pop-up layer.
    virtual void onShown() {}

    /// Whether the pop-up closes when the player is taken from the table; a notice of a past day's place
    /// stays for the player to read.
    [[nodiscard]] virtual bool closesOnPassiveLeave() const { return true; }

    /// The title centred across the pop-up at `top` in design pixels, with the gems beside it when given.
    void addTitle(const char* title, double top, const char* titleLeft, const char* titleRight);

private:
    void popWindows();

    QSizeF _size;
    double _fadeFrom;
    Duration _fade;
};

} // namespace cardora
