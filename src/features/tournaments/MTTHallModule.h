#pragma once

#include "features/tournaments/data/MTTHallData.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

namespace cardora {

struct TournamentRun;
struct TournamentVO;

/// Fetches the tournament lists tab by tab, signs the player up, loads a run's live detail or result with its
/// players, and finds the table of a player to watch.
class MTTHallModule : public ModuleBase {
public:
    /// The least time between two reloads that the tiles' countdowns ask for.
    static constexpr Duration DISTANCE_TIME = 1000ms;

    void initialize() override;

private:
    static void showSignUp(const Ref<TournamentVO>& tournament);
    void showList(int type);
    void requestMTTList(int type);
    void onList(const QString& reply);
    void onListFailure(int type);
    void refreshList();

    void apply(const TournamentApplication& application);
    void onApplied(const QString& reply, TournamentApplication::PayType payType);

    MTTHallData _data;
    LoginState<int> _currentType{MttHallList::MTT_LIST_NORMAL};
    LoginState<std::optional<Duration>> _lastRefresh;
};

} // namespace cardora
