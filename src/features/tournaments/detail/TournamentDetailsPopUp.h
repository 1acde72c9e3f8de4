#pragma once

#include "domain/Lists.h"
#include "features/tournaments/MatchCommonPopUp.h"
#include "platform/widgets/List.h"

#include <array>

namespace cardora {

class Juhua;
struct TournamentDetail;
struct TournamentUserVO;

/// A tournament's players with three figures: for a finished one its result, for a running one the live
/// standings with a button to watch each player's table. It shows what the tournament module writes.
class TournamentDetailsPopUp : public MatchCommonPopUp {
public:
    static constexpr int RESULT = 1;
    static constexpr int DETAIL = 2;

    TournamentDetailsPopUp();

    /// Set before each showing.
    void setPopUpType(int popUpType) { _popUpType = popUpType; }

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void showDetail(const Ref<TournamentDetail>& detail);
    void showPlayers(const RecordList<TournamentUserVO>& players);
    void layOutFigures();
    void removeSpinner();

    int _popUpType = RESULT;
    Ref<List<Ref<TournamentUserVO>>> _list;
    Ref<Juhua> _spinner;
    std::array<Ref<Label>, 3> _figures;
    Owner _whileShown;
};

} // namespace cardora
