/*
 * Works out once, in screen pixels, where seats, bets, pots, dealt cards and shown cards stand,
 * from tables in design pixels. The origins form a chain: the seats are centred on the stage, the
 * bets start below the top seats, and the dealt cards count from the bets, so a change to one
 * carries on to those after it. The queries by slot index the stored arrays directly and need a
 * slot from 0 to 8.
 */
#include "features/tabletop/seats/ring/RingGeometry.h"

#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/view/ExpSprite.h"
#include "framework/Layout.h"
#include "platform/core/Angle.h"

namespace cardora {

namespace {

constexpr double TABLE_BELOW_TOP_SEATS = 84;

// The lowest seats end at 372 + 164 = 536, so centring a height of 616 leaves 80 design pixels
// free beneath them.
constexpr QSizeF RING_SIZE{928, 616};
constexpr double BETS_WIDTH = 688;
constexpr double DEALT_CARDS_WIDTH = 696;
constexpr double BETS_BELOW_TOP_SEATS = 8;
constexpr double DEALT_CARDS_ABOVE_BETS = 40;
constexpr QPointF DECK{336, 40};

constexpr double DEALER_BUTTON_GAP = 8;
constexpr double DEALER_BUTTON_BELOW_CARDS = 36;

/// Each offset counts from the origin of its own kind; the shown cards from the seat's corner. The face-down
/// cards of the two upper side seats (slots 1 and 7) lie high enough to leave room for the bet's chips below.
struct Slot {
    QPointF seat;
    QPointF bet;
    QPointF dealtCards;
    QPointF shownCards;
    double shownDegrees;
};

// clang-format off
constexpr Slot SLOTS[Seats::COUNT] = {
    {{632,   0}, {566,  24}, {472,   0}, { 54, 204},  180},
    {{820,  64}, {616,  74}, {660,  36}, {-64, 164}, -125},
    {{820, 288}, {566, 124}, {660, 156}, {-64,  24},  -60},
    {{632, 372}, {514, 172}, {632, 240}, { 32, -36},    0},
    {{410, 372}, {406, 200}, {250, 240}, { 54, -36},    0},
    {{188, 372}, {102, 172}, { 28, 240}, { 76, -36},    0},
    {{  0, 288}, { 50, 124}, {  0, 156}, {172,  24},   60},
    {{  0,  64}, {  0,  74}, {  0,  36}, {172, 164},  125},
    {{188,   0}, { 50,  24}, {188,   0}, { 54, 204},  180},
};

// Not ordered by slot. The first five fill the lower row from the middle outwards, 76 apart (308,
// 232, 384, 156, 460); the last four fill the row above, shifted by half a step (270, 346, 192,
// 424).
constexpr QPointF POTS[Seats::COUNT] = {
    {308, 24}, {232, 24}, {384, 24}, {156, 24}, {460, 24},
    {270,  0}, {346,  0}, {192,  0}, {424,  0},
};
// clang-format on

double centeredLeft(double designWidth) {
    return (stageWidth() - layoutScale(designWidth)) / 2;
}

RingGeometry measure() {
    // Has to come first: the seat height is 0 until then, and the bets' origin is built on it.
    UserSeat::init();
    const QPointF seatOrigin{centeredLeft(RING_SIZE.width()),
                             (stageHeight() - layoutScale(RING_SIZE.height())) / 2};
    const QPointF betOrigin{centeredLeft(BETS_WIDTH),
                            seatOrigin.y() + UserSeat::SEAT_HEIGHT + layoutScale(BETS_BELOW_TOP_SEATS)};
    const QPointF dealOrigin{centeredLeft(DEALT_CARDS_WIDTH),
                             betOrigin.y() - layoutScale(DEALT_CARDS_ABOVE_BETS)};

    RingGeometry ring;
    for (int index = 0; index < Seats::COUNT; ++index) {
        const Slot& slot = SLOTS[index];
        const QPointF shown = layoutScale(slot.shownCards);
        ring.seats[index] = seatOrigin + layoutScale(slot.seat);
        ring.bets[index] = betOrigin + layoutScale(slot.bet);
        ring.pots[index] = betOrigin + layoutScale(POTS[index]);
        ring.dealtCards[index] = dealOrigin + layoutScale(slot.dealtCards);
        ring.shownCards[index] = {radians(slot.shownDegrees), int(shown.x()), int(shown.y())};
    }
    ring.dealtCards.back() = dealOrigin + layoutScale(DECK);
    return ring;
}

} // namespace

const RingGeometry& RingGeometry::instance() {
    // Measured on the first call, so the stage must have its size by then; a later change is not
    // picked up.
    static const RingGeometry ring = measure();
    return ring;
}

std::vector<int> RingGeometry::path(int fromSlot, int steps) {
    std::vector<int> passed;
    // The starting slot is left out: from 7, two steps give 8 and 0; from 1, minus two give 0 and
    // 8. No steps give an empty path.
    for (int step = 1; step <= std::abs(steps); ++step)
        passed.push_back(wrapped(fromSlot + (steps > 0 ? step : -step)));
    return passed;
}

double RingGeometry::tableTop() const {
    return seats.front().y() + layoutScale(TABLE_BELOW_TOP_SEATS);
}

QRectF RingGeometry::seatBounds(int slot) const {
    return {seats[slot], QSizeF(UserSeat::SEAT_WIDTH, UserSeat::SEAT_HEIGHT)};
}

// The result is the button's top left corner, so a button that stands left of something also has
// its own width taken off.
QPointF RingGeometry::dealerButtonSpot(int slot, QSizeF buttonSize) const {
    enum { TOP_RIGHT = 0, UPPER_RIGHT = 1, FRONT = FRONT_SLOT, UPPER_LEFT = 7, TOP_LEFT = 8 };
    const QRectF seat = seatBounds(slot);
    const double gap = layoutScale(DEALER_BUTTON_GAP);

    switch (slot) {
    case TOP_RIGHT: return {seat.right() + gap, seat.bottom() - buttonSize.height()};
    // Below the two upper side seats the button lines up with the edge that faces the table: the
    // left one at slot 1, the right one at slot 7.
    case UPPER_RIGHT: return {seat.left(), seat.bottom() + gap};
    case UPPER_LEFT: return {seat.right() - buttonSize.width(), seat.bottom() + gap};
    case TOP_LEFT: return {seat.left() - buttonSize.width() - gap, seat.bottom() - buttonSize.height()};
    // The front seat's gift hangs over its left edge and its experience rises beside it, where the dealt
    // cards would put the button: it stands left of them both.
    case FRONT:
        return {seat.left() - layoutScale(ExpSprite::LEFT_OF_SEAT) - gap - buttonSize.width(),
                dealtCards[slot].y() + layoutScale(DEALER_BUTTON_BELOW_CARDS)};
    default: return dealtCards[slot] + layoutScale(0, DEALER_BUTTON_BELOW_CARDS);
    }
}

} // namespace cardora
