#pragma once

#include "domain/room/GameOverData.h"
#include "features/tabletop/chips/ChipManager.h"
#include "platform/core/Owner.h"

namespace cardora {

class ChipLayer;

/// Pays the pots of one hand, one after another, with the winners' cards and effects. Dropping it ends that.
class PotPayout : public Owner {
public:
    static constexpr Duration SPLIT_POTS_DURATION = 2s;

    PotPayout(ChipLayer& layer, std::vector<GameOverData::Pot> pots, ChipManager::HandOutcome outcome);

    /// Pays the next pot now, and the others at their times.
    void startSplit();

private:
    void pay(UserSeat& seat, const GameOverData::Winner& winner, qint64 share);
    void cheer(UserSeat& seat, const GameOverData::Winner& winner);
    void nameWinningHand(const UserSeat& seat);
    [[nodiscard]] bool winsNextPot(const UserSeat& seat) const;

    ChipLayer& _layer;
    std::vector<GameOverData::Pot> _potsInfo;
    ChipManager::HandOutcome _outcome;
    int _dealPoolId = 0;
    bool _celebrated = false;
};

} // namespace cardora
