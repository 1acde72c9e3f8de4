/*
 * Draws one seat of a reviewed hand: two cards, a plate for winning or losing and the winner's
 * icon. The setters only store their value and mark the control invalid; `draw` then fills in the
 * hand if the data changed and places the parts by the position style. The text on the plate
 * belongs to a separate label that the table places over it.
 */
#include "features/review/table/GameReviewUserSeat.h"

#include "domain/room/GameOverData.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/table/GameReviewUserSeatLabel.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"

#include <algorithm>
#include <numbers>

namespace cardora {

namespace {

constexpr SlicedSkin LOSE_PLATE{"game_review_lose_chip_background", QRectF{6, 6, 2, 2}};
constexpr SlicedSkin WIN_PLATE{"game_review_win_chip_background", QRectF{7, 7, 2, 2}};
constexpr QSizeF PLATE_SIZE{100, 60};
constexpr double PLATE_GAP = 8;
constexpr double RIGHT_CARD_OFFSET = 24;
constexpr double ICON_INSET = 10;
// In radians, 22.5 degrees.
constexpr double ICON_TILT = std::numbers::pi / 8;
constexpr double SMALL_ICON = 0.8;

// Goes by value and suit, the same test as the board uses for its highlights.
bool isSameCard(Card a, Card b) {
    return Cards::value(a) == Cards::value(b) && Cards::suit(a) == Cards::suit(b);
}

} // namespace

QSizeF GameReviewUserSeat::cardsSize() {
    return {RIGHT_CARD_OFFSET + PokerCard::SIZE.width() * CARD_SCALE, PokerCard::SIZE.height() * CARD_SCALE};
}

GameReviewUserSeat::GameReviewUserSeat(int seatId) : _seatId(seatId) {
    setTouchable(false);
}

void GameReviewUserSeat::initialize() {
    _losePlate = LOSE_PLATE.addTo(*this, QRectF({0, 0}, layoutScale(PLATE_SIZE)));
    _winPlate = WIN_PLATE.addTo(*this, QRectF({0, 0}, layoutScale(PLATE_SIZE)));
    _winPlate->setVisible(false);
    _leftCard = add<PokerCard>();
    _rightCard = add<PokerCard>();
    for (const auto& card : {_leftCard, _rightCard}) {
        card->setScale(CARD_SCALE);
        card->showCardBack();
    }
    _rightCard->setX(layoutScale(RIGHT_CARD_OFFSET));
    _winnerIcon = add<Image>("game_review_winner_icon");
    // The icon is scaled for lesser winners and tilted by its side, and with the pivot in the
    // middle it stays in place through both.
    _winnerIcon->setPivot(_winnerIcon->localBounds().center());
    _winnerIcon->setVisible(false);
}

void GameReviewUserSeat::setSeatPostion(const QString& position) {
    _seatPostion = position;
    invalidate(Invalid::Layout);
}

void GameReviewUserSeat::setData(const Ref<const GameReviewData>& hand) {
    _data = hand;
    invalidate(Invalid::Data);
}

bool GameReviewUserSeat::showsWin() const {
    // The plate is null until `initialize` has run, which counts as not won.
    return _winPlate && _winPlate->isVisible();
}

void GameReviewUserSeat::draw() {
    Control::draw();
    if (!_data)
        return;
    // A change of position alone needs no new cards, only the layout below.
    if (isInvalid(Invalid::Data))
        showHand();
    layOut();
}

void GameReviewUserSeat::showHand() {
    const GameReviewData& hand = *_data;
    const GameReviewPlayerListData* player = hand.player(_seatId);
    const bool isWin = player && player->isWin;
    // Back to plain card backs first, since the same two cards serve every hand and would keep the
    // fading or highlight of the last one.
    for (const auto& card : {_leftCard, _rightCard}) {
        card->removeCardOverlay();
        card->showCardBack();
    }
    // Cards of a player who won nothing are faded, so that the winners stand out.
    const auto turnUp = [this, isWin](Card first, Card second) {
        _leftCard->setCard(first);
        _rightCard->setCard(second);
        for (const auto& card : {_leftCard, _rightCard}) {
            card->showCard();
            if (!isWin)
                card->fadeCard();
        }
    };
    if (hand.gameOverData) {
        for (const GameOverData::Player& shown : hand.gameOverData->playerList)
            if (shown.seatId == _seatId)
                turnUp(shown.card1, shown.card2);
    }
    // The player sees his own cards even if he folded and the results do not list them. When he
    // wins without a showdown they come through the loop above, as `caculateWinChips` has added
    // them to the results.
    if (_seatId == hand.selfSeatId && !isWin)
        turnUp(hand.selfHandCard1, hand.selfHandCard2);

    _winPlate->setVisible(isWin);
    _losePlate->setVisible(!isWin);
    _winnerIcon->setVisible(isWin);
    // Full size for the first winner of the main pot, 0.8 for anyone else who won a share.
    _winnerIcon->setScale(player && player->isBigWinner ? 1 : SMALL_ICON);
    // `winningCards` belong to the big winner alone, so no other seat may light its cards by them.
    if (!player || !player->isBigWinner)
        return;
    for (const auto& card : {_leftCard, _rightCard}) {
        // A card still face down is skipped, so a highlight never falls on a back.
        if (card->isFaceUp() && std::ranges::any_of(hand.winningCards(), [&card](Card best) {
                return isSameCard(best, card->card());
            }))
            card->hightLightCard();
    }
}

void GameReviewUserSeat::layOut() {
    using Label = GameReviewUserSeatLabel;
    // The three upper styles have the plate above the cards. Any other style, an empty one
    // included, has it below, and the icon goes left unless the style is one of the two on the
    // right.
    const bool plateAbove = _seatPostion == Label::SEAT_POSITION_UP ||
                            _seatPostion == Label::SEAT_POSITION_RIGHT_TOP ||
                            _seatPostion == Label::SEAT_POSITION_LEFT_TOP;
    const bool iconOnRight =
        _seatPostion == Label::SEAT_POSITION_RIGHT_TOP || _seatPostion == Label::SEAT_POSITION_RIGHT_DOWN;

    const double cardsRight = layoutScale(cardsSize().width());
    const double cardHeight = layoutScale(cardsSize().height());
    const QSizeF plate = layoutScale(PLATE_SIZE);
    // Measured from the cards' top: a plate of 60 with a gap of 8 starts at -68 when above, and 8
    // past the cards' foot when below.
    const double plateY =
        plateAbove ? -plate.height() - layoutScale(PLATE_GAP) : cardHeight + layoutScale(PLATE_GAP);
    // Both plates get the same place, since only one is visible at a time. The offset is negative
    // when the plate is wider than the cards, which keeps it centred on them.
    for (const auto& skin : {_losePlate, _winPlate})
        skin->setPosition((cardsRight - plate.width()) / 2, plateY);

    // The icon turns about its centre, which is where it is placed.
    const QSizeF icon = _winnerIcon->localBounds().size();
    // Either way the icon overlaps the cards' edge by the inset of 10. This is its left edge
    // before the tilt; half its width is added below to reach the pivot.
    const double iconLeft =
        iconOnRight ? cardsRight - layoutScale(ICON_INSET) : -icon.width() + layoutScale(ICON_INSET);
    _winnerIcon->setRotation(iconOnRight ? ICON_TILT : -ICON_TILT);
    _winnerIcon->setPosition(iconLeft + icon.width() / 2, cardHeight / 2);
}

} // namespace cardora
