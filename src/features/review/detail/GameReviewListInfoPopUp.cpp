/*
 * Lays out a popup table of one hand: a header band, a scrolling list of players and a band for
 * the board, over fixed backgrounds. initialize builds the parts once; show fills them and can be
 * called again while the popup is open. It hands the list its rows at once, but stores the board
 * cards and leaves their placing to draw. Headers, backgrounds and board take their column width
 * from one function, which keeps them aligned.
 */
#include "features/review/detail/GameReviewListInfoPopUp.h"

#include "features/review/detail/GameReviewPlayerListItemRender.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/table/SmallPokerCard.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"
#include "util/TextFormatManager.h"

#include <cmath>

namespace cardora {

namespace {

constexpr double HEADER = 50;
constexpr double BOARD_BAND = 80;
// 580 - 50 - 80 leaves 450 for the list, so the board band starts at 500.
constexpr double ROWS_HEIGHT = GameReviewListInfoPopUp::SIZE.height() - HEADER - BOARD_BAND;
constexpr int COLUMNS = GameReviewPlayerListItemRender::COLUMNS;

constexpr SlicedSkin BACK{"game_review_list_page_background_back", QRectF{8, 8, 2, 2}};
constexpr SlicedSkin BODY{"game_review_list_page_background_up", QRectF{3, 3, 1, 1}};
constexpr SlicedSkin DARK_BODY{"game_review_list_page_background_up_dark", QRectF{3, 3, 1, 1}};
constexpr SlicedSkin DARK_CELL{"game_review_list_page_background_top_dark", QRectF{3, 3, 1, 1}};
constexpr QRectF BODY_AREA{2, HEADER, 896, ROWS_HEIGHT};
// From top to bottom the dark header cells run from 2 to 50, the bodies from 52 to 499 and the
// board cells from 500 to 578, inside the popup's 580.
constexpr double DARK_BODY_TOP = 52;
constexpr double DARK_BODY_HEIGHT = 447;
constexpr double DARK_HEADER_TOP = 2;
constexpr double DARK_HEADER_HEIGHT = 48;
constexpr double DARK_BOARD_HEIGHT = 78;
// Ends the last cell at 898, level with the right edge of BODY_AREA, rather than at 900.
constexpr double LAST_CELL_SHORTENING = 2;

constexpr double FLOP_SPACING = 28;
constexpr int FLOP_COLUMN = 3;

double columnWidth() {
    // Rounded down to whole pixels, as the row renderer does with its own width; another rounding
    // in one of the two would shift the headers against the rows.
    return std::floor(layoutScale(GameReviewListInfoPopUp::SIZE.width()) / COLUMNS);
}

/// Only the board's label has a smaller Arabic form; the column headers keep theirs.
const TextFormat& boardLabelStyle() {
    return Localization::isArabic() ? textStyles().gameReviewListTopLableFmt_ar
                                    : textStyles().gameReviewListTopLableFmt;
}

void centreIn(DisplayObject& object, double left, double top, double width, double height) {
    object.setPosition(layoutCenter(left, width, object.width()), layoutCenter(top, height, object.height()));
}

} // namespace

GameReviewListInfoPopUp::GameReviewListInfoPopUp() = default;

void GameReviewListInfoPopUp::initialize() {
    setSize(layoutScale(SIZE));
    addBackgrounds();
    _list = add<List<GameReviewPlayerListData>>(rowsOf<GameReviewPlayerListItemRender>);
    // Rows grow with the number of actions, so the list must not assume one height.
    _list->setVariableItemSize(true);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fixed);
    _list->setSize(layoutScale(QSizeF(SIZE.width(), ROWS_HEIGHT)));
    _list->setY(layoutScale(HEADER));
    addHeaders();
    addBoard();

    addCloseButton(*this, {width(), 0}, {this, &GameReviewListInfoPopUp::hide});
}

void GameReviewListInfoPopUp::addBackgrounds() {
    BACK.addTo(*this, QRectF({0, 0}, size()));
    BODY.addTo(*this, layoutScale(BODY_AREA));
    const double column = columnWidth();
    for (const int index : {1, 3, 5}) {
        const double left = column * index;
        const double cellWidth = index == COLUMNS - 1 ? column - layoutScale(LAST_CELL_SHORTENING) : column;
        DARK_BODY.addTo(*this, {left, layoutScale(DARK_BODY_TOP), column, layoutScale(DARK_BODY_HEIGHT)});
        DARK_CELL.addTo(*this,
                        {left, layoutScale(DARK_HEADER_TOP), cellWidth, layoutScale(DARK_HEADER_HEIGHT)});
        DARK_CELL.addTo(*this,
                        {left, layoutScale(HEADER + ROWS_HEIGHT), cellWidth, layoutScale(DARK_BOARD_HEIGHT)});
    }
}

void GameReviewListInfoPopUp::addHeaders() {
    const double column = columnWidth();
    for (int index = 0; index < COLUMNS; ++index) {
        const auto header =
            add<Label>(Localization::getText(QString("ROOM.GAME_REVIEW_LIST_TOP_LABEL%1").arg(index + 1)),
                       textStyles().gameReviewListTopLableFmt);
        header->setTouchable(false);
        centreIn(*header, column * index, 0, column, layoutScale(HEADER));
    }
    const auto boardLabel =
        add<Label>(Localization::getText("ROOM.GAME_REVIEW_POP_UP_PUBLIC_CARD_TEXT"), boardLabelStyle());
    boardLabel->setTouchable(false);
    centreIn(*boardLabel, 0, layoutScale(HEADER + ROWS_HEIGHT), column, layoutScale(BOARD_BAND));
}

void GameReviewListInfoPopUp::addBoard() {
    for (auto& card : _boardCards) {
        card = add<SmallPokerCard>();
        card->setVisible(false);
    }
}

void GameReviewListInfoPopUp::show(const GameReviewData& hand) {
    if (!isOpen())
        popUpManager().addPopUp(refTo(this));
    // _list is created in initialize, so pending set-up has to be done before the rows are handed
    // over.
    validate();
    // The hand is const and the renderer works from its own row alone, so the hand-wide values are
    // written into copies.
    std::vector<GameReviewPlayerListData> rows = hand.playerList;
    for (GameReviewPlayerListData& row : rows) {
        row.beforeFlopOperation = hand.beforeFlopOperation;
        row.flopCardOperation = hand.flopCardOperation;
        row.turnCardOperation = hand.turnCardOperation;
        row.riverCardOperation = hand.riverCardOperation;
        row.gameOverData = hand.gameOverData;
        row.selfSeatId = hand.selfSeatId;
        row.selfCard1 = hand.selfHandCard1;
        row.selfCard2 = hand.selfHandCard2;
    }
    _list->setItems(std::move(rows));
    // Copied because layOutBoard runs later, from draw, and must not depend on the caller's hand.
    _publicCardArr = hand.publicCardArr;
    invalidate(Invalid::Data);
    // The list may still be scrolled down from the hand shown before.
    _list->scrollToIndex(0);
}

void GameReviewListInfoPopUp::hide() {
    removeFromParent();
}

void GameReviewListInfoPopUp::draw() {
    PopUp::draw();
    if (isInvalid(Invalid::Data))
        layOutBoard();
}

void GameReviewListInfoPopUp::layOutBoard() {
    const double column = columnWidth();
    const double bandTop = layoutScale(HEADER + ROWS_HEIGHT);
    for (std::size_t i = 0; i < _boardCards.size(); ++i) {
        SmallPokerCard& card = *_boardCards[i];
        // A hand that ended early has empty places; hiding them also removes a card left from the
        // hand shown before.
        if (_publicCardArr[i] == NO_CARD) {
            card.setVisible(false);
            continue;
        }
        card.setCard(_publicCardArr[i]);
        card.showCard();
        const QSizeF size = card.bounds().size();
        const double y = layoutCenter(bandTop, layoutScale(BOARD_BAND), size.height());
        if (i < 3) {
            // The three flop cards share column 3, centred as a block. With a column of 150 and
            // cards 40 wide, the margin is (150 - 40 - 56) / 2 = 27, so they start at 477, 505 and
            // 533.
            const double flopLeft =
                column * FLOP_COLUMN + (column - size.width() - layoutScale(2 * FLOP_SPACING)) / 2;
            card.setPosition(flopLeft + layoutScale(FLOP_SPACING) * double(i), y);
        } else {
            // Card 3 goes to column 4 and card 4 to column 5, where the rows list the turn and
            // river actions.
            card.setPosition(layoutCenter(column * double(i + 1), column, size.width()), y);
        }
    }
}

} // namespace cardora
