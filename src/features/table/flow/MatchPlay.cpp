#include "features/table/flow/MatchPlay.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/KnockoutInfo.h"
#include "domain/match/MatchEntry.h"
#include "domain/match/MatchUserOutData.h"
#include "domain/match/TableIdData.h"
#include "domain/match/TournamentVO.h"
#include "domain/match/UserRankingData.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/LoginSuccData.h"
#include "domain/social/OpenGraphStory.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/MatchState.h"
#include "features/table/leaving/TableMoves.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tasks/TaskReporter.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/room/KnockoutTip.h"
#include "features/tournaments/room/TournamentTip.h"
#include "features/tournaments/room/ranking/TournamentRanking.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/core/Clock.h"
#include "protocol/CommonFunction.h"
#include "util/Formatter.h"
#include "util/Utils.h"

#include <cmath>

namespace cardora {

namespace {

constexpr double BANNER_RISE = 10;
constexpr int LAST_SHARED_PLACE = 9;
constexpr int PODIUM = 3;

int roomTypeOf(const GameRoomScreen& screen) {
    return screen.loginSuccData() ? screen.loginSuccData()->roomType : LoginSuccData::ROOM_TYPE_NONE;
}

} // namespace

MatchPlay::MatchPlay(GameRoomScreen& screen, TableMoves& moves) : _screen(screen), _moves(moves) {}

void MatchPlay::blindChange(qint64 smallBlind) {
    _screen.match().newSmallBlind = smallBlind;
    Utils::showTopTip(Localization::getText("ROOM.BLIND_CHANG", Formatter::formatBigNumber(smallBlind),
                                            Formatter::formatBigNumber(2 * smallBlind)));
}

void MatchPlay::applyPendingBlind() {
    const auto smallBlind = std::exchange(_screen.match().newSmallBlind, std::nullopt);
    if (!smallBlind || !_screen.loginSuccData())
        return;
    _screen.loginSuccData()->smallBlind = *smallBlind;
    _screen.resetRoomInfo();
}

void MatchPlay::matchRanking(const UserRankingData& standing) {
    _screen.match().userRanking = QString::number(standing.ranking) + "/" + QString::number(standing.count);
    _screen.resetRoomInfo();
}

void MatchPlay::matchStart(bool hasStarted) {
    if (!hasStarted)
        return;
    Utils::showTopTipById("ROOM.MATCH_START");
    if (SeatManager::selfInSeat())
        TaskReporter::instance().reportEnterIntoMatch(roomTypeOf(_screen));
    _screen.match().isMatchStart = true;
    raiseMatchFlag();
}

void MatchPlay::handDealt() {
    if (!_screen.isMatch() || _screen.match().isMatchStart)
        return;
    _screen.match().isMatchStart = true;
    removeBanners();
    raiseMatchFlag();
}

void MatchPlay::matchEnd(bool hasEnded) {
    if (hasEnded)
        return;
    _screen.match().isMatchStart = false;
    raiseMatchFlag();
}

void MatchPlay::matchClose(bool isClosed) {
    if (isClosed)
        _screen.returnToHall();
}

void MatchPlay::countDownT(qint64 seconds) {
    if (seconds > 0)
        _screen.match().tournamentCountDown = MatchState::Countdown{seconds, Clock::now()};
    else
        _screen.match().isMatchStart = true;
    raiseMatchFlag();
}

// A tournament's table carries the tournament's id as its level; with the start, that names the run for the
// prize and the drawer, however the player came here.
void MatchPlay::tournamentStartTime(qint64 startTime) {
    const auto& snapshot = _screen.loginSuccData();
    if (!snapshot || snapshot->roomType != LoginSuccData::ROOM_TYPE_TOURNAMENT)
        return;
    const TournamentData entry = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    if (const auto* run = std::get_if<Ref<TournamentVO>>(&entry); run && *run) {
        (*run)->mid = int(snapshot->tableLevel);
        (*run)->time = startTime;
        return;
    }
    auto named = make<TournamentVO>();
    named->mid = int(snapshot->tableLevel);
    named->time = startTime;
    _isNamingRun = true;
    model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, std::move(named));
    _isNamingRun = false;
}

// The servers repeat their question while the player already waits for the hand to end to go to the match's
// table, or is on the way there.
bool MatchPlay::isOnTheWayTo(const MatchEntry& match) const {
    const auto isTheMatch = [&match](const std::optional<RoomInfo>& table) {
        return table && table->ip == match.ip && table->port == match.port;
    };
    return isTheMatch(_moves.waitingMatch()) || isTheMatch(CommonFunction::enterRoomData().roomInfo);
}

void MatchPlay::enterMatchRoom(const TournamentData& entry) {
    const auto* invitation = std::get_if<Ref<MatchEntry>>(&entry);
    if (_isNamingRun || !invitation || !*invitation)
        return;
    const MatchEntry match = **invitation;
    if (isOnTheWayTo(match))
        return;
    // A new invitation replaces any move still waiting for the hand to end.
    _moves.forgetMatchMove();
    const Callback<DialogCallback> onAnswer{this, [this, match](DialogCallback answer) {
                                                if (answer == DialogCallback::CONFIRM)
                                                    _moves.enterMatchRoomOnNextHand(match.table());
                                            }};
    // One who plays a hand moves once it ends; one who watches, or waits between hands, at once.
    const bool isPlaying = SeatManager::selfInGame();
    const char* question = match.hasBegun ? (isPlaying ? "COMMON.ENTER_BEGUN_MATCH_ROOM_TIP_WHILE_PLAYING"
                                                       : "COMMON.ENTER_BEGUN_MATCH_ROOM_TIP")
                                          : (isPlaying ? "COMMON.ENTER_MATCH_ROOM_TIP_WHILE_PLAYING"
                                                       : "COMMON.ENTER_MATCH_ROOM_TIP");
    // The servers ask again each minute while the run is under way: one question stands for them all.
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText(question, match.time),
                      .confirm = Localization::getText("COMMON.CONFIRM"),
                      .cancel = Localization::getText("COMMON.CANCEL"),
                      .callback = onAnswer,
                      .standsOnceAs = QString("match %1:%2").arg(match.ip).arg(match.port)});
}

// A result of a match of another kind, or a second one, would put a finish over a table that plays on.
bool MatchPlay::takesResult(int roomType) const {
    return roomTypeOf(_screen) == roomType && !std::exchange(_screen.match().hasResult, true);
}

void MatchPlay::userOutT(const MatchUserOutData& result) {
    if (!takesResult(LoginSuccData::ROOM_TYPE_TOURNAMENT))
        return;
    if (result.ranking <= LAST_SHARED_PLACE)
        context().dispatchEventWith(CommandEventNames::SOCIAL_OG, OpenGraphStory{.type = "victory"});
    if (result.ranking > PODIUM)
        return make<TournamentResult>(TournamentResult::RESULT_WIDTH, TournamentResult::RESULT_HEIGHT,
                                      TournamentResult::RESULT_HEADER, TournamentResult::RESULT_BOTTOM,
                                      result, _screen)
            ->open();
    showPodium(result, false);
}

void MatchPlay::userOutK(const MatchUserOutData& result) {
    if (!takesResult(LoginSuccData::ROOM_TYPE_KNOCKOUT))
        return;
    if (result.ranking == 1)
        TaskReporter::instance().reportWinKnockout();
    if (result.ranking <= PODIUM)
        return showPodium(result, true);
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("ROOM.KNOCKOUT_RESULT_FAIL", result.ranking),
                      .title = Localization::getText("ROOM.KNOCKOUT_RESULT_TITLE"),
                      .confirm = Localization::getText("ROOM.KNOCKOUT_RESULT_PALY_AGAIN"),
                      .cancel = Localization::getText("ROOM.KNOCKOUT_RESULT_RETURN"),
                      .callback = {this, &MatchPlay::userOutCallBack}});
}

// The cross keeps the player at the finished table.
void MatchPlay::userOutCallBack(DialogCallback answer) {
    if (answer == DialogCallback::CONFIRM)
        playAgain();
    else if (answer == DialogCallback::CANCEL)
        _screen.returnToHall();
}

void MatchPlay::showPodium(MatchUserOutData result, bool isKnockOut) {
    result.isKnockOut = isKnockOut;
    // Kept while its pictures load.
    const auto finish = make<NewKnockoutResult>(_screen);
    _finish = finish;
    finish->setData(result);
    finish->open();
}

void MatchPlay::tableIdK(const TableIdData& table) {
    const auto& snapshot = _screen.loginSuccData();
    if (!snapshot)
        return;
    snapshot->tableId = table.tableId;
    _screen.match().isMatchStart = table.duration >= 0;
    if (_screen.match().isMatchStart)
        SeatManager::hideInviteSeat();
    raiseMatchFlag();
    snapshot->smallBlind = table.smallBlind;
    _screen.resetRoomInfo();
}

void MatchPlay::matchInfoK(const KnockoutInfo& info) {
    _matchInfoK = make<KnockoutInfo>(info);
}

void MatchPlay::bringRankingIn() {
    if (roomTypeOf(_screen) != LoginSuccData::ROOM_TYPE_TOURNAMENT) {
        if (_ranking)
            _ranking->setVisible(false);
        return;
    }
    if (!_ranking)
        _ranking = make<TournamentRanking>(_screen);
    AnimationManager::addChild(_ranking);
    _ranking->setVisible(true);
    _ranking->arrive();
}

// A banner drawn for the last match table may still stand when a table of another kind comes in, drawn
// even before that table's snapshot: only the banner of this table's kind stays.
void MatchPlay::showMatchStatus() {
    const int roomType = roomTypeOf(_screen);
    if (_tournamentTip && roomType != LoginSuccData::ROOM_TYPE_TOURNAMENT)
        _tournamentTip->removeFromParent();
    if (_knockoutTip && roomType != LoginSuccData::ROOM_TYPE_KNOCKOUT)
        _knockoutTip->removeFromParent();
    if (roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT)
        showTournamentTip();
    else if (roomType == LoginSuccData::ROOM_TYPE_KNOCKOUT)
        showKnockoutTip();
}

void MatchPlay::removeBanners() const {
    for (const auto& banner : {Ref<Control>(_tournamentTip), Ref<Control>(_knockoutTip)})
        if (banner)
            banner->removeFromParent();
}

// Shown once this table's countdown is known, counting on from its arrival.
void MatchPlay::showTournamentTip() {
    const auto& countdown = _screen.match().tournamentCountDown;
    if (_screen.match().isMatchStart || !countdown) {
        if (_tournamentTip)
            _tournamentTip->removeFromParent();
        return;
    }
    if (!_tournamentTip)
        _tournamentTip = make<TournamentTip>();
    if (!_tournamentTip->parent())
        _screen.addChild(_tournamentTip);
    if (_fedCountdown != countdown->arrivedAt) {
        const qint64 passed = qint64(std::floor(Seconds(Clock::now() - countdown->arrivedAt).count()));
        _tournamentTip->setData(int(std::max<qint64>(0, countdown->seconds - passed)));
        _fedCountdown = countdown->arrivedAt;
    }
    place(*_tournamentTip);
}

void MatchPlay::showKnockoutTip() {
    if (_screen.match().isMatchStart) {
        if (_knockoutTip)
            _knockoutTip->removeFromParent();
        return;
    }
    if (!_knockoutTip)
        _knockoutTip = make<KnockoutTip>();
    if (!_knockoutTip->parent())
        _screen.addChild(_knockoutTip);
    const int seated = int(SeatManager::sitDownSeatV().size());
    _knockoutTip->setData(std::max(0, _screen.loginSuccData()->maxSeatCount - seated));
    place(*_knockoutTip);
}

void MatchPlay::place(Control& banner) const {
    banner.validate();
    banner.setPosition((stageWidth() - banner.width()) / 2,
                       stageHeight() / 2 - layoutScale(BANNER_RISE) - banner.height());
}

void MatchPlay::playAgain() {
    const RequestLoginData request = _screen.requestLoginData();
    _screen.switchRoom({this, [request] { knockoutEnterRoom(request); }});
}

// The same sit-and-go server, at a table of its choosing.
void MatchPlay::knockoutEnterRoom(const RequestLoginData& request) {
    if (CommonFunction::activeScreenId() != ScreenNames::GAME_ROOM)
        CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, 1);
    context().dispatchEventWith(
        CommandEventNames::PREPARE_LOGIN_ROOM,
        EnterRoomData{.playNow = false,
                      .enterFrom = RequestLoginData::MATCH_HALL,
                      .roomInfo = RoomInfo{.tid = 0, .ip = request.ip, .port = request.port}});
}

void MatchPlay::cleanUp() {
    removeBanners();
    // The run that named the table ends for the player with it.
    if (roomTypeOf(_screen) == LoginSuccData::ROOM_TYPE_TOURNAMENT)
        model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, make<TournamentVO>());
    // The finish covers the whole screen and takes every touch: it goes with its table, as when the last
    // table closes, and one still loading its pictures never shows.
    if (const auto finish = std::exchange(*_finish, nullptr))
        finish->hide();
    _fedCountdown.reset();
    if (_ranking)
        _ranking->putAway();
}

void MatchPlay::raiseMatchFlag() const {
    _screen.invalidate(GameRoomScreen::INVALIDATION_FLAG_KNOCKTOUT);
}

} // namespace cardora
