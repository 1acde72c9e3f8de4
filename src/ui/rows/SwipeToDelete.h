#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace cardora {

class Button;
class Sprite;
class Touch;

/// The delete button that a row of a list uncovers under the finger as it is swiped to the left. It shows as
/// much of the button as the finger has travelled, opens it whole when released past its middle, and takes it
/// away again otherwise, on a new touch, or when the finger drifts too far up or down.
class SwipeToDelete {
public:
    /// Called as the button starts to show, and once it has gone again; and with the width uncovered at each
    /// change, 0 once it has gone, for a row whose content follows the finger.
    struct Notices {
        Callback<> opening;
        Callback<> closed;
        Callback<double> uncovered = {};
    };

    /// How a row reads the finger, in design pixels.
    struct Rules {
        /// A drift up or down beyond this gives the gesture up.
        double giveUpDrift = 50;
        /// Whether going back to the right of the start takes the button away at once.
        bool rightwardCloses = false;
    };

    /// The red button that the rows uncover, at least that wide and that high in design pixels.
    [[nodiscard]] static Ref<Button> redButton(const QString& label, double minWidth, double height);

    /// The button becomes a child of `row` only while it shows.
    SwipeToDelete(Sprite& row, Ref<Button> button, Notices notices);
    SwipeToDelete(Sprite& row, Ref<Button> button, Notices notices, Rules rules);

    /// To be given every touch on the row. False when the gesture was given up by a vertical drift, after
    /// which it is no tap.
    bool follow(const Touch& touch);

    [[nodiscard]] bool isShown() const;
    void close();

    [[nodiscard]] const Ref<Button>& button() const { return _button; }

private:
    void open();
    void uncover(double width);

    Sprite& _row;
    Ref<Button> _button;
    Notices _notices;
    Rules _rules;
    /// Where the touch began; none once the gesture was given up, so that the rest of it changes nothing.
    std::optional<QPointF> _start;
    double _uncovered = 0;
};

} // namespace cardora
