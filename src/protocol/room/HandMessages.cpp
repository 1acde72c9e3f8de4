/*
 * Turns the room server's messages about a hand into data for the table. The handle method picks a
 * decoder by command, and the decoder reads the fields in the order of the packet. A bet leaves as
 * an event, while the rest goes to the model, largely through shared records that the next message
 * of the kind overwrites. The board is the one record that builds up over several messages.
 */
#include "protocol/room/HandMessages.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/OwnSeat.h"
#include "framework/FrameworkContext.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"

namespace cardora {

using namespace ServerCommand;

namespace {

// Fields in braces are initialised from left to right, so the order written here is the order of
// the reads. It has to match both the packet and, as C++ requires of named fields, the struct.
GameStartData::Seat readPlayingSeat(PacketReader& packet) {
    return {.seatId = packet.readSeat(), .uid = packet.readInt32(), .seatChips = packet.readChips()};
}

GameOverData::Player readShownHand(PacketReader& packet) {
    return {
        .seatId = packet.readSeat(),
        .card1 = packet.readCard(),
        .card2 = packet.readCard(),
        .cardType = packet.readInt8(),
    };
}

GameOverData::Winner readWinner(PacketReader& packet) {
    return {
        .seatId = packet.readSeat(),
        .uid = packet.readInt32(),
        .cardType = packet.readInt8(),
        .cards = packet.readCards<5>(),
    };
}

GameOverData::Pot readWonPot(PacketReader& packet) {
    // Read ahead because the count stands before the two amounts, while the winners that it counts
    // stand after them.
    const int winNumbers = packet.readInt8();
    return {
        .winMoney = packet.readChips(),
        .perMoney = packet.readChips(),
        .winner = packet.readList(winNumbers, readWinner),
    };
}

void broadcastPots(PacketReader& packet) {
    const int count = packet.readInt8();
    model().setData(ModelKeys::ROOM_POTS_INFO_DATA, packet.readList(count, &PacketReader::readChips));
}

} // namespace

void HandMessages::handle(PacketReader& packet) {
    using Board = TablePublicCard;
    switch (packet.command()) {
    case SVR_BCCMD_GAME_START: return gameStart(packet);
    case SVR_BCCMD_BET_TURN_TO: return opTurnToBrordCast(packet);
    case SVR_BCCMD_BET_SUCC: return betSuccBrordCast(packet);
    case SVR_BCCMD_CHIPSPOTS: return broadcastPots(packet);
    // The three streets share saveCard and the board but publish under different keys, so a
    // watcher can tell which of them has come.
    case SVR_BCCMD_CARD_FLOP:
        return saveCard(packet, ModelKeys::ROOM_TABLE_PUBLIC_CARD_FLOP,
                        {&Board::card1, &Board::card2, &Board::card3});
    case SVR_BCCMD_CARD_TRUN:
        return saveCard(packet, ModelKeys::ROOM_TABLE_PUBLIC_CARD_TURN, {&Board::card4});
    case SVR_BCCMD_CARD_RIVER:
        return saveCard(packet, ModelKeys::ROOM_TABLE_PUBLIC_CARD_RIVER, {&Board::card5});
    case SVR_BCCMD_ALLIN: return model().setData(ModelKeys::ROOM_ALL_IN_DATA, true);
    case SVR_BCCMD_SHOW_HAND_CARD: return broadcastShowHandCard(packet);
    case SVR_BCCMD_GAME_OVER: return gameOverNormal(packet);
    }
}

void HandMessages::gameStart(PacketReader& packet) {
    GameStartData start;
    start.roundCount = packet.readInt32();
    start.dealerSeatId = packet.readSeat();
    const int playerCount = packet.readInt8();
    start.seatArray = packet.readList(playerCount, readPlayingSeat);
    start.handCard1 = packet.readCard();
    start.handCard2 = packet.readCard();
    start.userChips = packet.readChips();
    _start.publish(ModelKeys::ROOM_GAME_START_DATA, std::move(start));
}

void HandMessages::opTurnToBrordCast(PacketReader& packet) {
    const OperationTurnToData turn{
        .seatId = packet.readSeat(),
        .callChips = packet.readChips(),
        .minRaiseChips = packet.readChips(),
        .maxRaiseChips = packet.readChips(),
    };
    _turn.publish(ModelKeys::ROOM_OPERATION_TURN_TO, turn);
}

void HandMessages::betSuccBrordCast(PacketReader& packet) {
    const OperationResultData action{
        .seatId = packet.readSeat(),
        .operationType = OperationResultData::Type{packet.readInt8()},
        .betInChips = packet.readChips(),
    };
    // Sent as an event: nothing here keeps the action for someone who looks later.
    context().dispatchEventWith(CommandEventNames::ROOM_OPERATION_RESULT, action);
}

void HandMessages::saveCard(PacketReader& packet, Key<Ref<TablePublicCard>> key,
                            std::initializer_list<Card TablePublicCard::*> places) {
    // Starts from the board as it stands, so that the turn sets card4 and leaves the flop's card1
    // to card3 alone. What a watcher has changed in the shared board is carried over too.
    TablePublicCard board = _board.copy();
    for (const auto place : places)
        board.*place = packet.readCard();
    _board.publish(key, board);
}

void HandMessages::broadcastShowHandCard(PacketReader& packet) {
    const ShowHandCardData shown{
        .seatId = packet.readSeat(),
        .card1 = packet.readCard(),
        .card2 = packet.readCard(),
    };
    // The user's own cards are read but not published.
    if (!isOwnSeat(shown.seatId))
        _shownCards.publish(ModelKeys::ROOM_SHOW_HAND_CARD, shown);
}

void HandMessages::gameOverNormal(PacketReader& packet) {
    GameOverData result;
    // The packet gives no count for these pairs: one is read for every seat number, whoever sits
    // there. A different Seats::COUNT would shift all that is read after them.
    for (int seatId = 0; seatId < Seats::COUNT; ++seatId) {
        result.expChange[seatId] = packet.readInt32();
        result.chips[seatId] = packet.readChips();
    }
    const int playerCount = packet.readInt8();
    result.playerList = packet.readList(playerCount, readShownHand);
    const int chipsPotsCount = packet.readInt8();
    result.chipsPotsInfo = packet.readList(chipsPotsCount, readWonPot);
    _result.publish(ModelKeys::ROOM_GAME_OVER_DATA, std::move(result));
}

} // namespace cardora
