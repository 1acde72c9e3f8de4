#include "devserver/base/ChipsText.h"
#include "devserver/control/Grants.h"
#include "devserver/features/DiamondState.h"
#include "devserver/features/LuckyPot.h"
#include "devserver/features/PenaltyState.h"
#include "devserver/features/TicketState.h"
#include "devserver/world/PlayedHands.h"
#include "platform/core/Clock.h"
#include "tests/devserver/WireClient.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <ranges>

namespace cardora::devserver {

namespace {

const QDateTime MORNING({2025, 3, 14}, {9, 30});

/// A ticket whose first cell carries a winning number and pays that much.
Ticket winningTicket(Chips prize) {
    Ticket ticket{.wins = true, .winning = {7, 8}};
    for (int cell = 0; cell < 8; ++cell)
        ticket.cells[cell] = {20 + cell, 5'000};
    ticket.cells[0] = {7, prize};
    return ticket;
}

void scratchAWinner(StandIn& server, const WireClient& guest, Chips prize) {
    TicketState& tickets = guest.account().state.get<TicketState>();
    grant(server.world(), guest.account(), {.scratchTickets = 1});
    tickets.nextTicket = winningTicket(prize);
    guest.call("ticket/use");
    guest.call("ticket/sub");
    EXPECT_EQ(guest.call("ticket/reward").toString(), "1");
}

QStringList nicksOf(const Value& rows, const char* field) {
    QStringList nicks;
    for (const Value& row : rows.items())
        nicks << row[field].toString();
    return nicks;
}

/// The first rows of the world's chips ranking as the guest is shown them: each row's account and arrow.
std::vector<std::pair<Uid, int>> topOfTheRanking(const WireClient& guest) {
    constexpr int ROWS = 3;
    const auto listed = guest.call("rank/main")["money"]["list"].items();
    std::vector<std::pair<Uid, int>> rows;
    for (const Value& row : listed | std::views::take(ROWS))
        rows.emplace_back(row["uid"].toInt(), row["stat"].toInt());
    return rows;
}

} // namespace

// Two players level with each other stand in one order for every asker, and the arrows on the rows move
// when the standing does, the same for everybody and for as long as it holds: never from one asker to the
// next.
TEST(StandInLiveLists, TheWorldRankingIsOneOrderForEveryAskerWhoseArrowsMoveWithTheStanding) {
    constexpr Chips TOP = 900'000'000'000'000;
    constexpr int RISEN = 1;
    constexpr int FALLEN = -1;
    StandIn server;
    const WireClient older(server, "older");
    const WireClient younger(server, "younger");
    const WireClient third(server, "third");
    server.hold(older.account(), {.chips = TOP});
    server.hold(younger.account(), {.chips = TOP});
    server.hold(third.account(), {.chips = TOP - 1});
    const std::vector<std::pair<Uid, int>> level{{older.uid(), 0}, {younger.uid(), 0}, {third.uid(), 0}};
    for (const WireClient* asker : {&older, &younger, &third, &older})
        EXPECT_EQ(topOfTheRanking(*asker), level) << "asked by " << asker->uid();

    server.hold(third.account(), {.chips = TOP + 1});
    const std::vector<std::pair<Uid, int>> passed{
        {third.uid(), RISEN}, {older.uid(), FALLEN}, {younger.uid(), FALLEN}};
    for (const WireClient* asker : {&younger, &older, &third, &younger})
        EXPECT_EQ(topOfTheRanking(*asker), passed) << "asked by " << asker->uid();
}

// Every account sees the prizes that the accounts' tickets paid, the latest first, dated when they were paid.
TEST(StandInLiveLists, TheScratchWinnersAreTheAccountsThatWonWhenTheyWon) {
    Clock::freeze(MORNING);
    StandIn server;
    const WireClient first(server, "first");
    const WireClient second(server, "second");
    EXPECT_EQ(second.call("ticket/show").size(), 0) << "nobody has won yet";
    scratchAWinner(server, first, 500'000);
    server.advanceDay();
    scratchAWinner(server, second, 20'000);

    const Value shown = first.call("ticket/show");
    EXPECT_EQ(nicksOf(shown, "nick"), QStringList({second.account().nick, first.account().nick}));
    EXPECT_EQ(shown.at(1)["money"].toLong(), 500'000);
    EXPECT_EQ(shown.at(0)["time"].toLong() - shown.at(1)["time"].toLong(), 24 * 3600) << "a day apart";
}

// The pool opens at the house's stake, grows by each ticket sold and pays each winner a share of it; the
// winners are the accounts, dated when they won.
TEST(StandInLiveLists, TheLuckyPotsPoolAndWinnersFollowTheTicketsAndThePrizes) {
    Clock::freeze(MORNING);
    StandIn server;
    const WireClient guest(server, "guest");
    LuckyPot& pot = server.world().state.get<LuckyPot>();
    EXPECT_EQ(pot.pool, LuckyPot::OPENING_STAKE);
    EXPECT_EQ(guest.call("duojindao/getRewardUids")["rewardUids"].size(), 0);
    sellLuckyPotTicket(server.world(), 1'000'000);
    winLuckyPot(server.world(), guest.account(), 9, parseCards("As Ah Ac Ad Qs"));
    EXPECT_EQ(pot.pool, 11'000'000 - 1'100'000) << "four of a kind takes a tenth";

    const Value rows = guest.call("duojindao/getRewardUids")["rewardUids"];
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0)["uid"], guest.uid());
    EXPECT_EQ(rows.at(0)["lotteryMoney"].toLong(), 1'100'000);
    EXPECT_EQ(rows.at(0)["time"].toString(), "2025-03-14 09:30:00");
}

// Today's tab ranks the goals of today, yesterday's those of the day before, the masters' those of all time.
TEST(StandInLiveLists, ThePenaltyKicksThreeTabsRankTheirOwnGoals) {
    Clock::freeze(MORNING);
    StandIn server;
    const WireClient early(server, "early");
    const WireClient late(server, "late");
    early.call("mobileCup/report", "num=5");
    early.call("mobileCup/report", "num=4");
    late.call("mobileCup/report", "num=3");
    server.advanceDay();
    late.call("mobileCup/report", "num=2");
    const QString earlyNick = early.account().nick;
    const QString lateNick = late.account().nick;
    struct Tab {
        const char* operation;
        const char* fields;
        QStringList nicks;
        std::vector<int> goals;
    };
    for (const Tab& tab : {Tab{"mobileCup/rankData", "", {lateNick}, {2}},
                           Tab{"mobileCup/rankData", "type=1", {earlyNick, lateNick}, {9, 3}},
                           Tab{"mobileCup/topRank", "", {earlyNick, lateNick}, {9, 5}}}) {
        SCOPED_TRACE(std::string(tab.operation) + " " + tab.fields);
        const Value rows = early.call(tab.operation, tab.fields)["data"];
        EXPECT_EQ(nicksOf(rows, "nick"), tab.nicks);
        for (int row = 0; row < rows.size() && row < int(tab.goals.size()); ++row)
            EXPECT_EQ(rows.at(row)["num"], tab.goals[row]);
    }
    server.advanceDay();
    server.advanceDay();
    EXPECT_EQ(early.call("mobileCup/rankData", "type=1")["data"].size(), 0) << "nobody kicked yesterday";
}

// Today's diamond ranking ranks what the people and the house's players have earned today; the day's end
// makes it yesterday's, whose podium claims its prize once.
TEST(StandInLiveLists, TheDiamondRankingRanksTheDaysEarningsAndItsEndPlacesThePodium) {
    Clock::freeze(MORNING);
    StandIn server;
    const WireClient third(server, "third");
    const WireClient first(server, "first");
    Account& house = *server.world().findAccount([](const Account& account) { return account.isBot; });
    const Chips blind = server.world().state.get<DiamondRules>().blinds.front();
    const auto earn = [&](Account& account, int hands) {
        account.state.get<PlayedHands>().bySmallBlind[blind] += hands;
    };
    EXPECT_EQ(third.call("diamond/rank", "type=0")["ret"], 0) << "no ranking before anybody has earned";
    earn(third.account(), 30);
    earn(first.account(), 50);
    earn(house, 40);
    const QStringList podium{first.account().nick, house.nick, third.account().nick};

    const Value today = third.call("diamond/rank", "type=0");
    EXPECT_EQ(nicksOf(today["data"], "nick"), podium);
    EXPECT_EQ(today["data"].at(1)["num"], 40);
    EXPECT_EQ(today["rank"], 3);

    server.advanceDay();
    const Value yesterday = third.call("diamond/rank", "type=1");
    EXPECT_EQ(nicksOf(yesterday["data"], "nick"), podium);
    EXPECT_EQ(yesterday["rank"], 3);
    EXPECT_EQ(yesterday["see"], 0) << "the third place's prize is owed";
    EXPECT_EQ(third.call("diamond/rank", "type=0")["data"].size(), 0) << "nobody has earned any today";

    const Chips before = third.account().money();
    EXPECT_EQ(third.call("diamond/rankReward", "id=1")["ret"], 0) << "not the third's place";
    const Value granted = third.call("diamond/rankReward", "id=3");
    EXPECT_EQ(granted["ret"], 1);
    EXPECT_EQ(third.call("diamond/rankReward", "id=3")["ret"], 0) << "once";
    EXPECT_EQ(third.account().money() - before, DIAMOND_PODIUM_PRIZES[2]);
    EXPECT_EQ(granted["desc"], chipsText(DIAMOND_PODIUM_PRIZES[2])) << "what it said it paid";
    EXPECT_EQ(first.call("diamond/checkRank")["ret"], 1);
    const Chips firstBefore = first.account().money();
    EXPECT_EQ(first.call("diamond/rankReward", "id=1")["ret"], 1);
    EXPECT_EQ(first.account().money() - firstBefore, DIAMOND_PODIUM_PRIZES[0]);

    // The activity's page announces the podium's prizes that the claims pay.
    server.world().settings.activities = {17};
    const QString rules = first.call("act/list").at(0)["cont"].toString();
    for (const Chips prize : DIAMOND_PODIUM_PRIZES)
        EXPECT_TRUE(rules.contains(chipsText(prize))) << rules.toStdString();
}

} // namespace cardora::devserver
