/*
 * Draws one recorded hand as a table seen from the player's own seat. A new hand first clears all
 * the seats, labels and the board, then fills those that took part, turned by `slotOf` so that the
 * player's seat comes to the bottom. Seats and labels are indexed by seat id, while their places
 * and styles go by slot. The centred parts are laid out again on each draw.
 */
#include "features/review/table/GameReviewTableRender.h"

#include "features/review/record/GameReviewData.h"
#include "features/review/table/GameReviewPublicCard.h"
#include "features/review/table/GameReviewUserSeat.h"
#include "features/review/table/GameReviewUserSeatLabel.h"
#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/widgets/PokerTable.h"
#include "util/TextFormatManager.h"
#include "util/text/TextStyleSource.h"

namespace cardora {

namespace {

constexpr double TABLE_SCALE = 0.75;
constexpr SlicedSkin TIME_BOX{"game_review_time_background", 12, 1};
constexpr QSizeF TIME_BOX_SIZE{160, 60};
constexpr double DATE_Y = 10;
constexpr double TIME_Y = 30;
constexpr double DATE_SIZE = 20;
constexpr double TIME_SIZE = 24;
constexpr QRgb TIME_COLOR = 0xF5F5F5;
constexpr double TIME_BOX_RISE = 18;
constexpr int OWN_SLOT = 4;

/// Where a seat's cards stand, and how far above them its label's origin lies. The label is centred on the
/// cards, as the seat's plate is.
struct SeatSlot {
    QPointF seat;
    double labelRise;
};

// In design pixels, indexed by `slotOf` and running clockwise from the right half of the top edge;
// index 4 is the player's own place. A rise of 60 belongs to the places whose plate is above the
// cards: that plate spans 68 to 8 above them, so the label starts 8 below its top edge.
constexpr std::array<SeatSlot, 9> SLOTS{{
    {{522, 80}, 60},
    {{680, 144}, 60},
    {{680, 268}, 20},
    {{522, 322}, 26},
    {{360, 322}, 26},
    {{180, 322}, 26},
    {{50, 268}, 20},
    {{50, 144}, 60},
    {{180, 80}, 60},
}};

Ref<Label> addTimeLabel(Sprite& box, double size) {
    const auto label = box.add<Label>();
    textStyles().tryUseBitmapFont(*label, TextFormat::bitmap(NUMBER_FONT, layoutScale(size), TIME_COLOR));
    label->setTouchable(false);
    return label;
}

} // namespace

int GameReviewTableRender::slotOf(int seatId, int selfSeatId) {
    // The player's own seat gives 4. The second step is needed because a C++ remainder can be
    // negative: seat 2 seen from seat 7 gives -1, which becomes 8.
    return ((seatId + OWN_SLOT - selfSeatId) % 9 + 9) % 9;
}

void GameReviewTableRender::initialize() {
    _table = add<PokerTable>();
    _table->setScale(TABLE_SCALE);
    _table->setTouchable(false);

    _timeBox = add<Sprite>();
    _timeBox->setTouchable(false);
    TIME_BOX.addTo(*_timeBox, QRectF({0, 0}, layoutScale(TIME_BOX_SIZE)));
    _date = addTimeLabel(*_timeBox, DATE_SIZE);
    _time = addTimeLabel(*_timeBox, TIME_SIZE);

    _board = add<GameReviewPublicCard>();
    for (int seatId = 0; seatId < 9; ++seatId) {
        _seats[seatId] = add<GameReviewUserSeat>(seatId);
        _seats[seatId]->setVisible(false);
    }
    // A loop of its own, so that every label comes after every seat in the order of children, and
    // not just after its own seat.
    for (int seatId = 0; seatId < 9; ++seatId) {
        _labels[seatId] = add<GameReviewUserSeatLabel>(seatId);
        _labels[seatId]->setVisible(false);
    }
}

void GameReviewTableRender::draw() {
    ItemRenderer::draw();
    // The hand is filled in only when it changes. Without data the last hand stays as it was.
    if (data() && data() != _shown)
        showHand(*data());
    layOut();
}

void GameReviewTableRender::showHand(const GameReviewData& hand) {
    _shown = data();
    // Seats are reused from hand to hand, so one that is empty this time would otherwise keep its
    // former player.
    for (int seatId = 0; seatId < 9; ++seatId) {
        _seats[seatId]->setVisible(false);
        _seats[seatId]->setData(nullptr);
        _labels[seatId]->setVisible(false);
        _labels[seatId]->setData(nullptr);
    }
    _board->refresh();

    for (const GameReviewPlayerListData& player : hand.playerList) {
        // Guards the lookups by seat id below.
        if (!Seats::isSeat(player.seatId))
            continue;
        const SeatSlot& slot = SLOTS[slotOf(player.seatId, hand.selfSeatId)];
        const QString style =
            GameReviewUserSeatLabel::positionStyleAt(slotOf(player.seatId, hand.selfSeatId));
        GameReviewUserSeat& seat = *_seats[player.seatId];
        GameReviewUserSeatLabel& label = *_labels[player.seatId];
        seat.setVisible(true);
        label.setVisible(true);
        seat.setData(_shown);
        label.setData(_shown);
        seat.setPosition(layoutScale(slot.seat));
        // The label's origin is the middle of the cards, not their corner. At the player's own
        // place the cards stand at y 322 and the label 26 higher, at 296.
        label.setPosition(
            layoutScale(slot.seat + QPointF(GameReviewUserSeat::cardsSize().width() / 2, -slot.labelRise)));
        seat.setSeatPostion(style);
        label.setSeatPostion(style);
    }

    // The cards must be set before the loop, which finds them by value. Winning cards that the
    // winner held himself match none here and are lit by his seat.
    _board->showPublicCard(hand.publicCardArr);
    for (const Card card : hand.winningCards())
        _board->hightLightPublicCard(card);
    _date->setText(hand.gameStartTime1);
    _time->setText(hand.gameStartTime2);
}

void GameReviewTableRender::layOut() {
    const QSizeF tableSize = _table->bounds().size();
    // Placed before the time box, whose height on the page is taken from the table's top.
    _table->setPosition(layoutCenter(0, width(), tableSize.width()),
                        layoutCenter(0, height(), tableSize.height()));

    const double boxWidth = layoutScale(TIME_BOX_SIZE.width());
    // Date and time are children of the box, so they are centred in its width and not in the
    // page's. Their own widths change with the text, hence the new layout on each draw.
    _date->setPosition(layoutCenter(0, boxWidth, _date->width()), layoutScale(DATE_Y));
    _time->setPosition(layoutCenter(0, boxWidth, _time->width()), layoutScale(TIME_Y));
    _timeBox->setPosition(layoutCenter(0, width(), boxWidth), _table->y() - layoutScale(TIME_BOX_RISE));

    const QSizeF board = GameReviewPublicCard::boardSize();
    _board->setPosition(layoutCenter(0, width(), board.width()), layoutCenter(0, height(), board.height()));
}

} // namespace cardora
