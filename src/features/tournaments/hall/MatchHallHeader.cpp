/*
 * Lays out the header against the stage width and keeps two readouts in step with the user record.
 * The constructor places the return button, clock and shop button in the band, adds both readouts,
 * and then starts watching the money and ticket properties. Each change sets the text and fits it
 * again into the part of its plate beside the icon. Leaving the hall is up to the owner, which
 * listens to returnTriggered.
 */
#include "features/tournaments/hall/MatchHallHeader.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ShrinkInto.h"
#include "platform/widgets/Widget.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/VXButton.h"
#include "ui/widgets/TimeLabel.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double SIDE_MARGIN = 22;
constexpr double CLOCK_LEFT = 116;
constexpr double READOUT_ICON_ROOM = 44;
constexpr double READOUT_END_MARGIN = 14;
constexpr SlicedSkin READOUT_PLATE{"knockOutHall_readout-bg", 20, 4};

// Design areas have a negative x, counted from the right edge. An x of -398 ends up 398 scaled
// pixels to the left of that edge, whatever the stage width.
[[nodiscard]] QRectF fromRight(const QRectF& area) {
    return layoutScale(area).translated(stageWidth(), 0);
}

// The part of a plate left for its text: a plate 188 wide keeps 188 - 44 - 14 = 130 beside the
// icon.
[[nodiscard]] QRectF textRoom(const QRectF& area) {
    return fromRight(area) - layoutScale(QMarginsF(READOUT_ICON_ROOM, 0, READOUT_END_MARGIN, 0));
}

void openStore() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::CHIPS_PAGE});
}

} // namespace

MatchHallHeader::MatchHallHeader(Readouts readouts) : _readouts(std::move(readouts)) {
    const QRectF area = band();
    const auto back = VXButton::withIcon("backBtn");
    back->triggered.add({this, [this] { returnTriggered.emit(); }});
    addChild(back);
    placeIn(*back, area, Align::Start);

    const auto clock = add<TimeLabel>();
    clock->setFormat(textStyles().newLoginPage_timeLabelFmt);
    // The band already starts 22 from the left edge, so only 116 - 22 = 94 is added to bring the
    // clock to 116.
    placeIn(*clock, area.adjusted(layoutScale(CLOCK_LEFT - SIDE_MARGIN), 0, 0, 0), Align::Start);

    _chips = addReadout(_readouts.chips, "chip-icon");
    _tickets = addReadout(_readouts.tickets, "ticket-icon");

    const auto shop = VXButton::withIcon("shop-icon");
    shop->triggered.add(&openStore);
    addChild(shop);
    placeIn(*shop, area, Align::End);

    // The handlers write to both labels, so the watches start only after addReadout has made them.
    model().watchProperty(ModelKeys::USER_DATA, "money", {this, &MatchHallHeader::showChips});
    model().watchProperty(ModelKeys::USER_DATA, "ticket", {this, &MatchHallHeader::showTickets});
}

QRectF MatchHallHeader::band() {
    const double margin = layoutScale(SIDE_MARGIN);
    return {margin, 0, stageWidth() - 2 * margin, layoutScale(HEIGHT)};
}

// Draws the plate and its icon and returns an empty label. The label gets no position here;
// showChips and showTickets fit it into its room whenever a value arrives.
Ref<Label> MatchHallHeader::addReadout(const QRectF& design, const char* icon) {
    const QRectF area = fromRight(design);
    READOUT_PLATE.addTo(*this, area);
    placeIn(*add<Image>(icon), {area.topLeft(), QSizeF(layoutScale(READOUT_ICON_ROOM), area.height())});
    const auto label = add<Label>(QString(), textStyles().mttHall_infoLabelFmt);
    label->setTouchable(false);
    return label;
}

void MatchHallHeader::showChips(const Value& money) {
    _chips->setText(" " + Formatter::formatBigNumber(money));
    // The fit depends on the width of the text, so it has to be done again after every change of
    // it.
    shrinkInto(*_chips, textRoom(_readouts.chips));
}

void MatchHallHeader::showTickets(const Value& tickets) {
    _tickets->setText(" " + Formatter::formatCount(tickets.toLong()));
    shrinkInto(*_tickets, textRoom(_readouts.tickets));
}

} // namespace cardora
