#pragma once

#include "domain/games/SlotSuccData.h"
#include "protocol/ProxiedLink.h"

namespace cardora {

/// The link to the slot server, which spins the table's slot machine and works out the odds of a hand.
/// It has no heartbeat: three requests in a row without an answer make it start again.
class SlotSocketDataProvider : public ProxiedLink {
public:
    void startConnect();

    /// As `closeSocket`, and nothing that was asked for is waited for any more.
    void shutDown();

    void requestPlaySlot(qint64 stake);
    void requestCalculate(const std::vector<Card>& cards);

private:
    void logIn() override;
    void onAttemptFailed() override;
    void socketInputHandler(PacketReader& packet) override;

    void awaitReply(bool& hasReply);
    void onMiss();
    void onOdds(PacketReader& packet);
    void onSpin(PacketReader& packet);
    void onSpinRefused(PacketReader& packet);

    Owner _replyWaits;
    Timeout _oddsPublication;
    int _reconnectTimes = 0;
    int _misses = 0;
    bool _hasSpinReply = false;
    bool _hasOddsReply = false;
};

} // namespace cardora
