#pragma once

#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/OperationResultData.h"
#include "domain/room/OperationTurnToData.h"
#include "domain/room/ShowHandCardData.h"
#include "domain/room/TablePublicCard.h"
#include "protocol/SharedRecord.h"

namespace cardora {

class PacketReader;

/// Decodes the course of a hand, from the deal to the showdown.
class HandMessages {
public:
    /// Ignores the commands that are not its own.
    void handle(PacketReader& packet);

private:
    void gameStart(PacketReader& packet);
    void opTurnToBrordCast(PacketReader& packet);
    void betSuccBrordCast(PacketReader& packet);
    void saveCard(PacketReader& packet, Key<Ref<TablePublicCard>> key,
                  std::initializer_list<Card TablePublicCard::*> places);
    void broadcastShowHandCard(PacketReader& packet);
    void gameOverNormal(PacketReader& packet);

    SharedRecord<GameStartData> _start;
    SharedRecord<OperationTurnToData> _turn;
    SharedRecord<TablePublicCard> _board;
    SharedRecord<ShowHandCardData> _shownCards;
    SharedRecord<GameOverData> _result;
};

} // namespace cardora
