/*
 * Turns the touches on a list row into a button uncovered from its right edge. A beginning touch
 * records the start, moves are measured from there, and the release settles the button whole or
 * gone. While no start is recorded, moves are ignored until the next touch begins. The row hears
 * of each change through the notices.
 */
#include "ui/rows/SwipeToDelete.h"

#include "framework/Layout.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Button.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

#include <cmath>

namespace cardora {

namespace {
/// In design pixels: how far left the finger must go before the button shows, and how far up or down it may
/// drift meanwhile.
constexpr double LEFTWARD = 10;
constexpr double DRIFT = 50;

constexpr SlicedSkin BUTTON_UP{"friend_page_red_btn_up", 12, 4};
constexpr SlicedSkin BUTTON_DOWN{"friend_page_red_btn_down", 12, 4};
constexpr double LABEL_MARGIN = 8;
} // namespace

Ref<Button> SwipeToDelete::redButton(const QString& label, double minWidth, double height) {
    const auto button = make<DynamicHitAreaButton>(BUTTON_UP, BUTTON_DOWN);
    button->setLabel(label);
    button->setLabelFormat(ButtonState::Up, textStyles().friendPageDeleteBtnUpTextFmt);
    button->setLabelFormat(ButtonState::Down, textStyles().friendPageDeleteBtnDownTextFmt);
    button->setPadding({layoutScale(LABEL_MARGIN), 0, layoutScale(LABEL_MARGIN), 0});
    button->setMinWidth(layoutScale(minWidth));
    button->setHeight(layoutScale(height));
    return button;
}

SwipeToDelete::SwipeToDelete(Sprite& row, Ref<Button> button, Notices notices)
    : SwipeToDelete(row, std::move(button), std::move(notices), Rules{}) {}

SwipeToDelete::SwipeToDelete(Sprite& row, Ref<Button> button, Notices notices, Rules rules)
    : _row(row), _button(std::move(button)), _notices(std::move(notices)), _rules(rules) {}

bool SwipeToDelete::isShown() const {
    // Being the row's child is the state itself, with no flag beside it, so nothing else may add
    // the button to the row.
    return _button->parent() == &_row;
}

bool SwipeToDelete::follow(const Touch& touch) {
    if (touch.began()) {
        close();
        _start = touch.position;
        return true;
    }
    if (touch.ended()) {
        // For a button 80 wide, a release with 40 uncovered opens it whole, and one with 39 takes
        // it away.
        if (isShown() && _uncovered >= _button->actualWidth() / 2)
            return uncover(_button->actualWidth()), true;
        close();
        _start.reset();
        return true;
    }
    if (!touch.moved() || !_start)
        return true;
    const double leftward = _start->x() - touch.position.x();
    const double drift = std::abs(touch.position.y() - _start->y());
    if (_rules.rightwardCloses && leftward <= 0) {
        close();
        _start.reset();
    } else if (leftward > layoutScale(LEFTWARD) && drift < layoutScale(DRIFT)) {
        if (!isShown())
            open();
        uncover(leftward);
    } else if (drift > layoutScale(_rules.giveUpDrift)) {
        close();
        _start.reset();
        return false;
    }
    // A move that fits no branch, such as one still short of LEFTWARD, leaves the uncovered width
    // as it was.
    return true;
}

void SwipeToDelete::open() {
    _row.addChild(_button);
    // Uncovering clamps to the button's actual size, so that must be settled first.
    _button->validate();
    uncover(0);
    _notices.opening();
}

void SwipeToDelete::uncover(double width) {
    const QSizeF full = _button->actualSize();
    _uncovered = std::clamp(width, 0.0, full.width());
    // The clip keeps the right part of the button: with 30 of 80 uncovered, the stretch from 50 to
    // 80 shows.
    _button->setClipRect(QRectF(full.width() - _uncovered, 0, _uncovered, full.height()));
    _notices.uncovered(_uncovered);
}

void SwipeToDelete::close() {
    // Reset even when nothing shows. The notices below go out only if the button was there, so
    // closing twice tells the row once.
    _uncovered = 0;
    if (!isShown())
        return;
    _button->removeFromParent();
    _notices.uncovered(0);
    _notices.closed();
}

} // namespace cardora
