#include "ui/popups/OwnTurnGiveWay.h"

#include "domain/ModelKeys.h"
#include "domain/room/OperationTurnToData.h"
#include "domain/room/OwnSeat.h"
#include "framework/model/Model.h"

namespace cardora {

void giveWayToTheOwnTurn(Owner& owner, const Callback<>& close) {
    const auto onTurn = [close](const Ref<OperationTurnToData>& turn) {
        if (turn && isOwnSeat(turn->seatId))
            close();
    };
    model().watchData(ModelKeys::ROOM_OPERATION_TURN_TO, {&owner, onTurn}, false);
}

} // namespace cardora
