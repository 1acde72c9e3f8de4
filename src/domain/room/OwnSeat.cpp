/*
 * Answers questions about the player's own seat, from the shared model for its id and from
 * functions that the table registers for the rest.
 */
#include "domain/room/OwnSeat.h"

#include "domain/ModelKeys.h"
#include "domain/room/Seats.h"
#include "framework/model/Model.h"

namespace cardora {

namespace {
bool (*selfInGameQuery)() = nullptr;
std::optional<qint64> (*ownStackQuery)() = nullptr;
} // namespace

int ownSeatId() {
    return model().getData(ModelKeys::USER_SELF_SEAT_ID, Seats::NONE);
}

bool isOwnSeat(int seatId) {
    return Seats::isSeat(seatId) && seatId == ownSeatId();
}

bool isSelfInGame() {
    // Until a query is supplied, or after null is supplied, the answer is false.
    return selfInGameQuery && selfInGameQuery();
}

void supplySelfInGame(bool (*query)()) {
    selfInGameQuery = query;
}

std::optional<qint64> countedOwnStack() {
    return ownStackQuery ? ownStackQuery() : std::nullopt;
}

void supplyCountedOwnStack(std::optional<qint64> (*query)()) {
    ownStackQuery = query;
}

} // namespace cardora
