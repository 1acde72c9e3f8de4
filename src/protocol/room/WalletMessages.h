#pragma once

#include "domain/games/LottoPurchase.h"
#include "domain/room/UserCrashData.h"
#include "protocol/SharedRecord.h"

namespace cardora {

class PacketReader;

/// Decodes the chips that move outside a hand: lottery tickets, and the relief after a bankruptcy.
class WalletMessages : public Owner {
public:
    /// Ignores the commands that are not its own.
    void handle(PacketReader& packet);
    /// Asks for the balance, which a relief lost with the table's link leaves behind, and shows it.
    void checkBalance();

private:
    static constexpr int REPORT_RETRIES = 5;

    void buyLottoSucceed(PacketReader& packet);
    void userCrash(PacketReader& packet);
    void reportRelief();
    void onReliefReported(const QString& reply);

    SharedRecord<UserCrashData> _relief;

    /// Shared by all reliefs, and refilled only once it has run out.
    int _phpPostCounts = REPORT_RETRIES;
};

} // namespace cardora
