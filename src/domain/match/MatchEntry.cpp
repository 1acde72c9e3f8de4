#include "domain/match/MatchEntry.h"

#include "platform/core/Clock.h"
#include "platform/core/Value.h"

#include <QDateTime>

#include <optional>

namespace cardora {

namespace {

/// Smaller numbers are no Unix time of this century.
constexpr double EARLIEST_START = 1'000'000'000;

/// A sign-up's answer names the start in Unix seconds; a start already written as text has none.
std::optional<qint64> startSeconds(const Value& time) {
    const auto seconds = time.number();
    if (!seconds || *seconds < EARLIEST_START)
        return std::nullopt;
    return qint64(*seconds);
}

} // namespace

MatchEntry MatchEntry::parse(const Value& entry) {
    const std::optional<qint64> start = startSeconds(entry["time"]);
    // The player reads the start as the clock shows it; a text stays as it is.
    return {.ip = entry["ip"].toString(),
            .port = entry["port"].toInt(),
            .time = start ? QDateTime::fromSecsSinceEpoch(*start).toString("H:mm dd/MM")
                          : entry["time"].toString(),
            .hasBegun = start && *start <= Clock::wallTime().toSecsSinceEpoch()};
}

} // namespace cardora
