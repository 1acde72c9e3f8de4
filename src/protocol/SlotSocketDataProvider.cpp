/*
 * Keeps the link to the slot server going and turns its answers into model data and events. A
 * request goes out at once and leaves a flag that is looked at after REPLY_WAIT. Any packet clears
 * the count of misses, and the third miss in a row moves on to the next proxy and dials afresh.
 * Failed dials have a count of their own, which logIn resets.
 */
#include "protocol/SlotSocketDataProvider.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"
#include "protocol/wire/PacketWriter.h"
#include "util/ProxyList.h"

namespace cardora {

using namespace ServerCommand;

namespace {
// Failures one to ten each lead to another attempt; the eleventh in a row ends them.
constexpr int MAX_RETRIES = 10;
constexpr auto REPLY_WAIT = 3s;
constexpr int MISSES_WHEN_LOST = 3;

constexpr int ODDS_COUNT = 8;
// A double, so that the division keeps the fraction: 1234 gives "12.3", where whole numbers would
// give "12.0".
constexpr double ODDS_UNITS_PER_CENT = 100;
constexpr auto ODDS_DELAY = 1s;
} // namespace

void SlotSocketDataProvider::startConnect() {
    // Without its server's port the link stays down; the table plays on without it.
    connectTo(proxyList().proxyIp(), userField("TIGER_PORT").toInt());
}

void SlotSocketDataProvider::shutDown() {
    closeSocket();
    // Waits left running would go on counting misses, and the third would open the link again.
    _replyWaits.dropCallbacks();
    _oddsPublication.cancel();
    _reconnectTimes = 0;
    _misses = 0;
}

void SlotSocketDataProvider::requestPlaySlot(qint64 stake) {
    send(PacketWriter(SLOT_SVR_SEND_CMD_SLOT).writeInt32(userField("uid").toInt()).writeInt64(stake));
    awaitReply(_hasSpinReply);
}

void SlotSocketDataProvider::requestCalculate(const std::vector<Card>& cards) {
    PacketWriter request(SLOT_SVR_SEND_CMD_CALCULATOR);
    request.writeInt32(int(cards.size()));
    for (const Card card : cards)
        request.writeInt32(card);
    send(request);
    awaitReply(_hasOddsReply);
}

void SlotSocketDataProvider::logIn() {
    _reconnectTimes = 0;
    sendUserLogin(SLOT_SVR_SEND_CMD_LOGIN);
}

void SlotSocketDataProvider::onAttemptFailed() {
    proxyList().proxyChange();
    if (_reconnectTimes >= MAX_RETRIES) {
        // Out of retries the link stays down until the next table entry starts it.
        ProxiedLink::closeSocket();
        return;
    }
    ++_reconnectTimes;
    connectAgain();
}

void SlotSocketDataProvider::awaitReply(bool& hasReply) {
    // One flag serves all requests of a kind, so one answer can settle several waits.
    hasReply = false;
    const auto check = [this, &hasReply] {
        if (!hasReply)
            onMiss();
    };
    forTheRun::setTimeout(REPLY_WAIT, {&_replyWaits, check});
}

void SlotSocketDataProvider::onMiss() {
    if (++_misses < MISSES_WHEN_LOST)
        return;
    _misses = 0;
    closeSocket();
    // Has to come before startConnect, which reads the proxy's address anew.
    proxyList().proxyChange();
    startConnect();
}

void SlotSocketDataProvider::socketInputHandler(PacketReader& packet) {
    _misses = 0;
    switch (packet.command()) {
    case SLOT_SVR_RECV_CMD_CALCULATOR: return onOdds(packet);
    case SLOT_SVR_RECV_CMD_SLOT_SUCC: return onSpin(packet);
    case SLOT_SVR_RECV_CMD_SLOT_FAIL: return onSpinRefused(packet);
    }
}

void SlotSocketDataProvider::onOdds(PacketReader& packet) {
    QStringList odds;
    for (int i = 0; i < ODDS_COUNT; ++i)
        odds.append(QString::number(packet.readInt32() / ODDS_UNITS_PER_CENT, 'f', 1));

    _hasOddsReply = true;
    // A later answer replaces one not yet published: of two that come 0.4 s apart only the second
    // appears, 1 s after it came.
    _oddsPublication.cancel();
    _oddsPublication = forTheRun::setTimeout(
        ODDS_DELAY, {this, [odds] { model().setData(ModelKeys::ROOM_CALCULATOR_DATA, odds); }});
}

void SlotSocketDataProvider::onSpin(PacketReader& packet) {
    // Read only to move on to the winnings behind it.
    [[maybe_unused]] const qint64 stake = packet.readChips();
    SlotSuccData spin;
    spin.winMoney = packet.readChips();
    spin.cards = packet.readCards<5>();
    spin.modifyMoney = packet.readChips();
    spin.modifyMoney += packet.readChips();

    _hasSpinReply = true;
    context().dispatchEventWith(CommandEventNames::ROOM_SLOT_SUCC_DATA, spin);
}

void SlotSocketDataProvider::onSpinRefused(PacketReader& packet) {
    const qint64 chips = packet.readChips();
    [[maybe_unused]] const qint64 stake = packet.readChips();
    const qint64 correction = packet.readChips();

    _hasSpinReply = true;
    // With 5000 chips and a correction of -200 the event carries 4800.
    context().dispatchEventWith(CommandEventNames::ROOM_SLOT_FAIL_DATA, chips + correction);
}

} // namespace cardora
