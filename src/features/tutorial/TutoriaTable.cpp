// The tutorial's made-up table: the records that it writes where the room's messages would.

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "features/actionbar/OperationManager.h"
#include "features/seateffects/SeatEffects.h"
#include "features/table/GameRoomScreen.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "util/Currency.h"

#include <array>

namespace cardora {

namespace {

using State = LoginSuccData::GameState;
using Status = OperationResultData::Type;

// In units, before Currency::chips converts it. The snapshots state seat stacks in the same units,
// so a change here has to be carried into them by hand.
constexpr double STARTING_CHIPS = 1000;

// Each hand goes with the board of the same name, and no card number may occur twice within such a
// pair. 266 and 522 lie on the first board and come back as the second hand, so the pairs can't be
// mixed.
constexpr std::array<Card, 2> FIRST_HAND{268, 269};
constexpr std::array<Card, 2> SECOND_HAND{266, 522};
constexpr TablePublicCard FIRST_BOARD{1035, 522, 266, 1027, 777};
/// 3♣ leaves the second hand as it is scripted: no straight, no flush, and four tens with a king at the
/// river.
constexpr Card SECOND_BOARD_FIRST = 515;
constexpr TablePublicCard SECOND_BOARD{SECOND_BOARD_FIRST, 1032, 269, 1034, 778};

// One seat's part of a snapshot. The seat order is that of the player list, and seatChips is what
// is left after the bet: a small blind of 10 out of 1000 reads 990 and 10.
struct Seat {
    Status status;
    double seatChips;
    double betInChips;
};

/// How the table stood when a step was first entered, for going back to it.
struct Snapshot {
    // The key that applySnapshot searches by. Steps without an entry, such as 4 and 5, can't be
    // rebuilt.
    int step;
    State gameStatus;
    // How many cards of the board lie face up, from 0 to 5; boardOf fills the remaining places
    // with empty cards.
    int boardCards;
    // Points at one of the constants above, which outlive the snapshots, so nothing is owned here.
    const TablePublicCard* board;
    std::array<Card, 2> handCard;
    bool handCardFlag;
    double pot;
    std::array<Seat, 3> seats;
};

// A seat that has put 20 into the pot and has no bet before it: 1000 - 20 = 980. Three of these
// account for the pot of 60 in steps 8 to 10.
constexpr Seat READY{Status::SEAT_READY, 980, 0};

// Seats, bets and pot add up to 3000 in each entry, the three starting stacks together. At step 13
// that is 480 + 300, 980, and 0 + 780, with 460 in the pot. Keep the sum when editing an amount,
// or chips will appear or vanish as the player steps back.
constexpr std::array SNAPSHOTS{
    Snapshot{3,
             LoginSuccData::GAME_STATE_RIVER_ROUND,
             5,
             &FIRST_BOARD,
             FIRST_HAND,
             true,
             0,
             {{{Status::SEAT_WAIT, 1000, 0}, {Status::SEAT_WAIT, 1000, 0}, {Status::SEAT_READY, 1000, 0}}}},
    // The cards come from the deal that the small blind starts, as they do going forward.
    Snapshot{6,
             LoginSuccData::GAME_STATE_READY,
             0,
             &SECOND_BOARD,
             SECOND_HAND,
             false,
             0,
             {{{Status::SEAT_READY, 1000, 0}, {Status::SEAT_READY, 1000, 0}, {Status::SEAT_READY, 1000, 0}}}},
    Snapshot{7,
             LoginSuccData::GAME_STATE_READY,
             0,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             0,
             {{{Status::SEAT_SMALLBLIND, 990, 10},
               {Status::SEAT_BIGBLIND, 980, 20},
               {Status::SEAT_READY, 980, 20}}}},
    Snapshot{8,
             LoginSuccData::GAME_STATE_FLOP_ROUND,
             3,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             60,
             {{READY, READY, READY}}},
    Snapshot{9,
             LoginSuccData::GAME_STATE_FLOP_ROUND,
             3,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             60,
             {{READY, READY, READY}}},
    Snapshot{10,
             LoginSuccData::GAME_STATE_TURN_ROUND,
             4,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             60,
             {{READY, READY, READY}}},
    Snapshot{11,
             LoginSuccData::GAME_STATE_TURN_ROUND,
             4,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             460,
             {{{Status::SEAT_CALL, 780, 0}, {Status::SEAT_FOLD, 980, 0}, {Status::SEAT_CALL, 780, 0}}}},
    Snapshot{12,
             LoginSuccData::GAME_STATE_RIVER_ROUND,
             5,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             460,
             {{{Status::SEAT_CALL, 780, 0}, {Status::SEAT_FOLD, 980, 0}, {Status::SEAT_CALL, 780, 0}}}},
    Snapshot{13,
             LoginSuccData::GAME_STATE_RIVER_ROUND,
             5,
             &SECOND_BOARD,
             SECOND_HAND,
             true,
             460,
             {{{Status::SEAT_CALL, 480, 300}, {Status::SEAT_FOLD, 980, 0}, {Status::SEAT_CALL, 0, 780}}}},
};

// The first `shown` cards of the board, with the rest left value-initialized: 3 gives card1 to
// card3 and two empty places. More than 5 would copy past the end of the array, so the callers'
// counts must stay within 0 to 5.
std::array<Card, 5> boardOf(const TablePublicCard& board, int shown) {
    const std::array<Card, 5> all{board.card1, board.card2, board.card3, board.card4, board.card5};
    std::array<Card, 5> cards{};
    std::copy_n(all.begin(), shown, cards.begin());
    return cards;
}

// Total and seat chips start out equal, and the player waits without a bet. applySnapshot then
// overwrites the status, seat chips and bet, but leaves the total.
TableUserData madeUpPlayer(int seatId, int uid, QString name, QString gender, QString photo) {
    return {.seatId = seatId,
            .uid = uid,
            .totalChips = Currency::chips(STARTING_CHIPS),
            .name = std::move(name),
            .gender = std::move(gender),
            .photoUrl = std::move(photo),
            .seatChips = Currency::chips(STARTING_CHIPS),
            .operationStatus = TableUserData::SEAT_WAIT};
}

} // namespace

// Hands over the pointer and not a copy, unlike writeLoginSucc, so a later assignment through
// tutoriaStatusData reaches whoever kept it.
void TutoriaOfNovice::writeStatus() {
    model().setData(ModelKeys::USER_IN_TUTOTIA, tutoriaStatusData);
}

// Replaces the whole record, so a flag that isn't named here falls back to its default and nothing
// lingers from the step before. The dealer and gift listeners are switched together by the one
// argument.
void TutoriaOfNovice::setFlags(bool operationBtn, bool dealer, bool cardType, bool userSeat, bool listeners) {
    *tutoriaStatusData = {.isStart = true,
                          .isShowOperationBtn = operationBtn,
                          .isShowDealer = dealer,
                          .isShowCardType = cardType,
                          .isShowUserSeat = userSeat,
                          .isListenerOfDealerClick = listeners,
                          .isListenerOfGiftClick = listeners};
    writeStatus();
}

// Assigns into the existing record and keeps the pointer, so holders of it see the ended state
// too.
void TutoriaOfNovice::endStatus() {
    *tutoriaStatusData = TutoriaUIStatusData::ended();
    writeStatus();
}

// Resets the record to an empty table and writes it at once. The player list is cleared here, so
// setLoginSuccDataPlayerList has to come afterwards, and its players reach the model only with a
// further write.
void TutoriaOfNovice::setLoginSuccData(LoginSuccData& record) {
    record.smallBlind = 10;
    record.minBuyIn = 0;
    record.maxBuyIn = 20000;
    record.tableName.clear();
    record.roomType = LoginSuccData::ROOM_TYPE_TUTORIA;
    record.tableLevel = LoginSuccData::ROOM_LEVEL_NEWER;
    record.userChips = 10000;
    record.betInExpire = 9;
    record.gameStatus = LoginSuccData::GAME_STATE_READY;
    record.maxSeatCount = 9;
    record.roundCount = 0;
    record.dealerSeatId = PLAYER_SEAT;
    record.chipsPots.clear();
    record.playerList.clear();
    record.publicCards = {};
    writeLoginSucc(record);
}

// Fills the list without writing it. The order matters: applySnapshot matches its seats to these
// players by index, with the real player last. Both board members are set back to their scripted
// cards as well.
void TutoriaOfNovice::setLoginSuccDataPlayerList(LoginSuccData& record) {
    // May be null, in which case the player's seat gets uid 0.
    const auto user = cardora::userData();
    record.playerList = {
        make<TableUserData>(madeUpPlayer(0, PLAYER_A_UID,
                                         Localization::getText("COMMON.TUTORIA_PLAYER_A_NAME"),
                                         Localization::getText("LOGIN.FEMALE"), "9")),
        make<TableUserData>(madeUpPlayer(1, PLAYER_B_UID,
                                         Localization::getText("COMMON.TUTORIA_PLAYER_B_NAME"),
                                         Localization::getText("LOGIN.MALE"), "10")),
        make<TableUserData>(madeUpPlayer(PLAYER_SEAT, user ? user->uid() : 0, userField("nick").toString(),
                                         userField("sex").toString(), userField("m_picture").toString())),
    };
    tablePublicCard1 = FIRST_BOARD;
    tablePublicCard2 = SECOND_BOARD;
}

// Hand 0 deals the first hand, and any other number the second. Seats and stacks are read from
// _loginSuccData, not from the record that applySnapshot fills, so that list must be filled
// beforehand.
void TutoriaOfNovice::setGameStartData(int hand) {
    // Assigning a new record also empties seatArray; without that, a second call would append the
    // seats again, six entries in place of three.
    gameStartData = {.roundCount = 0, .dealerSeatId = PLAYER_SEAT};
    for (const auto& player : _loginSuccData.playerList)
        gameStartData.seatArray.push_back(
            {.seatId = player->seatId, .uid = player->uid, .seatChips = player->seatChips});
    const auto& cards = hand == 0 ? FIRST_HAND : SECOND_HAND;
    gameStartData.handCard1 = cards[0];
    gameStartData.handCard2 = cards[1];
    model().setData(ModelKeys::ROOM_GAME_START_DATA, make<GameStartData>(gameStartData));
}

// The table keeps what it is handed, so each write is a copy of its own.
void TutoriaOfNovice::writeLoginSucc(const LoginSuccData& record) {
    // Copying the record copies only the pointers in its player list. The loop therefore clones
    // each player too; otherwise a later change to a seat would alter what was already handed out.
    // The list must hold no null entries.
    auto copy = make<LoginSuccData>(record);
    for (auto& player : copy->playerList)
        player = make<TableUserData>(*player);
    model().setData(ModelKeys::ROOM_LOGIN_SUCC_DATA, copy);
}

// Rebuilds the table for a step from scratch: an empty table is written first, then the record is
// filled from the snapshot and written again.
void TutoriaOfNovice::applySnapshot(int step, bool refresh) {
    const auto found = std::ranges::find(SNAPSHOTS, step, &Snapshot::step);
    // An unlisted step leaves here, before the refresh and the first write, so the table stays as
    // it is.
    if (found == SNAPSHOTS.end())
        return;
    if (refresh && screen())
        screen()->refreshGameRoom();
    setLoginSuccData(_currentLoginSuccData);
    setLoginSuccDataPlayerList(_currentLoginSuccData);
    LoginSuccData& record = _currentLoginSuccData;
    record.gameStatus = found->gameStatus;
    record.publicCards = boardOf(*found->board, found->boardCards);
    record.handCard = found->handCard;
    record.handCardFlag = found->handCardFlag;
    record.chipsPots.clear();
    // A pot of 0 leaves the list empty instead of adding a pot worth nothing.
    if (found->pot > 0)
        record.chipsPots.push_back(Currency::chips(found->pot));
    // Relies on the player list having at least as many entries as the snapshot has seats; both
    // are three.
    for (std::size_t index = 0; index < found->seats.size(); ++index) {
        TableUserData& player = *record.playerList[index];
        player.operationStatus = found->seats[index].status;
        player.seatChips = Currency::chips(found->seats[index].seatChips);
        player.betInChips = Currency::chips(found->seats[index].betInChips);
    }
    writeLoginSucc(record);
}

// Reuses the member record, so any field not set here keeps its value from earlier.
// writeFreshResult sends a new record whose other fields have their defaults.
void TutoriaOfNovice::writeResult(int seatId, Status type, double units) {
    operationResultData.seatId = seatId;
    operationResultData.operationType = type;
    operationResultData.betInChips = Currency::chips(units);
    context().dispatchEventWith(CommandEventNames::ROOM_OPERATION_RESULT, operationResultData);
}

void TutoriaOfNovice::writeFreshResult(int seatId, Status type, double units) {
    context().dispatchEventWith(
        CommandEventNames::ROOM_OPERATION_RESULT,
        OperationResultData{.seatId = seatId, .operationType = type, .betInChips = Currency::chips(units)});
}

// Changes only the seat: the call and raise amounts stay as the last four-argument call left them.
// The model gets a copy, so later changes to the member don't reach it.
void TutoriaOfNovice::turnTo(int seatId) {
    operationTurnToData.seatId = seatId;
    model().setData(ModelKeys::ROOM_OPERATION_TURN_TO, make<OperationTurnToData>(operationTurnToData));
}

// The amounts have to be set before the call to the shorter overload, which copies the record and
// writes it.
void TutoriaOfNovice::turnTo(int seatId, double callChips, double minRaiseChips, double maxRaiseChips) {
    operationTurnToData.callChips = Currency::chips(callChips);
    operationTurnToData.minRaiseChips = Currency::chips(minRaiseChips);
    operationTurnToData.maxRaiseChips = Currency::chips(maxRaiseChips);
    turnTo(seatId);
}

// Each chosen street gets the complete board under its own key, not just its own cards. With
// several flags set, the writes go out in dealing order.
void TutoriaOfNovice::writeBoard(const TablePublicCard& board, bool flop, bool turn, bool river) {
    if (flop)
        model().setData(ModelKeys::ROOM_TABLE_PUBLIC_CARD_FLOP, make<TablePublicCard>(board));
    if (turn)
        model().setData(ModelKeys::ROOM_TABLE_PUBLIC_CARD_TURN, make<TablePublicCard>(board));
    if (river)
        model().setData(ModelKeys::ROOM_TABLE_PUBLIC_CARD_RIVER, make<TablePublicCard>(board));
}

// Replaces the pots with a list of exactly one, even for 0, where applySnapshot would leave the
// list empty.
void TutoriaOfNovice::writePot(double units) {
    model().setData(ModelKeys::ROOM_POTS_INFO_DATA, std::vector<qint64>{Currency::chips(units)});
}

// Clears what the managers hold and writes no record itself, so a caller that wants a new table
// has to write one.
void TutoriaOfNovice::clearTable() {
    PublicCardManager::cleanUp();
    SeatManager::cleanUp();
    SeatEffects::cleanUp();
    DealCardManager::cleanUp();
}

void TutoriaOfNovice::showOthersAct() {
    OperationManager::showDisabledCase();
}

} // namespace cardora
