/*
 * Plays a poker table through the client's own controls, from the lobby to the end of a hand.
 * Model data and events keep two flags, whether it is the player's turn and whether the hand is
 * over, and the waits and moves read them. Making a move spends the turn flag, so the next move
 * waits for fresh news. The helpers that empty seats bypass the client and change chips on the
 * server's table directly.
 */
#include "tests/support/TableJourney.h"

#include "devserver/room/Croupier.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OperationTurnToData.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/controls/TwoLinesLabelButton.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/Slider.h"
#include "protocol/CommonFunction.h"
#include "ui/popups/Dialog.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace cardora {

namespace {

/// A whole round of nine players who all take their time.
constexpr Duration HAND_PATIENCE = 300s;
constexpr Duration SLIDE_IN = 1s;
// Each step halves the span, so 40 steps take a travel of 400 pixels far below one pixel.
constexpr int SEARCH_STEPS = 40;

/// Drags the thumb to the lowest place that gives at least these chips.
void slideTo(StageTest& test, const RaiseSlider& panel, qint64 chips) {
    // The top of the travel gives the most chips and the bottom the fewest. The press lands on the
    // thumb, so the moves that follow drag it.
    const QRectF travel = panel.slider().stageBounds();
    test.press(panel.slider().localToGlobal(panel.slider().thumbCenter()));
    double enough = travel.top();
    double tooLittle = travel.bottom();
    // Bisection between a place that gives enough and one that gives too little. With a travel
    // from 100 to 300 the first try is 200; if that is enough, the next is 250, otherwise 150. An
    // exact match ends the search early.
    for (int step = 0; step < SEARCH_STEPS && panel.raiseChips() != chips; ++step) {
        const double y = (enough + tooLittle) / 2;
        test.moveTo({travel.center().x(), y});
        (panel.raiseChips() >= chips ? enough : tooLittle) = y;
    }
    // The last try may have fallen short, so the thumb returns to the lowest place known to
    // suffice.
    if (panel.raiseChips() < chips)
        test.moveTo({travel.center().x(), enough});
    test.release();
}

} // namespace

// Climbs from the control to the nearest button around it and runs frames until that button takes
// touches again. A control inside neither kind of button is not waited for.
void TableJourney::waitForTheTapGuard(const Query& control) {
    const auto waitUntilPast = [this](Duration refusedBefore) {
        // The guard may have passed already: refused until 5.0 s with the clock at 5.3 s gives
        // zero, not a negative time, and no frame runs.
        advance(std::max(Duration{}, refusedBefore - Clock::now()));
    };
    for (const DisplayObject* shown = find(control).get(); shown; shown = shown->parent()) {
        if (const auto* button = dynamic_cast<const Button*>(shown))
            return waitUntilPast(button->refusesTouchesBefore());
        if (const auto* wide = dynamic_cast<const TwoLinesLabelButton*>(shown))
            return waitUntilPast(wide->refusesTouchesBefore());
    }
}

void TableJourney::tapControl(const Ref<OperationButton>& button) {
    waitForTheTapGuard(exactly(button));
    // A pop-up over the bar takes the tap, and the player's turn would run out unseen.
    const DisplayObject* reached = stage().hitTest(centerOf(exactly(button)));
    // The hit may be a part inside the button, such as its label, so containment is tested and not
    // equality.
    if (!button->contains(reached))
        throw std::runtime_error("the action bar is covered by " +
                                 std::string(reached ? typeid(*reached).name() : "nothing"));
    tap(exactly(button));
}

TableJourney::TableJourney(devserver::Settings settings) : Journey(std::move(settings)) {
    // Watching starts before any login, so the first snapshot of a table is not missed.
    followHands();
}

// Does nothing when a user is already logged in, so a journey can enter several tables in a row.
void TableJourney::enterLobby() {
    if (userData())
        return;
    logIn();
}

void TableJourney::followHands() {
    using namespace ModelKeys;
    // An emptied key, as at the end of a login, is no news of the table.
    const auto onSnapshot = [this](const Ref<LoginSuccData>& snapshot) {
        if (!snapshot)
            return;
        // Joining in the middle of a hand may find the player already to act, with no separate
        // turn notice to wait for. The snapshot therefore sets the turn flag too.
        const auto isToAct = [&](const auto& player) {
            return player->isSelf() && player->seatId == snapshot->betInSeatId;
        };
        _isOwnTurn = std::ranges::any_of(snapshot->playerList, isToAct);
        _isHandOver = false;
    };
    const auto onTurn = [this](const Ref<OperationTurnToData>& turn) {
        if (turn)
            _isOwnTurn = turn->seatId == SeatManager::selfSeatId();
    };
    model().watchData(ROOM_LOGIN_SUCC_DATA, {this, onSnapshot}, false);
    model().watchData(ROOM_OPERATION_TURN_TO, {this, onTurn}, false);
    // Any result clears the flag, whoever acted; the next turn notice for the player's own seat
    // sets it again.
    context().addEventListener(CommandEventNames::ROOM_OPERATION_RESULT,
                               {this, [this] { _isOwnTurn = false; }});
    const auto onStart = [this](const Ref<GameStartData>& start) {
        if (start)
            _isHandOver = false;
    };
    const auto onOver = [this](const Ref<GameOverData>& over) {
        if (over)
            _isHandOver = true;
    };
    model().watchData(ROOM_GAME_START_DATA, {this, onStart}, false);
    model().watchData(ROOM_GAME_OVER_DATA, {this, onOver}, false);
}

void TableJourney::enter(const Staging& staging, bool playNow) {
    // The table is staged before the login, so it is in place when the client first looks for one.
    stageTable(staging);
    enterLobby();
    if (playNow) {
        CommonFunction::playNow();
    } else {
        // Written before the room login is prepared, so that a watcher is not seated
        // automatically.
        cookieService().writeBoolean(CookieKeys::AUTO_SIT_DOWN, false);
        CommonFunction::gotoScreen(ScreenNames::GAME_ROOM);
        context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM, {.playNow = false});
    }
    waitForTable();
}

devserver::Table& TableJourney::sitAt(const Staging& staging) {
    enter(staging, true);
    waitUntil(&SeatManager::selfInSeat, "the player's seat");
    return table();
}

devserver::Table& TableJourney::watch(const Staging& staging) {
    enter(staging, false);
    return table();
}

void TableJourney::waitForTable() {
    waitUntil([] { return model().getData(ModelKeys::USER_LOGINED_ROOM); }, "the table");
    // The login data arrives before the room has finished sliding in, and taps aim at where things
    // are at that moment.
    advance(SLIDE_IN);
}

void TableJourney::loseTheTableLinkAndRetry() {
    server.drop(devserver::Link::Room);
    // Waits longer than the default 30 s.
    waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), 60s);
    advance(500ms);
    tap(textOf("ROOM.ROOM_LOSE_NETWORK_RETRY"));
}

void TableJourney::enterSitAndGo() {
    tap(picture("main_sng_btn_icon"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);
    advance(2s);
    tap(ofType<IntermediateItem>());
    waitFor(textOf("HALL.KNOCKOUT_RULE_TIP"));
    tap(textOf("HALL.APPLY_MATCH"));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
}

void TableJourney::playTheSitAndGoAgain() {
    const Query again = textOf("ROOM.KNOCKOUT_RESULT_PALY_AGAIN");
    const auto logins = [this] {
        return server.journal().count(devserver::Link::Room, devserver::RoomRequest::LOGIN);
    };
    // Counted before the tap, so that the old login is not taken for the new one: with 1 before,
    // the wait ends at 2.
    const int loginsBefore = logins();
    waitFor(again, 60s);
    // A player who sat out his turns is first brought back by the touch.
    for (int taps = 0; taps < 2 && sees(again); ++taps) {
        tap(again);
        advance(0.5s);
    }
    waitUntil([&] { return logins() > loginsBefore; }, "the next sit-and-go's login");
    waitForTable();
}

GameRoomScreen& TableJourney::screen() const {
    return *refCast<GameRoomScreen>(FrameworkGlobal::screenNavigator()->screen(ScreenNames::GAME_ROOM));
}

void TableJourney::waitForOwnTurn() {
    waitUntil([this] { return _isOwnTurn; }, "the player's turn", HAND_PATIENCE);
}

void TableJourney::act(Move move) {
    waitForOwnTurn();
    // Cleared before the tap, because the result arrives only later. Until then a second move
    // would take this same turn for a new one.
    _isOwnTurn = false;
    const BarControls& bar = OperationManager::controls();
    const bool canCheck = bar.checkButton->isVisible();
    // A raise that is not possible becomes a check, or else a call. A call becomes a check when
    // checking is free. A fold stays a fold even then, and a move that is none of these folds when
    // there is no check.
    if (move.kind == Move::Kind::RaiseTo && bar.raiseButton->isEnabled())
        raiseBy(move.amount - OperationManager::myBetInChips());
    else if (move.kind != Move::Kind::Fold && canCheck)
        tapControl(bar.checkButton);
    else if (move.kind == Move::Kind::Call || move.kind == Move::Kind::RaiseTo)
        tapControl(bar.callButton);
    else
        tapControl(bar.foldButton);
}

void TableJourney::raiseBy(qint64 chips) {
    const BarControls& bar = OperationManager::controls();
    tapControl(bar.raiseButton);
    if (!bar.raiseSlider->isVisible())
        return;
    // With limits of 200 and 1000, a wish for 50 becomes 200 and one for 5000 becomes 1000, so the
    // search has a reachable goal.
    slideTo(*this, *bar.raiseSlider,
            std::clamp(chips, bar.raiseSlider->minRaiseChips(), bar.raiseSlider->maxRaiseChips()));
    tapControl(bar.confirmButton);
}

void TableJourney::callDown() {
    // Without this wait, a call made between two hands would return at once on the old hand's end.
    waitUntil([this] { return !_isHandOver; }, "a hand");
    while (!_isHandOver) {
        // The hand may end without another turn for the player, so either event ends the wait.
        waitUntil([this] { return _isOwnTurn || _isHandOver; }, "the player's turn or the hand's end",
                  HAND_PATIENCE);
        if (_isOwnTurn)
            act(Move::call());
    }
}

void TableJourney::waitForGameOver() {
    waitUntil([this] { return _isHandOver; }, "the hand's end", HAND_PATIENCE);
}

devserver::Table& TableJourney::ownTable() {
    // Looked up anew on each call, so it follows the player to another table.
    devserver::Table* table = server.world().table(server.player().tableId);
    if (!table)
        throw std::runtime_error("the player sits at no table");
    return *table;
}

void TableJourney::foldUntilBetweenHands() {
    // Asks the server's croupier and not the client's flag, which changes only when the news
    // reaches the client.
    const auto isBetweenHands = [this] { return !ownTable().croupier().hand(); };
    while (!isBetweenHands()) {
        waitUntil([&] { return isOwnTurn() || isBetweenHands(); }, "a turn or the hand's end", HAND_PATIENCE);
        // The wait may have ended because the hand did, and then there is nothing to fold.
        if (!isBetweenHands())
            act(Move::fold());
    }
}

void TableJourney::loseAllChips(const std::function<bool(const devserver::Seat&)>& chosen) {
    // The choice is asked once for each seat, in seat order, which a choice that counts relies on.
    for (devserver::Seat* seat : ownTable().seats()) {
        if (chosen(*seat))
            ownTable().changeChips(*seat, -seat->chips, devserver::Party::House);
    }
}

void TableJourney::bustBots(int kept) {
    // A bot that the last hand left broke goes out at the next tidying anyway, and is kept by no count.
    loseAllChips([kept](const devserver::Seat& seat) mutable {
        // The lambda counts down its own copy, so each call starts afresh. With one to keep and
        // bots holding 500, 0 and 300, the first stays and uses up the count, the second is taken
        // without counting, and the third loses its chips.
        return seat.account->isBot && (seat.chips == 0 || kept-- <= 0);
    });
}

void TableJourney::answer(const QString& messageId, const QString& buttonId) {
    waitFor(textOf(messageId));
    advance(500ms);
    // Looked for only inside a dialog, so the same words elsewhere on the screen are not tapped.
    tap(textOf(buttonId).within(ofType<Dialog>()));
}

void TableJourney::askToLeave() {
    tap(picture("room-head-icon-return"));
    advance(500ms);
    tap(textOf("ROOM.RETURN_HALL"));
}

} // namespace cardora
