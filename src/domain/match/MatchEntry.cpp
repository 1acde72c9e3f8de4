#include "domain/match/MatchEntry.h"

#include "platform/core/Value.h"

namespace cardora {

MatchEntry MatchEntry::parse(const Value& entry) {
    return {.ip = entry["ip"].toString(), .port = entry["port"].toInt(), .time = entry["time"].toString()};
}

} // namespace cardora
