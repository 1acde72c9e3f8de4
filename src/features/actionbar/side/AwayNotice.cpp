/*
 * Adds the away overlay to the screen when the own seat is marked as away, and takes it down at a
 * touch or a change of table. The reference to the overlay is also the record of whether it is
 * shown.
 */
#include "features/actionbar/side/AwayNotice.h"

#include "domain/CommandEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/actionbar/controls/OperationTimeoutTip.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"

namespace cardora {

void AwayNotice::setTable(int tableId) {
    if (std::exchange(_tableId, tableId) != tableId)
        dismiss();
}

void AwayNotice::onSeatAway(int seatId) {
    const auto seat = SeatManager::getUserSeat(seatId);
    // Without a screen nothing can be raised, and a repeated notice leaves the present overlay and
    // its countdown alone.
    if (!seat || !seat->isSelf() || !_screen || isShown())
        return;
    // The servers keep a match's seat to its end, so there is no time left to count.
    const bool isMatch = LoginSuccData::isMatch(SeatManager::roomType());
    _overlay = _screen->add<OperationTimeoutTip>(isMatch ? OperationTimeoutTip::Hold::ForTheMatch
                                                         : OperationTimeoutTip::Hold::ForAWhile);
    _overlay->touched.add({this, &AwayNotice::onTouch});
}

void AwayNotice::dismiss() {
    // The reference is cleared before the disposal, so isShown() is already false by then and a
    // second call does nothing.
    if (const auto overlay = std::exchange(_overlay, nullptr))
        overlay->dispose();
}

void AwayNotice::onTouch(const Touch& touch) {
    if (!touch.began())
        return;
    context().dispatchEventWith(CommandEventNames::ROOM_REQUEST_BACK_SEAT);
    dismiss();
}

} // namespace cardora
