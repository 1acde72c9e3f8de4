/*
 * Draws a text bubble whose arrow tip stands at the tip's own origin, so the owner positions the
 * anchor point. Each draw sizes the bubble from the label, places arrow and bubble for the
 * direction, shifts the bubble back onto the stage, and only then places the text. The order
 * matters because each step reads what the one before it has set.
 */
#include "ui/hints/NewerTip.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <numbers>

namespace cardora {

namespace {

constexpr QRectF BACKGROUND_GRID{14, 20, 4, 8};
/// The arrow's picture points down.
constexpr double ARROW_WIDTH = 16;
constexpr double ARROW_HEIGHT = 12;
/// The bubble overlaps the arrow by this much.
constexpr double OVERLAP = 10;
constexpr double MARGIN = 16;
/// Beside the anchor the bubble sits a little off the arrow's line, as the picture's shadow asks.
constexpr double SIDEWAYS_SHIFT = 2;

constexpr double HALF_TURN = std::numbers::pi;
constexpr double QUARTER_TURN = std::numbers::pi / 2;

} // namespace

NewerTip::NewerTip(const QString& text) : _text(text) {
    setTouchable(false);
}

void NewerTip::setDirection(NewerTipDirection direction) {
    if (direction == _direction)
        return;
    _direction = direction;
    // Direction is read only while drawing, so a change has to ask for a new layout.
    invalidate(Invalid::Layout);
}

void NewerTip::initialize() {
    _background = add<NineSliceImage>("common-newer-tip-background", BACKGROUND_GRID);
    _arrow = add<Image>("common-newer-tip-arrows");
    _label = add<Label>(_text, textStyles().newerTipTextFormat);
}

void NewerTip::draw() {
    // At a layout scale of 1, a label of 100 by 20 gives a box of 132 by 52.
    const QSizeF box =
        QSizeF(_label->width(), _label->height()) + layoutScale(QSizeF(2 * MARGIN, 2 * MARGIN));
    _background->setSize(box);
    // With the pivot at its centre, the bubble can take a half turn without leaving its place.
    _background->setPivot({box.width() / 2, box.height() / 2});
    placeArrowAndBackground(box);
    keepOnScreen();
    // The bounds are taken after the shift, so the text follows the bubble. They also give the
    // upper left corner as seen, which for a bubble turned by half is not the picture's own.
    const QRectF plate = _background->boundsIn(*this);
    _label->setPosition(plate.topLeft() + layoutScale(QPointF(MARGIN, MARGIN)));
}

void NewerTip::placeArrowAndBackground(QSizeF box) {
    const double reach = layoutScale(ARROW_HEIGHT);
    const double half = layoutScale(ARROW_WIDTH) / 2;
    const double overlap = layoutScale(OVERLAP);
    const double shift = layoutScale(SIDEWAYS_SHIFT);
    // The bottom centre of the picture is the arrow's point, so every rotation keeps that point on
    // the anchor.
    _arrow->setPivot({half, reach});
    switch (_direction) {
    case NewerTipDirection::UP:
        _arrow->setRotation(HALF_TURN);
        _background->setRotation(HALF_TURN);
        _arrow->setPosition({0, 0});
        // For a box 52 high at scale 1 the centre lies at 12 + 26 - 10 = 28, so the bubble spans 2
        // to 54 below the anchor.
        _background->setPosition({0, reach + box.height() / 2 - overlap});
        break;
    case NewerTipDirection::LEFT:
        // A quarter turn clockwise makes the downward arrow point left, with the bubble to its
        // right.
        _arrow->setRotation(QUARTER_TURN);
        _background->setRotation(0);
        _arrow->setPosition({0, 0});
        _background->setPosition({reach + box.width() / 2 - overlap, shift});
        break;
    case NewerTipDirection::RIGHT:
        _arrow->setRotation(-QUARTER_TURN);
        _background->setRotation(0);
        _arrow->setPosition({0, 0});
        _background->setPosition({-reach - box.width() / 2 + overlap, -shift});
        break;
    default:
        _arrow->setRotation(0);
        _background->setRotation(0);
        _arrow->setPosition({0, 0});
        _background->setPosition({0, -reach - box.height() / 2 + overlap});
        break;
    }
}

// Moves the bubble only across the arrow's line and leaves the arrow on the anchor. Overflow along
// the arrow's line is not corrected.
void NewerTip::keepOnScreen() {
    const QRectF plate = _background->stageBounds();
    const bool alongWidth = _direction == NewerTipDirection::UP || _direction == NewerTipDirection::DOWN;
    const double low = alongWidth ? plate.left() : plate.top();
    const double high = alongWidth ? plate.right() : plate.bottom();
    const double limit = alongWidth ? stageWidth() : stageHeight();
    // On a stage 800 wide, a bubble from 700 to 830 moves by -30, and one starting at -12 moves by
    // 12. The far edge is tested first, so a bubble that overflows both ends is aligned to the far
    // one.
    const double shift = high > limit ? limit - high : std::max(0.0, -low);
    const QPointF move = alongWidth ? QPointF(shift, 0) : QPointF(0, shift);
    _background->setPosition(_background->position() + move);
}

} // namespace cardora
