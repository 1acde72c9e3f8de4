/*
 * Shows recorded hands as pages of a horizontal list, with two buttons to turn them and one to
 * open the actions of the hand on show. Each time the window comes onto the stage it reloads the
 * hands from the recorder and goes to the last one; while it is open, the recorder's signal adds
 * new hands. `showTurns` matches the buttons to the page and has to follow a change of page or of
 * the item count. The detail window takes this one's place on the screen for as long as it is up.
 */
#include "features/review/GameReviewPopUp.h"

#include "features/review/detail/GameReviewListInfoPopUp.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/record/GameReviewRecorder.h"
#include "features/review/table/GameReviewTableRender.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hints/PageHint.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{900, 580};
constexpr double BOTTOM_BAND = 32;

constexpr SlicedSkin DETAIL_UP{"new-message-delete-button-background-up", QRectF{10, 20, 4, 40}};
constexpr SlicedSkin DETAIL_DOWN{"new-message-delete-button-background-down", QRectF{10, 20, 4, 40}};
constexpr QPointF DETAIL_POSITION{2, 2};
constexpr double DETAIL_WIDTH = 150;

constexpr SlicedSkin TURN_UP{"game_review_next_btn_up", QRectF{2, 8, 4, 2}};
constexpr SlicedSkin TURN_DOWN{"game_review_next_btn_down", QRectF{2, 8, 4, 2}};
constexpr QSizeF TURN_SIZE{46, 186};
constexpr double EDGE = 2;
/// The list leaves room for the two buttons at its sides.
constexpr double LIST_INSET = 92;
constexpr Duration TURN_TIME = 1s;
/// A turn that leads nowhere is drawn faint.
constexpr double IDLE_TURN_ALPHA = 0.35;

// Sets both the response to taps and the look, so a faint button is also one that does nothing.
void showLive(Button& turn, bool isLive) {
    turn.setEnabled(isLive);
    turn.setAlpha(isLive ? 1 : IDLE_TURN_ALPHA);
}

} // namespace

GameReviewPopUp::GameReviewPopUp()
    : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT, BOTTOM_BAND) {
    _detail = make<GameReviewListInfoPopUp>();
    // These two handlers trade visibility with the detail window: this popup stays open but hidden
    // while the detail is on the stage, and returns on the same page.
    _detail->addedToStage.add({this, [this] { setVisible(false); }});
    _detail->removedFromStage.add({this, [this] { setVisible(true); }});
    GameReviewRecorder::handKept().add({this, &GameReviewPopUp::addKeptHand});
}

void GameReviewPopUp::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("ROOM.GAME_REVIEW_POP_UP_TITLE"), textStyles().smallLightTextFormat);
    addList();
    addButtons();
}

void GameReviewPopUp::addButtons() {
    const auto detail = add<DynamicHitAreaButton>(DETAIL_UP, DETAIL_DOWN);
    detail->setName("detail");
    detail->setLabel(Localization::getText("ROOM.GAME_REVIEW_POP_UP_CHECK_BTN"),
                     textStyles().smallLightTextFormat);
    detail->setSize(layoutScale(DETAIL_WIDTH), HEADER_HEIGHT - layoutScale(EDGE));
    detail->setPosition(layoutScale(DETAIL_POSITION));
    detail->triggered.add({this, &GameReviewPopUp::openDetail});

    const auto addTurn = [this](const char* name, const Callback<>& onTap) {
        const auto button = add<DynamicHitAreaButton>(TURN_UP, TURN_DOWN, TURN_DOWN);
        button->setName(name);
        button->setIcon("game_review_next_btn_icon");
        button->setSize(layoutScale(TURN_SIZE));
        button->setY(layoutCenter(0, POPUP_HEIGHT, button->height()));
        button->triggered.add(onTap);
        return button;
    };
    _previous = addTurn("previous", {this, &GameReviewPopUp::previous});
    _previous->setX(layoutScale(EDGE));
    _next = addTurn("next", {this, &GameReviewPopUp::next});
    // Mirrors the picture so that the arrow points the other way. The mirrored button reaches left
    // from its x, which is why x is set near the right edge without taking off the button's width.
    _next->setScaleX(-1);
    _next->setX(POPUP_WIDTH - layoutScale(EDGE));
}

void GameReviewPopUp::addList() {
    _list = add<List<Ref<const GameReviewData>>>(rowsOf<GameReviewTableRender>);
    _list->setLayout(
        {.flow = Flow::Horizontal, .horizontalAlign = Align::Center, .verticalAlign = Align::Center});
    _list->setScrollPolicy(ScrollPolicy::On, ScrollPolicy::Off);
    _list->setScrollBars(ScrollBars::Fixed);
    _list->setSnapToPages(true);
    // At scale 1 a popup 900 wide gives a list of 900 - 92 = 808, starting at 46.
    const QSizeF size(POPUP_WIDTH - layoutScale(LIST_INSET), POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT);
    _list->setSize(size);
    // An item as large as the list makes one hand fill one page, so the page index can serve as
    // the index into the items.
    _list->setItemSize(size);
    _list->setPosition(layoutCenter(0, POPUP_WIDTH, size.width()), HEADER_HEIGHT);
    // The buttons are brought up to date when a scroll ends, whether it came from a swipe or from
    // a button.
    _list->scrollCompleted.add({this, &GameReviewPopUp::showTurns});
    _hint = add<PageHint>();
}

void GameReviewPopUp::show() {
    if (!isOpen())
        open();
}

void GameReviewPopUp::hide() {
    removeFromParent();
}

// Each opening shows the newest hand, whatever page was shown before.
void GameReviewPopUp::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    validate();
    const auto& hands = GameReviewRecorder::gameReviewVct();
    // The old pages are dropped first, so that the hint for an empty record doesn't lie over them.
    _list->clear();
    showTurns();
    if (hands->empty())
        return _hint->sayOver(_list->bounds(),
                              Localization::getText("ROOM.GAME_REVIEW_POP_UP_NO_REVIEW_TIPS"));
    _hint->clear();
    _list->setItems(*hands);
    // The new items are laid out before the jump. With 5 hands the jump goes to index 4.
    _list->validate();
    _list->scrollToIndex(int(hands->size()) - 1);
    showTurns();
}

// A hand that ends while the review is open joins its pages, and the page on show stays.
void GameReviewPopUp::addKeptHand() {
    // A closed window needs no update, since the next opening reads all hands from the recorder.
    if (!isOpen())
        return;
    const auto& hands = *GameReviewRecorder::gameReviewVct();
    const bool wasEmpty = _list->itemCount() == 0;
    // A different first hand means that the oldest was dropped to make room. This must be read
    // before `setItems` replaces the old items, and `wasEmpty` comes first because `front()` needs
    // an item.
    const bool dropsOldest = !wasEmpty && _list->items().front() != hands.front();
    // When the oldest hand goes, the others move down by one: the hand on page 3 is now on page 2.
    // If page 0 itself was dropped this gives -1, which is raised to 0 below.
    const int page = wasEmpty ? int(hands.size()) - 1 : pageIndex() - (dropsOldest ? 1 : 0);
    _hint->clear();
    _list->setItems(hands);
    _list->validate();
    _list->scrollToPage(std::max(0, page));
    showTurns();
}

void GameReviewPopUp::showTurns() {
    const int page = pageIndex();
    showLive(*_previous, page > 0);
    // With 5 hands, page 4 is the last and 4 < 4 fails. With no hands the bound is -1, so there is
    // no next page either.
    showLive(*_next, page < _list->itemCount() - 1);
}

void GameReviewPopUp::onPassiveLeaveRoom() {
    // The detail goes first; its removal from the stage makes this popup visible again before the
    // base class deals with leaving.
    _detail->hide();
    DefaultPopUp::onPassiveLeaveRoom();
}

int GameReviewPopUp::pageIndex() const {
    return _list->pageIndex();
}

void GameReviewPopUp::previous() {
    // The limits are checked here too, because the buttons are refreshed when a turn ends and may
    // be behind the page during it.
    if (pageIndex() > 0)
        _list->scrollToPage(pageIndex() - 1, TURN_TIME);
}

void GameReviewPopUp::next() {
    if (pageIndex() < _list->itemCount() - 1)
        _list->scrollToPage(pageIndex() + 1, TURN_TIME);
}

void GameReviewPopUp::openDetail() {
    // The hand is taken from the list and not from the recorder, so that the index fits the pages
    // on show.
    const auto& hands = _list->items();
    const int page = pageIndex();
    if (!hands.empty() && page < int(hands.size()))
        _detail->show(*hands[page]);
    else
        Utils::showTopTipById("ROOM.GAME_REVIEW_POP_UP_NO_REVIEW_TIPS");
}

} // namespace cardora
