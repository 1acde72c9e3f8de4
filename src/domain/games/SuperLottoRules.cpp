#include "domain/games/SuperLottoRules.h"

#include "domain/room/LoginSuccData.h"
#include "framework/model/UserData.h"

#include <cstdlib>
#include <limits>

namespace cardora {

bool SuperLottoRules::checkEnabled(const LoginSuccData& table) {
    // The switch is the number that its text begins with; a text without one is off.
    const bool isSwitchedOn =
        std::strtod(userField("superLotto").toString().toUtf8().constData(), nullptr) != 0;
    return isSwitchedOn && table.roomType == LoginSuccData::ROOM_TYPE_NORMAL &&
           double(table.smallBlind) >= minSmallBlind();
}

double SuperLottoRules::minSmallBlind() {
    const Value least = userField("superLottoSB");
    return least.isTruthy() ? least.toNumber(std::numeric_limits<double>::quiet_NaN()) : 0;
}

} // namespace cardora
