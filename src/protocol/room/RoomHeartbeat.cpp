/*
 * Raises a beat every PERIOD and times its echo: an echo clears the misses, a wait that runs out
 * adds one, and the third in a row raises lost.
 */
#include "protocol/room/RoomHeartbeat.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "platform/core/Clock.h"

namespace cardora {

namespace {
constexpr auto PERIOD = 5s;
// Shorter than PERIOD, so a wait ends before the next beat replaces _sentAt and _echoWait.
constexpr auto ECHO_WAIT = 3s;
constexpr int MISSES_WHEN_LOST = 3;

/// Shown until the first echo has been timed.
constexpr int ASSUMED_DELAY_MS = 100;
} // namespace

RoomHeartbeat::RoomHeartbeat() : _pace(PERIOD, {this, &RoomHeartbeat::beat}) {}

void RoomHeartbeat::start() {
    stop();
    _pace.start();
    context().dispatchEventWith(UIEventNames::ROOM_NETWORK_SIGNAL, ASSUMED_DELAY_MS);
}

void RoomHeartbeat::stop() {
    _pace.stop();
    _echoWait.cancel();
    _misses = 0;
}

void RoomHeartbeat::onEcho() {
    _echoWait.cancel();
    _misses = 0;
    showDelay();
}

void RoomHeartbeat::beat() {
    _sentAt = Clock::now();
    _echoWait = forTheRun::setTimeout(ECHO_WAIT, {this, &RoomHeartbeat::onMiss});
    due.emit();
}

void RoomHeartbeat::onMiss() {
    // No echo came, so the bars show the time waited so far, about ECHO_WAIT.
    showDelay();
    if (++_misses >= MISSES_WHEN_LOST)
        lost.emit();
}

void RoomHeartbeat::showDelay() const {
    context().dispatchEventWith(UIEventNames::ROOM_NETWORK_SIGNAL, int((Clock::now() - _sentAt).count()));
}

} // namespace cardora
