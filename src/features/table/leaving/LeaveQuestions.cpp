/*
 * Decides which question, if any, stands between a button and leaving or standing up. The return
 * button opens the quick settings, whose way back to the hall leads to askToLeave; the stand-up
 * button asks directly. An agreed departure goes to TableExit, an agreed stand-up out as a
 * command. The screen, the exit and the top bar are held by reference and must outlive this
 * object.
 */
#include "features/table/leaving/LeaveQuestions.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/MatchState.h"
#include "features/table/frame/TopBar.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "features/table/leaving/TableExit.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "ui/hub/UIControl.h"
#include "util/Questions.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

// Without a logged-in user nobody owns the table, so the answer is false.
bool ownsTable() {
    const auto user = userData();
    return user && model().getData(ModelKeys::PRIVATE_ROOM_OWNER) == user->uid();
}

bool isNormalTable() {
    return SeatManager::roomType() == LoginSuccData::ROOM_TYPE_NORMAL;
}

} // namespace

LeaveQuestions::LeaveQuestions(GameRoomScreen& screen, TableExit& exit, TopBar& topBar)
    : _screen(screen), _exit(exit), _topBar(topBar) {
    // Counted in a handler of its own, so that a direct call of returnButtonTriggeredHandler, as
    // for the back key, is not recorded as a press of the button.
    topBar.returnButton->triggered.add({this, [] { AnalysisUtil::onEvent(AnalysisEventIds::ROOM_RETURN); }});
    topBar.returnButton->triggered.add({this, &LeaveQuestions::returnButtonTriggeredHandler});
    topBar.standUpButton->triggered.add({this, &LeaveQuestions::standUpButtonTriggeredHandler});
}

// The checks run from the nearest thing to the farthest: an open pop-up uses up the press, then
// the tutorial does, and only then does the table's own menu come.
void LeaveQuestions::returnButtonTriggeredHandler() {
    if (UIControl::instance().removeTopPopup())
        return;
    if (isTutoriaRunning()) {
        context().dispatchEventWith(UIEventNames::TUTORIA_PAGE_RETURN_BTN_CLICK);
        return;
    }
    // Until the table's login data is there, the press has no effect.
    if (!_screen.loginSuccData())
        return;
    if (!_quickSettingPanel) {
        _quickSettingPanel = make<QuickSettingPanel>();
        // Registered once, with the only panel ever made, so that the menu does not stay behind
        // when the player departs.
        _exit.departing.add({_quickSettingPanel.get(), &QuickSettingPanel::removeFromParent});
    }
    _quickSettingPanel->show({this, &LeaveQuestions::askToLeave});
}

// A tournament counts only once it has begun; in any other match being seated is enough. A player
// seated before a tournament starts therefore gets false, and askToLeave lets him go without the
// match question.
bool LeaveQuestions::isPlayingAMatch() const {
    const bool hasBegun =
        SeatManager::roomType() != LoginSuccData::ROOM_TYPE_TOURNAMENT || _screen.match().isMatchStart;
    return _screen.isMatch() && SeatManager::selfInSeat() && hasBegun;
}

// The first case that fits wins, so the order matters. An owner in a game at his own normal table
// is asked twice: about leaving the game, then about dismissing the room. An owner who merely sits
// there skips the seat question and hears only the second.
void LeaveQuestions::askToLeave() {
    const Callback<> leave{&_exit, &TableExit::confirmReturn};
    if (isPlayingAMatch())
        askToConfirm("ROOM.LEAVE_MATCH_CONFIRM", leave);
    else if (isNormalTable() && SeatManager::selfInGame())
        askToConfirm("ROOM.LEAVE_TABLE_CONFIRM", {this, &LeaveQuestions::askOwnerToLeave});
    else if (isNormalTable() && SeatManager::selfInSeat() && !ownsTable())
        askToConfirm("ROOM.LEAVE_TABLE_CONFIRM2", leave);
    else if (SeatManager::roomType() == LoginSuccData::ROOM_TYPE_SINGLE_GAME)
        askToConfirm("COMMON.SINGLE_GAME_USER_RETURN_DESC", {&_exit, &TableExit::singleGameConfirmReturn});
    else
        askOwnerToLeave();
}

// Anybody but the owner of a private table leaves at once.
void LeaveQuestions::askOwnerToLeave() {
    if (ownsTable())
        askToConfirm("ROOM.DISMISS_ROOM_OPERATE", {&_exit, &TableExit::confirmReturn});
    else
        _exit.confirmReturn();
}

// Asks less than askToLeave does: a player at a normal table who is seated but not in a game
// stands up at once, and ownership plays no part.
void LeaveQuestions::standUpButtonTriggeredHandler() {
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_STAND_UP);
    if (!_screen.loginSuccData())
        return;
    if (isPlayingAMatch())
        askToConfirm("ROOM.LEAVE_MATCH_CONFIRM", {this, &LeaveQuestions::confirmStandUp});
    else if (isNormalTable() && SeatManager::selfInGame())
        askToConfirm("ROOM.LEAVE_TABLE_CONFIRM", {this, &LeaveQuestions::confirmStandUp});
    else
        confirmStandUp();
}

void LeaveQuestions::confirmStandUp() const {
    // The player may have left the room while the question was still open, so this is checked at
    // the answer.
    if (!model().getData(ModelKeys::USER_IN_ROOM))
        return;
    // Any owner counts here, not just this player: a value above zero marks a private table, where
    // switching is hidden. At other tables the stand-up button is set, except in a match, which
    // changes neither button.
    if (model().getData(ModelKeys::PRIVATE_ROOM_OWNER) > 0)
        _topBar.switchButton->setVisible(false);
    else if (!_screen.isMatch())
        _screen.setStandUpButton(false);
    context().dispatchEventWith(CommandEventNames::USER_STAND_UP);
}

} // namespace cardora
