/*
 * Builds the whole picture in its constructor, row by row from the top. A running `cursor` holds
 * the top of the current row and moves down by that row's height and a gap once the row is placed.
 * The board's rectangle fixes the arrows and the hole cards, and the hole cards fix the players,
 * so the steps depend on their order. Nothing is laid out again later: another width or other
 * captions need a new object.
 */
#include "features/settings/help/ShowdownIllustration.h"

#include "domain/Card.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "platform/core/Xml.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <algorithm>
#include <span>

namespace cardora {

namespace {

// Used for the cards' drawn size and for the widths reckoned from it, so both change together. The
// distances below are design pixels and pass through layoutScale, while PokerCard's own sizes are
// used as they are.
constexpr double CARD_SCALE = 0.5;
constexpr double TITLE_LEFT = 16;
constexpr double TEXT_INSET = 32;
constexpr double TITLE_GAP = 2;
constexpr double ROW_GAP = 4;
constexpr double BOARD_SHIFT = 16;
constexpr double ARROW_INSET = 4;
constexpr double PLAYER_GAP = 32;
constexpr double MIDDLE_GAP = 4;
constexpr double BEST_A_GAP = 8;
constexpr double BEST_B_GAP = 4;
constexpr double LOSER_SHIFT = 42;
constexpr double WINNER_SHIFT = 8;
constexpr double BEST_CAPTION_GAP = 8;

// The sets must agree, since nothing here works out a hand. BEST_A is 782 from HOLE_A with 270,
// 1038, 518 and 1029 from the board; BEST_B is 516 and 258 from HOLE_B with 518, 1029 and 771 from
// the board. A card changed in one place has to change in the other too.
constexpr Card BOARD[] = {771, 518, 270, 1029, 1038};
constexpr Card HOLE_A[] = {782, 1028};
constexpr Card HOLE_B[] = {516, 258};
constexpr Card BEST_A[] = {782, 270, 1038, 518, 1029};
constexpr Card BEST_B[] = {518, 1029, 516, 771, 258};
constexpr double BOARD_STEP = 48;
constexpr double HOLE_STEP = 36;
constexpr double BEST_STEP = 40;

/// A backslash and "n" or "r" in a caption is a line break.
QString captionOf(const Xml& captions, const char* name) {
    // The text holds the two characters, not a real break, so they are replaced here. A backslash
    // "r" followed by a backslash "n" gives two breaks, hence an empty line.
    QString text = captions.child(name).text();
    return text.replace("\\n", "\n").replace("\\r", "\n");
}

/// A row of half-size cards, each `step` design pixels right of the one before. Returns its bounds.
QRectF addCards(Sprite& parent, std::span<const Card> cards, double step, QPointF corner) {
    const auto row = parent.add<Sprite>();
    row->setTouchable(false);
    row->setPosition(corner);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const auto card = row->add<PokerCard>(cards[index]);
        card->setScale(CARD_SCALE);
        card->setX(layoutScale(double(index) * step));
    }
    // The last card shows in full after size() - 1 steps: five cards 48 apart take 4 * 48 = 192
    // design pixels plus one half-size card. The row must hold at least one card, because size() -
    // 1 is unsigned and would wrap round for none.
    const double width = layoutScale(double(cards.size() - 1) * step) + PokerCard::CARD_WIDTH * CARD_SCALE;
    return {corner, QSizeF(width, PokerCard::CARD_HEIGHT * CARD_SCALE)};
}

} // namespace

ShowdownIllustration::ShowdownIllustration(const QString& title, const Xml& captions, double width) {
    setTouchable(false);
    const auto& question = textStyles().helpPopUpQuedtionLableFmt;
    const auto& body = textStyles().helpPopUpAnswerLabelFmt;
    const auto caption = [&](const char* name,
                             const TextFormat& format = textStyles().helpPopUpAnswerLabelFmt) {
        return add<Label>(captionOf(captions, name), format);
    };
    // Both arrows keep the same distance inside the board's edges. Steps 3 and 5 pass the same
    // board, so the two pairs stand in the same columns.
    const auto arrows = [&](const QRectF& board, double top) {
        const auto left = add<Image>("help_arrow");
        const auto right = add<Image>("help_arrow");
        left->setPosition(board.left() + layoutScale(ARROW_INSET), top);
        right->setPosition(board.right() - layoutScale(ARROW_INSET) - right->width(), top);
        return std::pair{left, right};
    };

    // 1. The title.
    double cursor = 0;
    const auto heading = add<Label>(title, question);
    // Wrapped before its height is read, since a second line pushes the rest down. The inset of 32
    // is twice the left margin of 16, which leaves an equal margin on the right.
    heading->wrapAt(width - layoutScale(TEXT_INSET));
    heading->setPosition(layoutScale(TITLE_LEFT), cursor);
    cursor += heading->height() + layoutScale(TITLE_GAP);

    // 2. The board, a little right of the middle, with its caption before it.
    const double boardWidth = layoutScale(4 * BOARD_STEP) + PokerCard::CARD_WIDTH * CARD_SCALE;
    // The width is needed before the row exists, so it repeats the sum in addCards for five cards;
    // another number of cards means another factor than 4. The floor keeps the centring on a whole
    // pixel: 301 left over gives 150.
    const double boardLeft = layoutScale(BOARD_SHIFT) + std::floor((width - boardWidth) / 2);
    const QRectF board = addCards(*this, BOARD, BOARD_STEP, {boardLeft, cursor});
    const auto boardCaption = caption("pub-poker", body);
    boardCaption->setPosition(board.left() - boardCaption->width(),
                              board.center().y() - boardCaption->height() / 2);
    cursor += board.height() + layoutScale(ROW_GAP);

    // 3. Arrows from the board to the hands, each with its plus.
    const auto [upperLeft, upperRight] = arrows(board, cursor);
    const auto plusLeft = caption("plus");
    plusLeft->setPosition(upperLeft->bounds().right(), cursor);
    const auto plusRight = caption("plus");
    plusRight->setPosition(upperRight->x() - plusRight->width(), cursor);
    cursor += upperLeft->height() + layoutScale(ROW_GAP);

    // 4. The hole cards, with their players beside them.
    const QRectF holeA = addCards(*this, HOLE_A, HOLE_STEP, {board.left(), cursor});
    // Both hands have two cards, so A's width serves to line up the right end of B's hand with the
    // board's.
    const double holeWidth = holeA.width();
    const QRectF holeB = addCards(*this, HOLE_B, HOLE_STEP, {board.right() - holeWidth, cursor});
    const auto playerA = add<Image>("help_player_a");
    playerA->setPosition(holeA.left() - layoutScale(PLAYER_GAP) - playerA->width(),
                         holeA.center().y() - playerA->height() / 2);
    const auto playerB = add<Image>("help_player_b");
    playerB->setPosition(holeB.right() + layoutScale(PLAYER_GAP), holeA.center().y() - playerB->height() / 2);
    const auto nameA = caption("a-poker", question);
    nameA->setPosition(playerA->bounds().center().x() - nameA->width() / 2, playerA->bounds().bottom());
    const auto nameB = caption("b-poker", question);
    nameB->setPosition(playerB->bounds().center().x() - nameB->width() / 2, playerB->bounds().bottom());
    cursor += holeA.height() + layoutScale(ROW_GAP);

    // 5. Arrows from the hands to the best fives; a long name moves its player out of their way.
    const auto [lowerLeft, lowerRight] = arrows(board, cursor);
    if (const double overlap = nameA->bounds().right() + layoutScale(ARROW_INSET) - lowerLeft->x();
        overlap > 0) {
        const double shift = nameA->bounds().right() - lowerLeft->x();
        playerA->setX(playerA->x() - shift);
        nameA->setX(nameA->x() - shift);
    }
    // B's name is held clear of the hole cards. If it starts at 590 and the cards end at 600,
    // picture and name both move right by 10, so the name stays centred under the picture.
    if (const double overlap = holeB.right() - nameB->x(); overlap > 0) {
        playerB->setX(playerB->x() + overlap);
        nameB->setX(nameB->x() + overlap);
    }
    cursor += lowerLeft->height() + layoutScale(ROW_GAP);

    // 6. The best fives either side of the middle, the loser's and the winner's marks outside them.
    const double middle = std::floor(width / 2);
    // Five cards again, so this equals the width addCards returns. A's row can thus end 4 design
    // pixels left of the middle, and B's starts 4 right of it.
    const double bestWidth = layoutScale(4 * BEST_STEP) + PokerCard::CARD_WIDTH * CARD_SCALE;
    const QRectF bestA =
        addCards(*this, BEST_A, BEST_STEP, {middle - layoutScale(MIDDLE_GAP) - bestWidth, cursor});
    const QRectF bestB = addCards(*this, BEST_B, BEST_STEP, {middle + layoutScale(MIDDLE_GAP), cursor});
    const auto secondA = add<Image>("help_player_a");
    secondA->setPosition(bestA.left() - layoutScale(BEST_A_GAP) - secondA->width(),
                         bestA.center().y() - secondA->height() / 2);
    const auto secondB = add<Image>("help_player_b");
    secondB->setPosition(bestB.right() + layoutScale(BEST_B_GAP), bestA.center().y() - secondB->height() / 2);
    const auto loser = add<Image>("help_loser");
    loser->setPosition(secondA->x() - layoutScale(LOSER_SHIFT),
                       secondA->bounds().center().y() - loser->height() / 2);
    const auto winner = add<Image>("help_winner");
    winner->setPosition(secondB->bounds().right() - layoutScale(WINNER_SHIFT),
                        secondB->bounds().center().y() - winner->height() / 2);
    // Both marks keep inside the page, which the best fives of our cards would have them cross by a few
    // pixels.
    loser->setX(std::max(loser->x(), 0.0));
    winner->setX(std::min(winner->x(), width - winner->width()));
    // The captions come after the marks have been moved inside the page, since they are centred on
    // the final positions.
    const auto winnerCaption = caption("winner", question);
    winnerCaption->setPosition(winner->bounds().center() -
                               QPointF(winnerCaption->width(), winnerCaption->height()) / 2);
    const auto loserCaption = caption("loser", question);
    loserCaption->setPosition(loser->bounds().center().x() - loserCaption->width() / 2, winnerCaption->y());
    cursor += bestA.height() + layoutScale(ROW_GAP);

    // 7. What each best five is, with whose it is.
    const auto handA = caption("poker-1");
    handA->wrapAt(bestWidth);
    handA->setAlign(TextAlign::Center);
    handA->setPosition(bestA.left(), cursor);
    const auto handB = caption("poker-2");
    handB->wrapAt(bestWidth);
    handB->setAlign(TextAlign::Center);
    handB->setPosition(bestB.left(), cursor);
    const auto ownerA = caption("a-best-poker", question);
    ownerA->setPosition(handA->x() - layoutScale(BEST_CAPTION_GAP) - ownerA->width(), cursor);
    const auto ownerB = caption("b-best-poker", question);
    ownerB->setPosition(handB->bounds().right() + layoutScale(BEST_CAPTION_GAP), cursor);
    cursor += ownerA->height() + layoutScale(BEST_CAPTION_GAP);
    // The description may wrap over more lines than the owner's name has. A name of 24 and a gap
    // of 8 move the cursor by 32, but a description of 60 from the same top ends lower and sets
    // the height.
    _height = std::max(cursor, handA->bounds().bottom());
}

} // namespace cardora
