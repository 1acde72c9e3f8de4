#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "devserver/room/Table.h"
#include "devserver/room/TournamentTables.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/Levels.h"
#include "tests/devserver/KeptWorld.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

constexpr int FREE_RUN = 101;
constexpr int PAID_RUN = 102;
constexpr int MATCH_PROMPT = 0x1008;

TournamentBook& bookOf(StandIn& server) {
    return server.world().state.get<TournamentBook>();
}

Value listed(const WireClient& guest, int mid, int type = 1) {
    const Value list = guest.call("match/listNew", QStringLiteral("type=%1").arg(type));
    for (const Value& run : list["list"].items()) {
        if (run["mid"].toInt() == mid)
            return run;
    }
    return {};
}

QString signUp(StandIn& server, const WireClient& guest, const ScheduledRun& run) {
    return guest
        .call("match/applyNewW", QStringLiteral("mid=%1&time=%2&payType=0&push=false")
                                     .arg(run.mid)
                                     .arg(server.world().calendar.unixTime(run.start)))["ret"]
        .toString();
}

Value awaitPrompt(Wire& broadcast, Uid uid) {
    for (;;) {
        PacketReader push = broadcast.await(BroadcastCommand::FOR_ONE);
        if (push.i32() == uid && push.i32() == MATCH_PROMPT)
            return Value::parse(push.string());
    }
}

void advanceTo(StandIn& server, Duration moment) {
    server.advance(moment - server.world().scheduler.now());
}

/// The table at which the stand-in seated the guest after a login at a match's own server.
Table& enterRun(StandIn& server, const WireClient& guest, Wire& link) {
    link.send(guest.matchLogin());
    Table* table = server.world().table(guest.account().tableId);
    if (!table)
        throw std::runtime_error("not seated at the match");
    return *table;
}

/// Leaves the match's table as the client does, by choice.
void leave(Wire& link) {
    link.send(Packet(RoomRequest::LEAVE));
}

} // namespace

// What a run's sign-up and a sit-and-go's tier list name is what their places are paid, and each run and tier
// names its own.
TEST(StandInTournaments, EachRunAndTierListsThePrizesThatItsPlacesArePaid) {
    StandIn server;
    const WireClient guest(server, "guest");
    EXPECT_NE(listed(guest, FREE_RUN)["drew"], listed(guest, PAID_RUN)["drew"]);
    for (const int mid : {FREE_RUN, PAID_RUN}) {
        const ScheduledRun& run = *bookOf(server).run(mid);
        const QStringList bands = listed(guest, mid)["drew"].toString().split("##");
        ASSERT_EQ(bands.size(), 5);
        const std::array<int, 5> firstOfBand{1, 2, 3, 4, 7};
        for (int band = 0; band < 5; ++band) {
            const int place = firstOfBand[band];
            EXPECT_EQ(bands[band], shortAmount(run.prizeOf(place))) << mid << " place " << place;
            const Value reward =
                guest.call("match/reward", QStringLiteral("mid=%1&rank=%2").arg(mid).arg(place));
            EXPECT_EQ(reward["desc"], bands[band] + " chip");
        }
        EXPECT_EQ(run.prizeOf(6), run.prizeOf(4));
        EXPECT_EQ(run.prizeOf(9), run.prizeOf(7));
        EXPECT_EQ(run.prizeOf(10), 0);
    }

    const Value tiers = guest.call("sng/sngList")["sng"];
    ASSERT_EQ(tiers.size(), std::ssize(bookOf(server).tiers));
    for (int index = 0; index < tiers.size(); ++index) {
        const SngTier& tier = bookOf(server).tiers[index];
        const QStringList prizes = tiers.at(index)["prize"].toString().split('/');
        ASSERT_EQ(prizes.size(), tier.paidPlaces()) << "no place is paid that the list does not name";
        Chips paid = 0;
        for (int place = 1; place <= tier.paidPlaces(); ++place) {
            EXPECT_EQ(prizes[place - 1].toLongLong(), tier.prizeOf(place).chips);
            paid += tier.prizeOf(place).chips;
        }
        EXPECT_EQ(paid, tier.applyCharge * tier.seats) << "the entry fees, and no more";
        EXPECT_EQ(tier.prizeOf(tier.paidPlaces() + 1).chips, 0);
        // The players waiting are those of the tier's forming table.
        EXPECT_EQ(tiers.at(index)["num"].toInt(), MatchOpening::housePlayersAt(tier.seats));
    }
}

// A run's start is written as the phone's clock writes the time, the hour without a leading zero, and a
// finished run's with its day.
TEST(StandInTournaments, AStartIsWrittenAsTheClockWritesTheTime) {
    StandIn server;
    const WireClient guest(server, "guest");
    ScheduledRun& run = *bookOf(server).run(FREE_RUN);
    const QDateTime listedAt = QDateTime::fromSecsSinceEpoch(server.world().calendar.unixTime(run.start));
    const QDateTime morning(listedAt.date().addDays(1), QTime(9, 5));
    run.start += std::chrono::seconds(listedAt.secsTo(morning));
    EXPECT_EQ(listed(guest, FREE_RUN)["st"], "9:05");
    run.isEnd = true;
    EXPECT_EQ(listed(guest, FREE_RUN, run.listType())["st"], morning.toString("dd/MM") + " 9:05");
}

// An entrant who waits away from the tables is asked to the run when its entry opens; its tables deal no
// hand before the start, which comes at its time whether or not anybody has sat down.
TEST(StandInTournaments, TheEntrantIsAskedAtTheEntryAndNoHandIsDealtBeforeTheStart) {
    StandIn server;
    const WireClient guest(server, "guest");
    const auto broadcast = guest.open(BROADCAST_PORT);
    const ScheduledRun& run = *bookOf(server).run(PAID_RUN);
    const Chips before = guest.account().money();
    ASSERT_EQ(signUp(server, guest, run), "1");
    EXPECT_EQ(guest.account().money(), before - run.chips);
    EXPECT_EQ(listed(guest, PAID_RUN)["num"].toInt(), TournamentBook::HOUSE_PLAYERS + 1);

    advanceTo(server, run.start - TournamentBook::ENTRY_OPENS + std::chrono::seconds(2));
    const Value asked = awaitPrompt(*broadcast, guest.uid());
    EXPECT_EQ(asked["port"].toInt(), run.port());
    // The test's own clock stands still while the stand-in's runs, which moves its dates by a second or two.
    EXPECT_NEAR(double(asked["time"].toLong()), double(server.world().calendar.unixTime(run.start)), 5);

    Wire link(server, run.port());
    Table& table = enterRun(server, guest, link);
    EXPECT_EQ(table.rules.level, run.mid);
    EXPECT_TRUE(guest.post("match/track", QStringLiteral("trackUid=%1").arg(guest.uid()))
                    ->body.contains(QStringLiteral("<port>%1</port>").arg(run.port()).toUtf8()))
        << "a player at a run is found at the run's server";
    server.advance(std::chrono::minutes(5));
    EXPECT_EQ(table.croupier().handNumber(), 0) << "no hand before the start";
    EXPECT_EQ(table.seatOf(guest.uid())->chips, MatchOpening::MATCH_CHIPS);

    advanceTo(server, run.start + std::chrono::seconds(5));
    EXPECT_TRUE(run.isStarted);
    EXPECT_GT(table.croupier().handNumber(), 0);
}

// A run starts at its time though nobody has come, and one that nobody watches is played out by the house:
// it ends with a result in which the entrant who never came finishes last, and it is listed as finished.
TEST(StandInTournaments, ARunThatNobodyAttendsStartsAndIsPlayedOut) {
    StandIn server;
    const WireClient guest(server, "guest");
    const ScheduledRun& run = *bookOf(server).run(FREE_RUN);
    ASSERT_EQ(signUp(server, guest, run), "1");
    advanceTo(server, run.start + std::chrono::seconds(2));
    EXPECT_TRUE(run.isStarted);
    EXPECT_FALSE(run.isEnd);

    server.advance(std::chrono::minutes(21));
    EXPECT_TRUE(run.isEnd);
    EXPECT_TRUE(run.hasResult);
    ASSERT_FALSE(run.leaders.empty());
    EXPECT_EQ(run.leaders.back(), guest.uid());
    EXPECT_EQ(int(run.leaders.size()), run.entrantCount());
    bool isListedAsFinished = false;
    const Value over = guest.call("match/listNew", "type=3");
    for (const Value& finished : over["list"].items())
        isListedAsFinished |= finished["mid"].toInt() == FREE_RUN && finished["hasReuslt"].toInt() == 1;
    EXPECT_TRUE(isListedAsFinished);
}

// Leaving a sit-and-go's seat before its match begins is a withdrawal that pays the fee back; leaving it
// under way puts the player out in the place that the seat held, so that no fee is left to pay back at a
// restart for a match that was given up.
TEST(StandInTournaments, LeavingASitAndGoGivesTheFeeBackBeforeItsStartAndAPlaceAfterIt) {
    const KeptWorld kept;
    StandIn server(kept.settings());
    const WireClient guest(server, "guest");
    const SngTier& tier = bookOf(server).tiers.front();
    const Chips before = guest.account().money();
    const Chips fee = tier.applyCharge + tier.serviceCharge;
    {
        Wire link(server, tier.port);
        const Table& forming = enterRun(server, guest, link);
        ASSERT_TRUE(forming.isAwaitingStart);
        leave(link);
        EXPECT_EQ(guest.account().money(), before) << "withdrawn before the start";
    }
    Wire link(server, tier.port);
    Table& table = enterRun(server, guest, link);
    server.advance(std::chrono::seconds(5));
    ASSERT_FALSE(table.isAwaitingStart) << "under way";
    const int place = table.playerCount();
    leave(link);
    // The tier lives in the running world, which a restart replaces.
    const Chips afterThePlace = before - fee + tier.prizeOf(place).chips;
    EXPECT_EQ(guest.account().money(), afterThePlace);
    EXPECT_EQ(guest.account().tableId, 0);

    server.restart();
    EXPECT_EQ(server.world().account(guest.uid())->money(), afterThePlace)
        << "nothing paid back for a match given up";
}

// A sit-and-go plays on to its end when its player has gone away without leaving, as when the game is closed:
// the seat is folded on time, the place that it comes to is paid and counted, and the game that comes back to
// the tier finds the match over instead of paying for a new one.
TEST(StandInTournaments, ASitAndGoWhosePlayerHasGoneIsPlayedToItsEnd) {
    constexpr int LONGEST_MATCH_MINUTES = 180;
    StandIn server;
    const WireClient guest(server, "guest");
    const SngTier tier = bookOf(server).tiers.front();
    const Chips before = guest.account().money();
    const int levelBefore = levelOf(guest.account().experience);
    int tableId = 0;
    {
        Wire link(server, tier.port);
        tableId = enterRun(server, guest, link).id();
        server.advance(std::chrono::seconds(5));
        ASSERT_FALSE(server.world().table(tableId)->isAwaitingStart) << "under way";
    }
    const Table& table = *server.world().table(tableId);
    for (int minute = 0; minute < LONGEST_MATCH_MINUTES && table.playerCount() > 1; ++minute)
        server.advance(std::chrono::minutes(1));
    ASSERT_EQ(table.playerCount(), 1) << "played to its end";
    EXPECT_EQ(guest.account().tableId, 0);
    const MatchResults& record = guest.account().state.get<MatchRecord>().knockouts;
    EXPECT_EQ(record.entries, 1);
    EXPECT_TRUE(record.wasLastPaid.has_value()) << "placed";
    // The place's experience may bring a level, which pays too.
    Chips levelRewards = 0;
    for (int level = levelBefore + 1; level <= levelOf(guest.account().experience); ++level)
        levelRewards += levelUpChips(level);
    const Chips afterThePlace = before - tier.applyCharge - tier.serviceCharge + record.won + levelRewards;
    EXPECT_EQ(guest.account().money(), afterThePlace);

    Wire again(server, tier.port);
    again.send(guest.matchLogin());
    EXPECT_EQ(again.await(RoomMessage::LOGIN_REFUSED).u16(), Refusal::NO_SUCH_TABLE);
    EXPECT_EQ(guest.account().money(), afterThePlace) << "no new fee";
}

// A tournament's entrant who leaves its table before the start is still entered and is seated again at the
// next login there; one who leaves under way is out, in the last place held, and is not seated again with a
// new stack.
TEST(StandInTournaments, LeavingARunBeforeItsStartKeepsTheEntryAndAfterItPutsThePlayerOut) {
    StandIn server;
    const WireClient guest(server, "guest");
    const ScheduledRun& run = *bookOf(server).run(PAID_RUN);
    ASSERT_EQ(signUp(server, guest, run), "1");
    advanceTo(server, run.start - std::chrono::minutes(1));
    {
        Wire link(server, run.port());
        enterRun(server, guest, link);
        leave(link);
        EXPECT_EQ(guest.account().tableId, 0);
    }
    Wire link(server, run.port());
    enterRun(server, guest, link);
    advanceTo(server, run.start + std::chrono::seconds(5));
    ASSERT_TRUE(run.isStarted);
    const auto players = TournamentTables::standings(server.world(), run).size();
    leave(link);
    ASSERT_FALSE(run.leaders.empty());
    EXPECT_EQ(run.leaders.front(), guest.uid()) << "out";
    EXPECT_EQ(guest.account().state.get<MatchRecord>().tournaments.entries, 1);
    EXPECT_EQ(TournamentTables::standings(server.world(), run).size(), players - 1);

    Wire again(server, run.port());
    again.send(guest.matchLogin());
    EXPECT_EQ(guest.account().tableId, 0) << "not seated again";
}

// A run counts once toward the day's task for each entrant seated at it once it has begun, however often they
// sat down before. A restart calls it off for those still playing, who have their fee back and the count
// taken back; one who was already out keeps the place, and paid the fee for it.
TEST(StandInTournaments, ARunCountsOnceForTheDaysTaskAndARestartTakesBackOnlyWhatItCallsOff) {
    const KeptWorld kept;
    StandIn server(kept.settings());
    const WireClient playing(server, "playing");
    const WireClient out(server, "out");
    const ScheduledRun& run = *bookOf(server).run(PAID_RUN);
    const Chips before = playing.account().money();
    ASSERT_EQ(out.account().money(), before);
    ASSERT_EQ(signUp(server, playing, run), "1");
    ASSERT_EQ(signUp(server, out, run), "1");
    advanceTo(server, run.start - std::chrono::minutes(1));
    {
        Wire link(server, run.port());
        enterRun(server, playing, link);
        leave(link);
    }
    Wire playingLink(server, run.port());
    enterRun(server, playing, playingLink);
    Wire outLink(server, run.port());
    enterRun(server, out, outLink);
    EXPECT_EQ(playing.account().state.get<Deeds>().tournaments, 0) << "not before the start";
    advanceTo(server, run.start + std::chrono::seconds(5));
    ASSERT_TRUE(run.isStarted);
    leave(outLink);
    ASSERT_EQ(out.account().state.get<MatchRecord>().tournaments.entries, 1);
    EXPECT_EQ(playing.account().state.get<Deeds>().tournaments, 1) << "once, at the start";
    EXPECT_EQ(out.account().state.get<Deeds>().tournaments, 1);

    server.restart();
    Account& calledOff = *server.world().account(playing.uid());
    EXPECT_EQ(calledOff.money(), before) << "the fee back";
    EXPECT_EQ(calledOff.state.get<Deeds>().tournaments, 0);
    EXPECT_EQ(calledOff.state.get<MatchRecord>().tournaments.entries, 0);
    Account& placed = *server.world().account(out.uid());
    EXPECT_EQ(placed.money(), before - bookOf(server).run(PAID_RUN)->chips) << "no fee back for a place";
    EXPECT_EQ(placed.state.get<Deeds>().tournaments, 1);
    EXPECT_EQ(placed.state.get<MatchRecord>().tournaments.entries, 1);
}

} // namespace cardora::devserver
