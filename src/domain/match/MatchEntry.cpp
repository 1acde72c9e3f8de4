#include "domain/match/MatchEntry.h"

#include "platform/core/Value.h"

#include <QDateTime>

namespace cardora {

namespace {

/// Smaller numbers are no Unix time of this century.
constexpr double EARLIEST_START = 1'000'000'000;

// A sign-up's answer names the start in Unix seconds, which the player reads as the clock shows it; a start
// already written as text stays as it is.
QString shownTime(const Value& time) {
    const auto seconds = time.number();
    if (!seconds || *seconds < EARLIEST_START)
        return time.toString();
    return QDateTime::fromSecsSinceEpoch(qint64(*seconds)).toString("HH:mm dd/MM");
}

} // namespace

MatchEntry MatchEntry::parse(const Value& entry) {
    return {.ip = entry["ip"].toString(), .port = entry["port"].toInt(), .time = shownTime(entry["time"])};
}

} // namespace cardora
