#include "ui/popups/OwnTurnGiveWay.h"

#include "domain/ModelKeys.h"
#include "domain/room/OperationTurnToData.h"
#include "domain/room/OwnSeat.h"
#include "framework/model/Model.h"
#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

namespace {

// About the time a player takes to see that a window has gone and to hold back a tap or key on its way to it.
constexpr Duration MEANT_FOR_THE_LEFT_WINDOW = 500ms;

} // namespace

void giveWayToTheOwnTurn(PopUp& popUp, const Callback<>& close) {
    const auto onTurn = [&popUp, close](const Ref<OperationTurnToData>& turn) {
        if (!turn || !isOwnSeat(turn->seatId) || !popUp.isOpen())
            return;
        const QRectF stood = popUp.stageBounds();
        close();
        // The window leaves unasked, at a moment that the player did not choose: a finger may be on its way
        // to it, and must not reach what lay beneath, as another player's seat.
        if (!popUp.isOpen())
            stage().refuseWhatWasMeantFor(stood, Clock::now() + MEANT_FOR_THE_LEFT_WINDOW);
    };
    model().watchData(ModelKeys::ROOM_OPERATION_TURN_TO, {&popUp, onTurn}, false);
}

} // namespace cardora
