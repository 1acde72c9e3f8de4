#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/flow/MatchState.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "tests/support/TableJourney.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

using devserver::ScheduledRun;
using devserver::TournamentBook;
using std::chrono::minutes;

/// The paid run that the player signs up for ahead of its entry.
constexpr int RUN = 102;

/// Where the player waits for the run.
enum class Waiting { MainPage, TournamentHall, CashTable };

/// A player who has signed up for a run and waits elsewhere for it to begin.
class RunStart : public TableJourney {
protected:
    ScheduledRun& run() { return *server.world().state.get<TournamentBook>().run(RUN); }

    /// Signs up on the main page while the run's entry is still closed, and returns once the fee is paid.
    void signUpAhead() {
        enterLobby();
        advance(1500ms);
        run().start = server.world().scheduler.now() + minutes(11);
        const qint64 before = server.player().money();
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
                                    TournamentApplication{RUN, server.world().calendar.unixTime(run().start),
                                                          TournamentApplication::NO_CHOICE, "false"});
        waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
        ASSERT_EQ(server.player().money(), before - run().chips);
    }

    void waitIn(Waiting place) {
        switch (place) {
        case Waiting::MainPage: return;
        case Waiting::TournamentHall:
            tap(picture("main_mtt_btn_icon"));
            return waitForScreen(ScreenNames::MTTHall);
        case Waiting::CashTable: sitAt(); return waitForOwnTurn();
        }
    }

    /// The question that the entry's opening brings, at a table while a hand is played, elsewhere at once;
    /// once the run is under way it says that it has begun. Up to where the two differ.
    [[nodiscard]] QString question(Waiting place, bool hasBegun = false) const {
        constexpr int ENOUGH_TO_TELL = 36;
        const char* id =
            place == Waiting::CashTable
                ? (hasBegun ? "COMMON.ENTER_BEGUN_MATCH_ROOM_TIP_WHILE_PLAYING"
                            : "COMMON.ENTER_MATCH_ROOM_TIP_WHILE_PLAYING")
                : (hasBegun ? "COMMON.ENTER_BEGUN_MATCH_ROOM_TIP" : "COMMON.ENTER_MATCH_ROOM_TIP");
        return Localization::getText(id, "").left(ENOUGH_TO_TELL);
    }

    [[nodiscard]] bool isAtTheRun() const {
        return screen().loginSuccData() &&
               screen().loginSuccData()->roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT;
    }
};

struct Waited {
    const char* name;
    Waiting place;
};

class RunStartFrom : public RunStart, public testing::WithParamInterface<Waited> {};

// Wherever the player waits, the entry's opening asks them to the run, and a yes seats them at its table,
// where no hand is dealt before the start and the first comes with it.
TEST_P(RunStartFrom, TheSignedUpPlayerIsAskedSeatedAndPlays) {
    const Waiting place = GetParam().place;
    signUpAhead();
    waitIn(place);
    run().start = server.world().scheduler.now() + minutes(1);
    waitFor(textContaining(question(place)), 40s);
    shot(QString("tournaments/run-asked-") + GetParam().name);
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    if (place == Waiting::CashTable)
        act(Move::fold());
    waitUntil([this] { return isAtTheRun(); }, "the run's table", 60s);
    waitForTable();
    EXPECT_EQ(ownTable().rules.level, RUN);
    EXPECT_EQ(ownTable().croupier().handNumber(), 0) << "no hand before the start";
    EXPECT_EQ(ownTable().seatOf(server.player().uid)->chips, devserver::MatchOpening::MATCH_CHIPS);

    waitUntil([this] { return screen().match().isMatchStart; }, "the start", 90s);
    waitForOwnTurn();
    act(Move::fold());
    EXPECT_GT(ownTable().croupier().handNumber(), 0);
    shot(QString("tournaments/run-seated-from-") + GetParam().name);
}

class RunStartTurnedDown : public RunStartFrom {};

// A player who turns the question down at the start, away from the tables, is asked again while the run is
// under way, and a yes then seats them with the run's chips: asked no more, the fee would be lost.
TEST_P(RunStartTurnedDown, TheQuestionComesAgainAndAYesStillSeatsThePlayer) {
    const Waiting place = GetParam().place;
    signUpAhead();
    waitIn(place);
    run().start = server.world().scheduler.now() + minutes(1);
    waitUntil([this] { return run().isStarted; }, "the start", 90s);
    advance(2s);
    // Asked at the entry's opening and again at the start.
    while (sees(ofType<Dialog>())) {
        tap(textOf("COMMON.CANCEL").within(ofType<Dialog>()));
        advance(1s);
    }

    waitFor(textContaining(question(place, true)).within(ofType<Dialog>()), 70s);
    shot(QString("tournaments/run-asked-again-") + GetParam().name);
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    waitUntil([this] { return isAtTheRun(); }, "the run's table", 60s);
    waitForTable();
    EXPECT_EQ(ownTable().seatOf(server.player().uid)->chips, devserver::MatchOpening::MATCH_CHIPS);
}

// A player who was away from the game when the run began, logged out, is asked to it once back, and seated.
TEST_F(RunStart, APlayerWhoLogsInAfterTheStartIsAskedAndSeated) {
    signUpAhead();
    logOut();
    run().start = server.world().scheduler.now() + minutes(1);
    waitUntil([this] { return run().isStarted; }, "the start", 90s);
    logIn();
    waitFor(textContaining(question(Waiting::MainPage, true)).within(ofType<Dialog>()), 70s);
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    waitUntil([this] { return isAtTheRun(); }, "the run's table", 60s);
    waitForTable();
    EXPECT_EQ(ownTable().seatOf(server.player().uid)->chips, devserver::MatchOpening::MATCH_CHIPS);
}

// A player away from the phone through the start and the minutes after it comes back to one question, which
// says that the run has begun, not to one for each time that the servers asked.
TEST_F(RunStart, APlayerAwayFromThePhoneFindsOneQuestion) {
    signUpAhead();
    run().start = server.world().scheduler.now() + minutes(1);
    waitUntil([this] { return run().isStarted; }, "the start", 90s);
    advance(minutes(3) + 5s);
    EXPECT_EQ(count(ofType<Dialog>()), 1);
    EXPECT_TRUE(sees(textContaining(question(Waiting::MainPage, true)).within(ofType<Dialog>())));
    shot("tournaments/run-asked-once");
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    waitUntil([this] { return isAtTheRun(); }, "the run's table", 60s);
}

INSTANTIATE_TEST_SUITE_P(Places, RunStartTurnedDown,
                         testing::Values(Waited{"MainPage", Waiting::MainPage},
                                         Waited{"TournamentHall", Waiting::TournamentHall}),
                         [](const auto& each) { return each.param.name; });

INSTANTIATE_TEST_SUITE_P(Places, RunStartFrom,
                         testing::Values(Waited{"MainPage", Waiting::MainPage},
                                         Waited{"TournamentHall", Waiting::TournamentHall},
                                         Waited{"CashTable", Waiting::CashTable}),
                         [](const auto& each) { return each.param.name; });

} // namespace

} // namespace cardora
