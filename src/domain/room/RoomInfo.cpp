/*
 * Copies three keys of the table object; `password` and `roomStyle` keep their defaults.
 */
#include "domain/room/RoomInfo.h"

#include "platform/core/Value.h"

namespace cardora {

RoomInfo RoomInfo::parse(const Value& table) {
    return {.tid = table["tid"].toInt(), .ip = table["ip"].toString(), .port = table["port"].toInt()};
}

} // namespace cardora
