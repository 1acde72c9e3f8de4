#include "tests/support/TournamentRuns.h"

#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/flow/MatchState.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "framework/FrameworkContext.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

constexpr Duration TURN_PATIENCE = 120s;
constexpr Duration MOVE_PATIENCE = 30s;

} // namespace

void TournamentRuns::enter(int mid, Duration startsIn) const {
    _journey.enterLobby();
    _journey.advance(1500ms);
    devserver::World& world = _journey.server.world();
    devserver::ScheduledRun& run = *world.state.get<devserver::TournamentBook>().run(mid);
    // Set before the application is sent, because the application carries this same start,
    // converted to unix time.
    run.start = world.scheduler.now() + startsIn;
    context().dispatchEventWith(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
                                TournamentApplication{mid,
                                                      _journey.server.world().calendar.unixTime(run.start),
                                                      TournamentApplication::NO_CHOICE, "false"});
    _journey.waitForScreen(ScreenNames::GAME_ROOM);
    _journey.waitForTable();
}

void TournamentRuns::playUntilStarted() const {
    const auto isStarted = [this] { return _journey.screen().match().isMatchStart; };
    while (!isStarted()) {
        // Either event ends the wait, since the match can start without the player getting a turn;
        // the turn is therefore checked again before folding.
        _journey.waitUntil([&] { return _journey.isOwnTurn() || isStarted(); }, "a turn or the start",
                           TURN_PATIENCE);
        if (_journey.isOwnTurn())
            _journey.act(devserver::Move::fold());
    }
}

void TournamentRuns::moveToTheOtherTable() const {
    _journey.foldUntilBetweenHands();
    devserver::World& world = _journey.server.world();
    // Read before the bots are busted, because the move overwrites the player's table id.
    const int before = _journey.server.player().tableId;
    _journey.bustBots(1);
    _journey.waitFor(textOf("HALL.TOURNAMENT_SWITCH_TABLE_TIP"), MOVE_PATIENCE);
    const int after = _journey.server.player().tableId;
    ASSERT_NE(after, before);
    const QString shown = QString::fromUtf8("Bàn %1").arg(after);
    // The server's record of the player can be ahead of the client, so this waits until the
    // client's own table data carries the new name, "Bàn 12" for table 12.
    _journey.waitUntil([&] { return _journey.screen().loginSuccData()->tableName == shown; },
                       "the new table's snapshot");
    EXPECT_TRUE(world.table(before)->isClosed);
}

} // namespace cardora
