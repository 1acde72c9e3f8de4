#pragma once

#include "domain/match/TournamentRun.h"
#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"

#include <set>

namespace cardora {

struct MatchUserOutData;

/// Asks what the player has won on leaving a tournament, and passes on how to reach the winner of a real
/// prize.
class TournamentPrizes : public Owner {
public:
    TournamentPrizes();

private:
    struct Claim {
        TournamentRun run;
        Ref<MatchUserOutData> elimination;
        int attemptsLeft = 0;
    };

    void onEliminated(const MatchUserOutData& elimination);
    void requestReward(Claim claim);
    void onReward(const Claim& claim, const QString& reply);

    /// The runs whose prize this login has asked for, by id and start.
    LoginState<std::set<std::pair<int, qint64>>> _claimedRuns;
};

} // namespace cardora
