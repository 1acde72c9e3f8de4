/*
 * Handles lottery purchases and the relief after a bankruptcy. Packets enter through handle; a
 * relief is reported over HTTP, published and, if it brought chips, followed by a request for the
 * balance. Replies to the report arrive later in onReliefReported, which repeats it on failure
 * from one budget of retries.
 */
#include "protocol/room/WalletMessages.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/service/IHttpService.h"
#include "protocol/BalanceCheck.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"

namespace cardora {

using namespace ServerCommand;

namespace {

void buyLottoFail(PacketReader& packet) {
    context().dispatchEventWith(CommandEventNames::LOTTO_BUY_FAIL, int(packet.readUInt16()));
    model().setData(ModelKeys::LOTTO_IS_AUTO_BUY, false);
    model().setData(ModelKeys::LOTTO_IS_NEXT_BUY, false);
}

} // namespace

void WalletMessages::handle(PacketReader& packet) {
    switch (packet.command()) {
    case SVR_BCCMD_BUY_LOTTO_SUCCEED: return buyLottoSucceed(packet);
    case SVR_BCCMD_BUY_LOTTO_FAIL: return buyLottoFail(packet);
    case SVR_CMD_USER_CRASH: return userCrash(packet);
    }
}

void WalletMessages::buyLottoSucceed(PacketReader& packet) {
    const LottoPurchase purchase{
        .seatId = packet.readSeat(),
        .uid = packet.readInt32(),
        .money = packet.readChips(),
    };
    context().dispatchEventWith(CommandEventNames::LOTTO_BUY_SUCCEED, purchase);
    // The event tells of any player's purchase; the flag is set only for a ticket of this
    // player's.
    if (const auto user = userData(); user && user->uid() == purchase.uid)
        model().setData(ModelKeys::LOTTO_IS_CURRENT_BUY, true);
}

void WalletMessages::userCrash(PacketReader& packet) {
    const UserCrashData relief{.times = packet.readInt8(), .subsidizeChips = Amount(packet.readChips())};
    reportRelief();
    _relief.publish(ModelKeys::ROOM_USER_CRASH_DATA, relief);
    // The servers credited the relief as they sent it, so a balance told meanwhile may hold it already: the
    // balance shown is theirs.
    if (relief.subsidizeChips.value() > 0)
        askForBalanceAgain();
}

void WalletMessages::reportRelief() {
    httpService().POST({{"mod", "break"}, {"act", "report"}}, {this, &WalletMessages::onReliefReported});
}

// A negative ret is a failure. Starting from 5, the first five failures each send the report
// again, and the sixth refills the count and gives up. A success refills nothing: after two
// failures and a success, the next relief has 3 retries.
void WalletMessages::onReliefReported(const QString& reply) {
    if (Value::parse(reply)["ret"].toInt() >= 0)
        return;
    if (_phpPostCounts == 0) {
        _phpPostCounts = REPORT_RETRIES;
        return;
    }
    --_phpPostCounts;
    reportRelief();
}

void WalletMessages::checkBalance() {
    askForBalanceAgain();
}

} // namespace cardora
