/*
 * Publishes what the server tells about tournaments and knockouts. The handle method sends each
 * command to a reader for its own layout, since the two kinds of match differ in the width and
 * order of fields. The readers then meet in shared steps such as changeBlind, publishRanking and
 * tell. The state of the match goes to the model, while an elimination and a table switch are
 * dispatched as events. The last elimination is kept, because the next one starts from it.
 */
#include "protocol/room/MatchMessages.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/match/KnockoutInfo.h"
#include "domain/notices/TopTipRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"

namespace cardora {

using namespace ServerCommand;

namespace {

/// Older servers send a tournament's blind in 32 bits.
qint64 readTournamentBlind(PacketReader& packet) {
    // The blind is the last field, so the bytes left give its width: with 8 left it is read as 64
    // bits, with 4 as 32. A field added behind it would break this.
    return packet.bytesLeft() >= qsizetype(sizeof(qint64)) ? packet.readChips() : packet.readInt32();
}

void matchInofK(PacketReader& packet) {
    KnockoutInfo info{.buyIn = packet.readChips(), .serviceCharge = packet.readChips()};
    // The packet gives no count of rewards; as many are read as KnockoutInfo has places for.
    for (KnockoutInfo::Reward& reward : info.rewards)
        reward = {.chip = packet.readChips(), .mirrun = packet.readInt32(), .experience = packet.readInt32()};
    // Makes a new object each time, so one that a watcher has kept is not rewritten by the next
    // message.
    model().setData(ModelKeys::ROOM_MATCH_INFO_K, make<KnockoutInfo>(info));
}

void announceTableSwitch() {
    context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP,
                                Localization::getText("HALL.TOURNAMENT_SWITCH_TABLE_TIP"));
}

} // namespace

void MatchMessages::handle(PacketReader& packet) {
    switch (packet.command()) {
    // Both kinds of match publish under the same key, so watchers need not know which one it is.
    case SVR_BCCMD_MATCH_START_T:
    case SVR_BCCMD_MATCH_START_K: return model().setData(ModelKeys::ROOM_MATCH_START, true);
    case SVR_BCCMD_MATCH_END_T:
    case SVR_BCCMD_MATCH_END_K: return model().setData(ModelKeys::ROOM_MATCH_END, true);
    case SVR_BCCMD_MATCH_CLOSE_T:
    case SVR_BCCMD_MATCH_CLOSE_K: return model().setData(ModelKeys::ROOM_MATCH_CLOSE, true);
    case SVR_BCCMD_BLIND_CHANGE_T: return changeBlind(readTournamentBlind(packet));
    case SVR_BCCMD_BLIND_CHANGE_K: return changeBlind(packet.readChips());
    case SVR_BCCMD_COUNT_DOWN_TIME_T:
        return model().setData(ModelKeys::ROOM_COUNT_DOWN_TIME_T, packet.readInt64());
    case SVR_BCCMD_MATCH_TIME_T: return startAt(packet.readInt64());
    case SVR_BCCMD_SWITCH_TABLE_T: return announceTableSwitch();
    case SVR_CMD_USER_RANKING_T: return userRankingT(packet);
    case SVR_CMD_USER_RANKING_K: return userRankingK(packet);
    case SVR_CMD_USER_OUT_T: return userOutT(packet);
    case SVR_CMD_USER_OUT_K: return userOutK(packet);
    case SVR_BCCMD_TABLE_ID_K: return broadcastTableId(packet);
    case SVR_CMD_MATCH_INFO_K: return matchInofK(packet);
    }
}

void MatchMessages::userRankingT(PacketReader& packet) {
    // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // so two reads in one call could swap count and ranking.
    const int count = packet.readInt32();
    publishRanking(packet, count, packet.readInt32());
}

void MatchMessages::userRankingK(PacketReader& packet) {
    const int count = packet.readInt8();
    publishRanking(packet, count, packet.readInt8());
}

void MatchMessages::publishRanking(PacketReader& packet, int count, int ranking) {
    const UserRankingData standing{
        .count = count,
        .ranking = ranking,
        .selfChip = packet.readChips(),
        .differChip = packet.readChips(),
    };
    _ranking.publish(ModelKeys::ROOM_MATCH_RANKING, standing);
}

void MatchMessages::userOutT(PacketReader& packet) {
    // Works on a copy, so a packet dropped halfway leaves the last result untouched.
    MatchUserOutData out = refreshedElimination();
    out.ranking = packet.readInt32();
    out.chip = Amount(packet.readChips());
    out.exp = packet.readInt32();
    out.mirrun = packet.readInt32();
    out.reward = packet.readWholeString();
    // With nothing left in the packet, the score of the last result stays.
    if (packet.bytesLeft() > 0)
        out.score = packet.readInt32();
    tell(CommandEventNames::ROOM_USER_OUT_T, std::move(out));
}

void MatchMessages::userOutK(PacketReader& packet) {
    MatchUserOutData out = refreshedElimination();
    out.ranking = packet.readInt8();
    out.chip = Amount(packet.readChips());
    out.mirrun = packet.readInt32();
    out.score = packet.readInt32();
    // Takes 64 bits here and comes last, against 32 bits in the middle of a tournament's result.
    out.exp = packet.readInt64();
    tell(CommandEventNames::ROOM_USER_OUT_K, std::move(out));
}

// A blind or a start that no match can have is dropped, and the last sound one stays.
void MatchMessages::changeBlind(qint64 smallBlind) {
    if (smallBlind > 0)
        model().setData(ModelKeys::ROOM_BLIND_CHANGE, smallBlind);
}

void MatchMessages::startAt(qint64 startTime) {
    if (startTime > 0)
        model().setData(ModelKeys::ROOM_MATCH_START_TIME_T, startTime);
}

void MatchMessages::tell(const Event<MatchUserOutData>& event, MatchUserOutData out) {
    // Stored first, because out is given up by the move; the event then carries the stored result.
    _elimination = std::move(out);
    context().dispatchEventWith(event, _elimination);
}

MatchUserOutData MatchMessages::refreshedElimination() const {
    MatchUserOutData out = _elimination;
    out.refresh();
    return out;
}

void MatchMessages::broadcastTableId(PacketReader& packet) {
    const TableIdData table{
        .tableId = packet.readInt32(),
        .startTime = packet.readInt64(),
        .duration = packet.readInt32(),
        .smallBlind = packet.readChips(),
    };
    _table.publish(ModelKeys::ROOM_TABLE_ID_K, table);
}

} // namespace cardora
