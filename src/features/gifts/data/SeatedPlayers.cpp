/*
 * Copies the uids and seat ids of the occupied seats out of the model; later changes at the table
 * do not reach the copy.
 */
#include "features/gifts/data/SeatedPlayers.h"

#include "domain/ModelKeys.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/model/Model.h"

#include <algorithm>

namespace cardora {

SeatedPlayers SeatedPlayers::atTheTable() {
    SeatedPlayers seated;
    if (const auto seats = model().getData(ModelKeys::ROOM_SIT_DOWN_USERS)) {
        for (const auto& seat : *seats) {
            if (!seat || !seat->seatData())
                continue;
            // Both lists grow together, so the same index means the same player in each.
            seated.uids.push_back(seat->seatData()->uid);
            seated.seatIds.push_back(seat->seatData()->seatId);
        }
    }
    return seated;
}

bool SeatedPlayers::includes(int uid) const {
    return std::ranges::find(uids, uid) != uids.end();
}

} // namespace cardora
