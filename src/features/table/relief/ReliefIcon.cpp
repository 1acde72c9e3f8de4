/*
 * Builds the picture from a glow, chips and an offer group, placed in design pixels on a square of
 * 210 and scaled by layoutScale. Tag, percentage and time share one sprite, so setDiscount shows
 * or hides them together.
 */
#include "features/table/relief/ReliefIcon.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QRectF AREA{0, 0, ReliefIcon::SIDE, ReliefIcon::SIDE};
constexpr QRectF TAG{35, 12, 140, 44};
// Starts level with the tag but is 9 shorter, so the centred text has its middle at 29.5, while
// that of the tag is at 34.
constexpr QRectF PERCENT{35, 12, 140, 35};
constexpr QRectF TIME_LEFT{0, 170, ReliefIcon::SIDE, 32};
constexpr double TEXT_SIZE = 24;
constexpr QRgb PERCENT_COLOR = 0xFFFFFF;
constexpr QRgb TIME_COLOR = 0xFFE38A;

Ref<Label> addLine(Sprite& parent, const QRectF& area, QRgb color) {
    using Mark = TextStyleSource::Mark;
    auto line =
        parent.add<Label>(QString(), textStyles().style(TEXT_SIZE, color, Mark::Bold | Mark::Centred));
    line->setVerticalAlign(Align::Center);
    fitTo(*line, layoutScale(area));
    return line;
}

} // namespace

ReliefIcon::ReliefIcon() {
    setTouchable(false);
    fitTo(*add<Image>("turning-glow-image"), layoutScale(AREA));
    add<Image>("common-win-dialog-chips")->centerAt(layoutScale(AREA.center()));

    _offer = add<Sprite>();
    fitTo(*_offer->add<Image>("store_user_crash_background"), layoutScale(TAG));
    _percent = addLine(*_offer, PERCENT, PERCENT_COLOR);
    _timeLeft = addLine(*_offer, TIME_LEFT, TIME_COLOR);
}

void ReliefIcon::setDiscount(std::optional<int> percent) {
    // Without a discount the old percentage stays in its label, unseen because the parent is
    // hidden.
    _offer->setVisible(percent.has_value());
    if (percent)
        _percent->setText(Localization::getText("ROOM.PERCENT_TEXT", *percent));
}

void ReliefIcon::setTimeLeft(int seconds) {
    // The text is set even while the offer is hidden, so the time is right when the offer appears.
    _timeLeft->setText(Formatter::secondTo0H0M0S(seconds));
}

} // namespace cardora
