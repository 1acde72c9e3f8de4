/*
 * Shows the tournaments as a scrolling grid and turns scrolling and taps into events for the rest
 * of the program. setData() fills the list and, for an animated entrance, blocks touches until the
 * awaited fades have ended; the spinner blocks them too. The list's touchable flag is thus shared
 * state: the fade code reads it to decide whether a new row fades. Scrolling drives the strip and
 * is passed on as an event, and the listener for the details popup lives only between arrival on
 * the stage and departure.
 */
#include "features/tournaments/mtt/list/MTTListContainer.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentRun.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/RoomInfo.h"
#include "features/tournaments/detail/TournamentDetailsPopUp.h"
#include "features/tournaments/mtt/list/DayNightStrip.h"
#include "features/tournaments/mtt/tile/MTTListRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/TaskExecutor.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/effects/Juhua.h"
#include "ui/hub/KeptPopUp.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

using Status = TournamentVO::Status;

constexpr double TILE_WIDTH = 360;
constexpr double HORIZONTAL_GAP = 38;
// With the strip's TILE_TOP of 16 and TILE_HEIGHT of 186 this makes its ROW_HEIGHT of 232, so the
// strip's marks stay level with the rows; change them together.
constexpr double VERTICAL_GAP = 30;
constexpr int FADES_AWAITED_AT_MOST = 9;
constexpr auto FADE_TIME = 0.4s;

/// Three tiles to a row, whatever room the screen leaves beside them.
[[nodiscard]] double listWidth() {
    const double rest = stageWidth() - layoutScale(MTTListContainer::LEFT_DISTANCE);
    // Three tiles with a gap counted for each, 3 * (360 + 38) = 1194 design units, or less if the
    // screen has less room.
    return std::min(rest, layoutScale(DayNightStrip::TILES_PER_ROW * (TILE_WIDTH + HORIZONTAL_GAP)));
}

[[nodiscard]] TournamentRun runOf(const TournamentVO& tournament) {
    return {tournament.mid, tournament.time};
}

} // namespace

MTTListContainer::MTTListContainer(double endRoom) : _endRoom(endRoom) {
    addedToStage.add({this, &MTTListContainer::onArrival});
    removedFromStage.add({this, &MTTListContainer::onDeparture});
}

void MTTListContainer::initialize() {
    // On a screen wider than three tiles need, they stand in the middle of the room beside the strip.
    const double left = layoutScale(LEFT_DISTANCE);
    const QRectF area(left + (stageWidth() - left - listWidth()) / 2, layoutScale(TOP_DISTANCE), listWidth(),
                      stageHeight() - layoutScale(TOP_DISTANCE));
    _list = add<List<Ref<TournamentVO>>>([this] {
        auto tile = make<MTTListRender>();
        tile->triggered.add({this, &MTTListContainer::onTapped});
        return tile;
    });
    _list->setLayout({.flow = Flow::TiledRows,
                      .gap = layoutScale(HORIZONTAL_GAP),
                      .lineGap = layoutScale(VERTICAL_GAP),
                      .padding = {0, 0, 0, _endRoom},
                      .horizontalAlign = Align::Center});
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    _list->setScrollBars(ScrollBars::None);
    _list->setPosition(area.topLeft());
    _list->setSize(area.size());
    _list->rowAdded.add({this, &MTTListContainer::onRowAdded});
    _list->scrolled.add({this, &MTTListContainer::onScrolled});

    _strip = add<DayNightStrip>(area.height());
    _strip->setPosition(0, area.top());

    _notFound =
        add<Label>(Localization::getText("HALL.CAN_NOT_FIND_MATCH"), textStyles().middleLightTextFormat);
    _notFound->setTouchable(false);
    _notFound->centerAt({stageWidth() / 2, area.center().y()});
    _notFound->setVisible(false);
}

// validate() comes first because the list and the strip are made in initialize().
void MTTListContainer::setData(const RecordList<TournamentVO>& list, bool playAni) {
    validate();
    _fadesEnded = 0;
    const bool fades = playAni && !list.empty();
    // The number of fades that must end before touches return: 5 for a list of 5, but 9 for a list
    // of 20.
    _fadesAwaited = fades ? std::min<int>(std::ssize(list), FADES_AWAITED_AT_MOST) : 0;
    // Set before the items, since onRowAdded() takes an untouchable list as the sign to fade its
    // rows.
    _list->setTouchable(!fades);
    _list->clear();
    _list->setItems(list);
    // The bar comes up with the tiles, not after them.
    dispatchEventWith(LIST_SCROLL_TO_TOP);
    // The strip is rebuilt in a later call, after this method has returned, so the lambda keeps
    // its own copy of the list.
    taskExecutor().callLater({this, [this, list] { _strip->rebuild(list); }}, 1);
}

void MTTListContainer::addLoading() {
    validate();
    if (isLoading())
        return;
    // The spinner is made on first use and kept; having a parent is what counts as loading.
    if (!_spinner)
        _spinner = make<Juhua>();
    addChild(_spinner);
    _spinner->centerAt(_list->bounds().center());
    _list->setTouchable(false);
}

void MTTListContainer::removeLoading() {
    validate();
    if (_spinner)
        _spinner->removeFromParent();
    _list->setTouchable(true);
}

bool MTTListContainer::isLoading() const {
    return _spinner && _spinner->parent();
}

void MTTListContainer::addTip() {
    validate();
    _notFound->setVisible(true);
}

void MTTListContainer::removeTip() {
    validate();
    _notFound->setVisible(false);
}

// Only the rows of an entrance fade, all together, so that the hall is whole as soon as its fade is over; a
// list that takes touches shows them at once.
void MTTListContainer::onRowAdded(ItemRendererBase* row) {
    // A row may still carry an earlier fade, so that is stopped and full alpha restored before
    // anything else. The new fade runs from 0 up to the alpha the row has now, which therefore
    // must be 1.
    killTweensOf(row);
    row->setAlpha(1);
    if (_list->isTouchable())
        return;
    tween(row, FADE_TIME).alpha(0).from().then({this, &MTTListContainer::onFadeEnded});
}

void MTTListContainer::onFadeEnded() {
    // The equality lets only the last awaited fade open the list; fades beyond that count change
    // nothing.
    if (++_fadesEnded == _fadesAwaited)
        becomeReady();
}

void MTTListContainer::becomeReady() {
    // If the spinner is still up, touches stay blocked and removeLoading() gives them back.
    if (!isLoading())
        _list->setTouchable(true);
}

void MTTListContainer::onScrolled() {
    const double offsetY = _list->verticalScrollPosition();
    _strip->scrollTo(offsetY);
    dispatchEventWith(LIST_SCROLL_START, offsetY);
}

void MTTListContainer::onTapped(const Ref<TournamentVO>& tournament) {
    switch (tournament->status) {
    case Status::SIGN_UP: return context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_APPLY, tournament);
    case Status::SIGNED_UP: return Utils::showTopTipById("MTTHALL.MTTHALL_CANNOT_ENTER_NOW");
    case Status::FINISHED:
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_TOURNAMENT_RESULT, runOf(*tournament));
        // Comes back to showDetail() through the listener that onArrival() registers, with the
        // constant as the popup type.
        return context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_DETAIL,
                                           TournamentDetailsPopUp::RESULT);
    case Status::RUNNING:
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_WATCH_TOURNAMENT, runOf(*tournament));
        context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_DETAIL, TournamentDetailsPopUp::DETAIL);
        return model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, tournament);
    case Status::ENTRY_OPEN:
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_ENTER_ROOM,
                                    {.tid = 0, .ip = tournament->ip, .port = tournament->port});
        return model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, tournament);
    }
}

void MTTListContainer::showDetail(int popUpType) {
    const auto details = keptPopUp<TournamentDetailsPopUp>();
    // The popup is a kept one, so its type is set anew before every opening.
    details->setPopUpType(popUpType);
    details->open();
}

void MTTListContainer::onArrival() {
    // Bound to _whileShown, which onDeparture() empties, so coming back to the stage doesn't leave
    // two listeners that both open the popup.
    context().addEventListener(UIEventNames::SHOW_TOURNAMENT_DETAIL,
                               {&_whileShown, [this](int type) { showDetail(type); }});
}

void MTTListContainer::onDeparture() {
    _whileShown.dropCallbacks();
    killTweensOf(_list.get());
    // The tiles go with the departure, and the list stays empty until the next setData().
    _list->clear();
}

} // namespace cardora
