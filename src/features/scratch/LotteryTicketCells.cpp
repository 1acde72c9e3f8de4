/*
 * Builds the cells of a scratch ticket, blinks them between a dark and a light look, and measures
 * scratching by points. A base class owns the backgrounds, timer and check points, and leaves it
 * to its subclasses to lay out and restyle their labels. Setting a text invalidates the cell;
 * drawing then lays out the labels and places the points within the number's label, and
 * hitCheckPoints() tells which of them a stroke newly reaches.
 */
#include "features/scratch/LotteryTicketCells.h"

#include "features/scratch/LotteryTicketPopupPage.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/HalfOpen.h"
#include "util/TextFormatManager.h"

#include <cmath>

namespace cardora {

namespace {

constexpr auto BLINK_INTERVAL = 300ms;
constexpr double CHECK_SIDE_INSET = 12;
constexpr double CHECK_SHRINK_HEIGHT = 36;
constexpr double SCRATCH_CHECK_TOP = 18;
constexpr double WINNING_CHECK_TOP = 16;
// Counted into the number's height when centring, which lifts the number by half of it, 8 design
// units, towards the top.
constexpr double NUMBER_BLOCK_SPARE = 16;

Ref<Label> addLabel(Sprite& parent, const TextFormat& format) {
    const auto label = parent.add<Label>(QString(), format);
    label->setTouchable(false);
    return label;
}

} // namespace

LotteryTicketScratchItem::LotteryTicketScratchItem(int index)
    : Image("lotter-ticket-scratch-area-up"), index(index) {}

LotteryTicketWinningItem::LotteryTicketWinningItem(int index)
    : Image("lotter-ticket-winning-district-up"), index(index) {}

LotteryTicketCellDark::LotteryTicketCellDark(int index, QSizeF designSize, double checkTopInset)
    : index(index), _checkTopInset(checkTopInset), _blink(BLINK_INTERVAL) {
    setSize(layoutScale(designSize));
    setTouchable(false);
    _blink.ticked.add({this, &LotteryTicketCellDark::onBlink});
}

void LotteryTicketCellDark::initialize() {
    const QRectF whole({}, size());
    _darkBackground = LotteryTicketPopupPage::darkBgScale9Textures.addTo(*this, whole);
    _lightBackground = LotteryTicketPopupPage::lightBgScale9Textures.addTo(*this, whole);
    _lightBackground->setVisible(false);
    _icon = add<Image>("lotter-ticket-scratch-bg-icon");
    _icon->centerPivot();
    _icon->setPosition(whole.center());
}

// Layout has to run first, as the points depend on where the number's label ends up. Adding the
// cell's position puts everything in the parent's coordinates, so hitCheckPoints() needs its point
// in the same system.
void LotteryTicketCellDark::draw() {
    const Label& label = layoutLabels();
    _container = QRectF(position(), size());
    placeCheckPoints(QRectF(position() + label.position(), label.size()));
}

// Puts four points at the corners of a box inside the label and one in its middle. At scale 1, a
// label of 100 by 80 with a top inset of 18 gives x from 12 to 88 and y from 18 to 62. Each
// placing also clears earlier hits.
void LotteryTicketCellDark::placeCheckPoints(const QRectF& labelBounds) {
    const double left = labelBounds.x() + layoutScale(CHECK_SIDE_INSET);
    const double top = labelBounds.y() + layoutScale(_checkTopInset);
    const double width = labelBounds.width() - layoutScale(2 * CHECK_SIDE_INSET);
    const double height = labelBounds.height() - layoutScale(CHECK_SHRINK_HEIGHT);
    const QPointF corners[] = {{left, top},
                               {left + width, top},
                               {left + width, top + height},
                               {left, top + height},
                               {left + width / 2, top + height / 2}};
    // There are five corners entries, so _checkPoints must not have more slots than that.
    for (std::size_t slot = 0; slot < _checkPoints.size(); ++slot)
        _checkPoints[slot] = CheckPointData{corners[slot], false};
}

// Returns only the points newly reached, so results can be added up between draws without counting
// one twice. The stroke's centre must lie in the cell, even if its radius reaches in from outside.
int LotteryTicketCellDark::hitCheckPoints(QPointF point, double radius) {
    if (!holdsPoint(_container, point))
        return 0;
    int hits = 0;
    for (auto& checkPoint : _checkPoints) {
        if (!checkPoint || checkPoint->contained)
            continue;
        const QPointF apart = checkPoint->point - point;
        // Strictly nearer: a point 3 across and 4 down is 5 away, hit with radius 6 but not with
        // 5.
        if (std::hypot(apart.x(), apart.y()) < radius) {
            checkPoint->contained = true;
            ++hits;
        }
    }
    return hits;
}

void LotteryTicketCellDark::setLightLabel(bool blinking) {
    if (blinking) {
        _blink.start();
        return;
    }
    // The timer is reset first, so that onBlink() finds it not running and settles on dark,
    // whichever look was showing.
    _blink.reset();
    onBlink();
}

void LotteryTicketCellDark::onBlink() {
    // Flips on each tick while the timer runs, and is dark otherwise. The flag is kept up even
    // before the pictures exist.
    _looksLight = !_looksLight && _blink.isRunning();
    if (!isInitialized())
        return;
    _darkBackground->setVisible(!_looksLight);
    _lightBackground->setVisible(_looksLight);
    setLook(_looksLight);
}

// Scratch cells

LotteryTicketScratchItemDark::LotteryTicketScratchItemDark(int index)
    : LotteryTicketCellDark(index,
                            {LotteryTicketScratchItem::ITEM_WIDTH, LotteryTicketScratchItem::ITEM_HEIGHT},
                            SCRATCH_CHECK_TOP) {}

void LotteryTicketScratchItemDark::initialize() {
    LotteryTicketCellDark::initialize();
    _number = addLabel(*this, textStyles().lotteryTicketRewardNumberLabelFmt);
    _chips = addLabel(*this, textStyles().lotteryTicketRewardChipLabelFmt);
}

void LotteryTicketScratchItemDark::setNumberText(const QString& text) {
    // The label is made in initialize(), so validate() comes before the text is set; invalidate()
    // then asks for a new layout, as the text's size may change.
    validate();
    _number->setText(text);
    invalidate();
}

void LotteryTicketScratchItemDark::setChipText(double chips) {
    validate();
    _chips->setText(Localization::getText("COMMON.CURRENCY_LABEL") + Formatter::glance(Amount::of(chips)));
    invalidate();
}

// At scale 1, a cell 100 high with a number 30 high has a block of 46, so the number starts at 27
// and the chips at 57. The number's label is returned, so the check points follow it and not the
// chips.
Label& LotteryTicketScratchItemDark::layoutLabels() {
    const QSizeF number = settledSize(*_number);
    const QSizeF chips = settledSize(*_chips);
    const double blockHeight = number.height() + layoutScale(NUMBER_BLOCK_SPARE);
    const double top = std::trunc((height() - blockHeight) / 2);
    _number->setPosition(std::round((width() - number.width()) / 2), top);
    _chips->setPosition(std::round((width() - chips.width()) / 2), top + number.height());
    return *_number;
}

void LotteryTicketScratchItemDark::setLook(bool light) {
    const auto& styles = textStyles();
    _number->setFormat(light ? styles.lotteryTicketLightRewardNumberLabelFmt
                             : styles.lotteryTicketRewardNumberLabelFmt);
    _chips->setFormat(light ? styles.lotteryTicketLightRewardChipLabelFmt
                            : styles.lotteryTicketRewardChipLabelFmt);
}

// Winning cells

LotteryTicketWinningItemDark::LotteryTicketWinningItemDark(int index)
    : LotteryTicketCellDark(index,
                            {LotteryTicketWinningItem::ITEM_WIDTH, LotteryTicketWinningItem::ITEM_HEIGHT},
                            WINNING_CHECK_TOP) {}

void LotteryTicketWinningItemDark::initialize() {
    LotteryTicketCellDark::initialize();
    _number = addLabel(*this, textStyles().lotteryTicketRewardNumberLabelFmt);
}

void LotteryTicketWinningItemDark::setWinnningText(const QString& text) {
    validate();
    _number->setText(text);
    invalidate();
}

// The area is in the cell's own coordinates, starting at 0,0; draw() adds the cell's position
// afterwards.
Label& LotteryTicketWinningItemDark::layoutLabels() {
    placeIn(*_number, QRectF({}, size()));
    return *_number;
}

void LotteryTicketWinningItemDark::setLook(bool light) {
    _number->setFormat(light ? textStyles().lotteryTicketLightRewardNumberLabelFmt
                             : textStyles().lotteryTicketRewardNumberLabelFmt);
}

} // namespace cardora
