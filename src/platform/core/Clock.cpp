/*
 * Reads the system's clocks until `freeze` fills `frozen`; from then on both readings come from
 * that record, which `step` advances.
 */
#include "platform/core/Clock.h"

#include <optional>

namespace cardora::Clock {

namespace {

struct Frozen {
    Duration now;
    Duration since;
    qint64 wallMillisecondsSince;
};

const auto START = std::chrono::steady_clock::now();
std::optional<Frozen> frozen;

} // namespace

Duration now() {
    return frozen ? frozen->now : Duration(std::chrono::steady_clock::now() - START);
}

QDateTime wallTime() {
    if (!frozen)
        return QDateTime::currentDateTime();
    // Counts only what was stepped since the latest freeze: one step of 16.6 ms moves the date on
    // by 17 ms.
    const auto passed = qRound64((frozen->now - frozen->since).count());
    return QDateTime::fromMSecsSinceEpoch(frozen->wallMillisecondsSince + passed);
}

void freeze(const QDateTime& wallTime) {
    // Starting from zero keeps the arithmetic of a stepped run the same every time.
    const auto start = frozen ? frozen->now : Duration::zero();
    frozen = Frozen{start, start, wallTime.toMSecsSinceEpoch()};
}

// Needs an earlier `freeze`: `value()` throws on an empty optional.
void step(Duration time) {
    frozen.value().now += time;
}

} // namespace cardora::Clock
