/*
 * Draws one player's row: name and result in column 0, two cards in column 1, and the actions of
 * the four betting rounds in columns 2 to 5. When data or size changes, draw fills in the player,
 * then builds the action lines, whose depth sets the row's height, and then centres the winner
 * mark and the cards in that height. The order matters, because the height is unknown until the
 * lines exist.
 */
#include "features/review/detail/GameReviewPlayerListItemRender.h"

#include "domain/room/GameOverData.h"
#include "features/review/record/MovedChipsText.h"
#include "features/review/table/SmallPokerCard.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <cmath>

namespace cardora {

namespace {

using Action = OperationResultData;

constexpr double NAME_LEFT = 12;
constexpr double NAME_TOP = 6;
constexpr double NAME_MARGIN = 16;
constexpr double RESULT_GAP = 6;
constexpr double SMALL_MARK = 0.7;
constexpr double LINE_LEFT = 2;
constexpr double LINE_GAP = 4;
constexpr double DIVIDER_LEFT = 6;
constexpr SlicedSkin DIVIDER{"game_review_list_page_background_part_line", 8, 4};
constexpr double CARD_SHIFT = 10;
// The distance between the two cards' left edges, not the width they share.
constexpr double CARD_OVERLAP = 24;

/// The entry of the action names that a type shows, and whether its amount follows.
struct ActionLine {
    int entry;
    bool hasAmount;
};

// The enum value doubles as the index into the localized names, so the two must keep the same
// order; a type not listed here gives an empty text.
std::optional<ActionLine> lineOf(Action::Type type) {
    switch (type) {
    case Action::SEAT_WAIT:
    case Action::SEAT_READY:
    case Action::SEAT_FOLD:
    case Action::SEAT_CHECK: return ActionLine{int(type), false};
    case Action::SEAT_ALLIN:
    case Action::SEAT_CALL:
    case Action::SEAT_SMALLBLIND:
    case Action::SEAT_BIGBLIND:
    case Action::SEAT_RAISE: return ActionLine{int(type), true};
    case Action::MUST_RAISE: return ActionLine{int(Action::SEAT_CALL), true};
    default: return std::nullopt;
    }
}

// Blinds and MUST_RAISE are left out, so they show their amount whole even when an earlier entry
// exists.
bool addsToEarlierBet(Action::Type type) {
    return type == Action::SEAT_ALLIN || type == Action::SEAT_CALL || type == Action::SEAT_RAISE;
}

const StreetActions& streetOf(const GameReviewPlayerListData& player, int street) {
    const std::array<const StreetActions*, 4> streets{&player.beforeFlopOperation, &player.flopCardOperation,
                                                      &player.turnCardOperation, &player.riverCardOperation};
    return *streets[street];
}

} // namespace

QString GameReviewPlayerListItemRender::actionText(const GameReviewBetData& actions, std::size_t index,
                                                   bool isBeforeFlop) {
    const Action& action = actions.gameBetDataVct[index];
    const auto line = lineOf(action.operationType);
    if (!line)
        return {};
    const QString name = Localization::getArrayText("ROOM.OPERATION_TYPE", line->entry);
    if (!line->hasAmount)
        return name;
    qint64 amount = action.betInChips;
    // With an entry of 50 and then a raise of 200, the raise shows 150 before the flop and 200
    // after it. The first entry has nothing before it to subtract.
    if (isBeforeFlop && index > 0 && addsToEarlierBet(action.operationType))
        amount -= actions.gameBetDataVct[index - 1].betInChips;
    return name + " " + Formatter::formatBigNumber(amount);
}

void GameReviewPlayerListItemRender::initialize() {
    const auto& styles = textStyles();
    _name = add<Label>();
    styles.tryUseTextField(*_name, styles.gameReviewListContentLightFmt);
    _result = add<Label>();
    _winnerMark = add<Image>("game_review_winner_icon");
    // With the pivot at the centre, the mark shrinks around its middle, and the position set in
    // draw places that middle on the border of columns 0 and 1.
    _winnerMark->setPivot(_winnerMark->localBounds().center());
    for (auto& card : _cards)
        card = add<SmallPokerCard>();
    _divider = DIVIDER.addTo(*this);
}

void GameReviewPlayerListItemRender::draw() {
    ItemRenderer::draw();
    if (!isInvalid(Invalid::Data) && !isInvalid(Invalid::Size))
        return;
    const double width = actualWidth();
    const double columnWidth = std::floor(width / COLUMNS);
    showPlayer();
    // The deepest of the four action columns counts, with 90 units as the floor. At scale 1, four
    // lines of 24 with gaps of 4 end at 108, which becomes the height.
    const double height = std::max(layoutScale(MIN_HEIGHT), showActions(columnWidth));

    _winnerMark->setPosition(columnWidth, height / 2);
    showCards(columnWidth, height);
    _divider->setWidth(width - layoutScale(DIVIDER_LEFT));
    _divider->setPosition(layoutScale(DIVIDER_LEFT), height - _divider->height());
    setMeasuredSize({width, height});
}

void GameReviewPlayerListItemRender::showPlayer() {
    const GameReviewPlayerListData& player = data();
    const double columnWidth = std::floor(actualWidth() / COLUMNS);
    Formatter::spliceSingleLineLongString(player.name, columnWidth - layoutScale(NAME_MARGIN), *_name);
    _name->setPosition(layoutScale(NAME_LEFT), layoutScale(NAME_TOP));

    const auto& styles = textStyles();
    _result->setFormat(player.isWin ? styles.gameReviewWinChipLabelFmt : styles.gameReviewListContentdarkFmt);
    _result->setText(movedChipsText(player));
    _result->setPosition(_name->x(), _name->bounds().bottom() + layoutScale(RESULT_GAP));

    _winnerMark->setVisible(player.isWin);
    _winnerMark->setScale(player.isBigWinner ? 1 : SMALL_MARK);
}

// Each entry brings its own lines; those of the last one go.
double GameReviewPlayerListItemRender::showActions(double columnWidth) {
    double bottom = 0;
    for (int street = 0; street < 4; ++street) {
        // The old lines go before the seat is checked, so a row reused for a player without a seat
        // keeps none of them.
        for (const auto& line : _actionLines[street])
            line->removeFromParent();
        _actionLines[street].clear();
        // seatId indexes the round's actions below, so a player without a seat must be skipped.
        if (!Seats::isSeat(data().seatId))
            continue;
        const GameReviewBetData& actions = streetOf(data(), street)[data().seatId];
        double y = 0;
        for (std::size_t index = 0; index < actions.gameBetDataVct.size(); ++index) {
            const auto line = add<Label>(actionText(actions, index, street == 0),
                                         textStyles().gameReviewListContentdisableFmt);
            line->setTouchable(false);
            line->setPosition(columnWidth * (street + 2) + layoutScale(LINE_LEFT), y);
            y += line->height() + layoutScale(LINE_GAP);
            // Measured at the line itself, so the gap after the last one adds nothing.
            bottom = std::max(bottom, line->bounds().bottom());
            _actionLines[street].push_back(line);
        }
    }
    return bottom;
}

void GameReviewPlayerListItemRender::showCards(double columnWidth, double height) {
    const GameReviewPlayerListData& player = data();
    SmallPokerCard& first = *_cards[0];
    SmallPokerCard& second = *_cards[1];
    const QSizeF card = first.bounds().size();
    // The first card moves 10 left to balance the second, which starts 24 to its right; the pair's
    // middle ends 2 units right of the column's centre, whatever the card width.
    first.setPosition(columnWidth + layoutCenter(0, columnWidth, card.width()) - layoutScale(CARD_SHIFT),
                      layoutCenter(0, height, card.height()));
    second.setPosition(first.x() + layoutScale(CARD_OVERLAP), first.y());
    // The row may have shown another player's faces, so both cards start face down and are turned
    // up only if a case below applies.
    first.showCardBack();
    second.showCardBack();

    const auto turnUp = [&first, &second](Card card1, Card card2) {
        first.setCard(card1);
        second.setCard(card2);
        first.showCard();
        second.showCard();
    };
    if (player.gameOverData)
        for (const GameOverData::Player& shown : player.gameOverData->playerList)
            if (shown.seatId == player.seatId)
                turnUp(shown.card1, shown.card2);
    // Comes last, so the user's own seat shows these cards even if the final data lists that seat
    // too or is absent.
    if (player.seatId == player.selfSeatId)
        turnUp(player.selfCard1, player.selfCard2);
}

} // namespace cardora
