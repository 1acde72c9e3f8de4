#include "domain/room/TableUserData.h"

#include "framework/model/UserData.h"

namespace cardora {

namespace {
constexpr int BOTTOM_SEAT = 4;
}

bool TableUserData::isSelf() const {
    const auto user = userData();
    return user ? uid == user->uid() : seatId == BOTTOM_SEAT;
}

} // namespace cardora
