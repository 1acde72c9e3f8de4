/*
 * Works out which table kinds are offered by matching configured numbers with localized names, and
 * maps unsupported kinds to a basic one.
 */
#include "domain/room/RoomFlag.h"

#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace cardora {

namespace RoomFlag {

namespace {

std::vector<RoomFlagVO> configuredFlags() {
    std::vector<RoomFlagVO> flags;
    for (const QString& entry : runtimeInfo().getConfigText("roomFlag").split(',', Qt::SkipEmptyParts)) {
        const int flag = Value(entry.trimmed()).toInt();
        const QStringList names = Localization::getStringArray("HALL.ROOM_FLAGS");
        const QStringList descriptions = Localization::getStringArray("HALL.ROOM_FLAGS_DESC");
        // The name lists start at `QUICK`, so flag 4 takes entry 2. Lower or unnamed flags are
        // dropped, while a missing description becomes empty text.
        if (flag >= QUICK && flag - QUICK < names.size())
            flags.push_back({flag, names[flag - QUICK], descriptions.value(flag - QUICK)});
    }
    return flags;
}

} // namespace

const std::vector<RoomFlagVO>& supportFlags() {
    // Built on the first call and then kept, so configuration and language must be ready by then.
    static const std::vector<RoomFlagVO> flags = configuredFlags();
    return flags;
}

bool isSupportFlag(int value) {
    return value == NORMAL || value == QUICK ||
           std::ranges::count(supportFlags(), value, &RoomFlagVO::flag) > 0;
}

int toSupportFlag(int value) {
    return isSupportFlag(value) ? value : toNormalOrFast(value);
}

int toNormalOrFast(int value) {
    // Flags 4 and 7 become `QUICK`; 5 becomes `NORMAL`.
    return value == QUICK || value == QUICK_AND_RATION || value == DABI_QUICK ? QUICK : NORMAL;
}

} // namespace RoomFlag

} // namespace cardora
