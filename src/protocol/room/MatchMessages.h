#pragma once

#include "domain/match/MatchUserOutData.h"
#include "domain/match/TableIdData.h"
#include "domain/match/UserRankingData.h"
#include "platform/core/Event.h"
#include "protocol/SharedRecord.h"

namespace cardora {

class PacketReader;

/// Decodes the messages of multi-table tournaments (T) and knockouts (K). A blind or a start time that no
/// match can have is dropped, as is a result whose reward text is malformed.
class MatchMessages {
public:
    /// Ignores the commands that are not its own.
    void handle(PacketReader& packet);

private:
    void userRankingT(PacketReader& packet);
    void userRankingK(PacketReader& packet);
    void publishRanking(PacketReader& packet, int count, int ranking);
    void userOutT(PacketReader& packet);
    void userOutK(PacketReader& packet);
    void changeBlind(qint64 smallBlind);
    void startAt(qint64 startTime);
    void tell(const Event<MatchUserOutData>& event, MatchUserOutData out);
    [[nodiscard]] MatchUserOutData refreshedElimination() const;
    void broadcastTableId(PacketReader& packet);

    SharedRecord<UserRankingData> _ranking;
    /// The last result, whose fields a later one that lacks them keeps.
    MatchUserOutData _elimination;
    SharedRecord<TableIdData> _table;
};

} // namespace cardora
