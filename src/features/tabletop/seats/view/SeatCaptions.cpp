/*
 * Lays out a seat's text in two bands, with the name and the status sharing the upper one and the
 * chips in the lower. Each setter writes its text and then fits the label to its band. showName
 * and showStatus switch which of the two upper labels is visible, so a name set during a status
 * appears once showName is called.
 */
#include "features/tabletop/seats/view/SeatCaptions.h"

#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ShrinkInto.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// The bands leave 100 design units between them: the upper ends at 32 and the lower starts at 132.
constexpr QRectF TOP_BAND{4, 0, 100, 32};
constexpr QRectF BOTTOM_BAND{0, 132, 108, 32};
/// A name a little wider than the plate is drawn smaller, whole; only a longer one is cut.
constexpr double SMALLEST_NAME_SCALE = 0.8;

constexpr double STATUS_SIZE = 20;
constexpr Color STATUS_COLOR = 0xFFCC00;
constexpr double CHIPS_SIZE = 22;
constexpr Color CHIPS_COLOR = 0xC5C5C5;

} // namespace

SeatCaptions::SeatCaptions() {
    setTouchable(false);
    const TextFormatManager& styles = textStyles();

    _nameLabel = add<Label>();
    styles.tryUseTextField(*_nameLabel, styles.roomUserSeatNameFmt);
    // The limit is 100 / 0.8 = 125 design units, so a name 120 wide stays whole and is shrunk to
    // about 0.83.
    _nameLabel->setMaxWidth(layoutScale(TOP_BAND.width()) / SMALLEST_NAME_SCALE);

    _statusLabel = add<Label>();
    const auto statusFormat = TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(STATUS_SIZE), STATUS_COLOR);
    styles.tryUseBitmapFont(*_statusLabel, styles.scaleFontSize(statusFormat));

    _chipLabel = add<Label>(QString(), styles.numberStyle(CHIPS_SIZE, CHIPS_COLOR));
    showName();
}

void SeatCaptions::setPlayerName(const QString& name) {
    _nameLabel->setText(name);
    shrinkInto(*_nameLabel, layoutScale(TOP_BAND));
}

void SeatCaptions::setChips(qint64 chips) {
    _chipLabel->setText(Formatter::formatChipsForNumberFont(chips));
    shrinkInto(*_chipLabel, layoutScale(BOTTOM_BAND));
}

void SeatCaptions::showName() {
    _nameLabel->setVisible(true);
    _statusLabel->setVisible(false);
}

void SeatCaptions::showStatus(const QString& status) {
    _statusLabel->setText(status);
    shrinkInto(*_statusLabel, layoutScale(TOP_BAND));
    _nameLabel->setVisible(false);
    _statusLabel->setVisible(true);
}

} // namespace cardora
