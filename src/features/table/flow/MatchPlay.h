#pragma once

#include "domain/ModelKeys.h"
#include "domain/match/MatchUserOutData.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/RequestLoginData.h"
#include "framework/model/LoginState.h"
#include "platform/core/Duration.h"
#include "platform/core/Owner.h"

#include <optional>

namespace cardora {

class Control;
class GameRoomScreen;
class KnockoutTip;
class NewKnockoutResult;
class TableMoves;
class TournamentRanking;
class TournamentTip;
struct KnockoutInfo;
struct MatchUserOutData;
struct TableIdData;
struct UserRankingData;

/// Follows the match at a tournament or sit-and-go table: the banners until it starts, the start and every
/// rise of the blinds, the player's place, a tournament starting elsewhere, the close, and the player's own
/// finish with the way on.
class MatchPlay : public Owner {
public:
    MatchPlay(GameRoomScreen& screen, TableMoves& moves);

    void blindChange(qint64 smallBlind);
    /// A new hand plays at the blind announced during the last.
    void applyPendingBlind();
    /// A hand dealt at a match's table plays the match, whatever its countdown said last: no banner that
    /// waits for its start stands over the board.
    void handDealt();
    void matchRanking(const UserRankingData& standing);
    void matchStart(bool hasStarted);
    void matchEnd(bool hasEnded);
    void matchClose(bool isClosed);
    void countDownT(qint64 seconds);
    void tournamentStartTime(qint64 startTime);
    void enterMatchRoom(const TournamentData& entry);
    void userOutT(const MatchUserOutData& result);
    void userOutK(const MatchUserOutData& result);
    void tableIdK(const TableIdData& table);
    void matchInfoK(const KnockoutInfo& info);

    /// At a tournament's table, the drawer of its players stands at the right edge, closed.
    void bringRankingIn();
    /// Shows the banner that suits the table while its match has not begun.
    void showMatchStatus();
    /// Into a new table of the same sit-and-go server.
    void playAgain();
    /// When the table is left.
    void cleanUp();

private:
    [[nodiscard]] bool isOnTheWayTo(const MatchEntry& match) const;
    /// Whether a result of that kind of match is the one that ends the player's match at this table.
    [[nodiscard]] bool takesResult(int roomType) const;
    void userOutCallBack(DialogCallback answer);
    static void knockoutEnterRoom(const RequestLoginData& request);
    void showPodium(MatchUserOutData result, bool isKnockOut);
    void showTournamentTip();
    void showKnockoutTip();
    void place(Control& banner) const;
    void removeBanners() const;
    void raiseMatchFlag() const;

    GameRoomScreen& _screen;
    TableMoves& _moves;
    Ref<TournamentTip> _tournamentTip;
    Ref<KnockoutTip> _knockoutTip;
    /// Shown for the login's own runs, and gone with it.
    LoginState<Ref<NewKnockoutResult>> _finish;
    Ref<TournamentRanking> _ranking;
    /// The countdown that the banner was last given, by its arrival.
    std::optional<Duration> _fedCountdown;
    Ref<KnockoutInfo> _matchInfoK;
    /// While the table writes the run that it plays, it does not take it for an invitation.
    bool _isNamingRun = false;
};

} // namespace cardora
