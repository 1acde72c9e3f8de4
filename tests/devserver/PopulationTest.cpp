#include "devserver/world/Population.h"
#include "devserver/StandIn.h"
#include "devserver/poker/HandRank.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

/// Every new person wears it, so a bot never does.
const QString NEWCOMERS_FACE = "1";

/// Nobody at the table shares a name or a built-in face with another, nor wears a newcomer's.
void expectFacesAndNamesOfTheirOwn(Table& table, std::uint32_t seed) {
    QStringList faces{NEWCOMERS_FACE};
    QStringList names;
    for (const Seat* seat : table.seats()) {
        const QString& picture = seat->account->picture;
        if (picture.size() <= 2) {
            EXPECT_FALSE(faces.contains(picture)) << "seed " << seed << ", face " << picture.toStdString();
            faces << picture;
        }
        EXPECT_FALSE(names.contains(seat->account->nick))
            << "seed " << seed << ", name " << seat->account->nick.toStdString();
        names << seat->account->nick;
    }
}

/// The five cards of a best hand's record, and the type it names, which must be theirs; a royal flush is
/// kept as a straight flush.
void expectBestHandOfItsOwnType(const QString& record, const QString& who) {
    ASSERT_EQ(record.size(), 11) << who.toStdString();
    Cards cards;
    for (qsizetype place = 1; place < record.size(); place += 2)
        cards.push_back(
            makeCard(record.mid(place, 1).toInt(nullptr, 16), record.mid(place + 1, 1).toInt(nullptr, 16)));
    EXPECT_TRUE(std::ranges::all_of(cards, isCard)) << who.toStdString();
    const int type =
        std::min(static_cast<int>(rankHand(cards).type), static_cast<int>(HandType::StraightFlush));
    EXPECT_EQ(record.left(1).toInt(nullptr, 16), type) << who.toStdString();
}

} // namespace

// What an account has won shows in its records: a biggest win, a best hand of real cards and more money once
// held than now; one that never won has neither a biggest win nor a best hand.
TEST(Population, EverySeededAccountsRecordsFollowFromItsPast) {
    StandIn server;
    for (const auto& [uid, account] : server.world().accounts()) {
        const QString who = QString("%1 (%2 won)").arg(account.nick).arg(account.wins);
        EXPECT_GE(account.mostMoney, account.money()) << who.toStdString();
        if (account.wins == 0) {
            EXPECT_EQ(account.biggestWin, 0) << who.toStdString();
            EXPECT_TRUE(account.bestHand.isEmpty()) << who.toStdString();
            continue;
        }
        EXPECT_GT(account.biggestWin, 0) << who.toStdString();
        EXPECT_GT(account.mostMoney, account.money()) << who.toStdString();
        expectBestHandOfItsOwnType(account.bestHand, who);
    }
    const auto mailed = std::ranges::find_if(server.world().accounts(),
                                             [](const auto& entry) { return !entry.second.email.isEmpty(); });
    EXPECT_GT(mailed->second.wins, 0);
}

TEST(Population, NoTwoResidentsAtATableShareANameOrABuiltInFaceNorWearANewcomers) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 770001U, 770006U}) {
        StandIn server({.seed = seed});
        for (const auto& table : server.world().tables())
            expectFacesAndNamesOfTheirOwn(*table, seed);

        Stage full{.rules = {.seats = 9}, .opponents = {}};
        for (const int seatId : {0, 1, 2, 3, 5, 6, 7, 8})
            full.opponents.push_back({.seat = seatId});
        expectFacesAndNamesOfTheirOwn(server.stage(full), seed);
    }
}

// Each account has a circle of its own among the house's players, some at tables, some online away from them
// and some gone for days, and every friendship goes both ways.
TEST(Population, EachNewcomerHasACircleOfItsOwn) {
    StandIn server;
    World& world = server.world();
    Account& first = addNewcomer(world);
    Account& second = addNewcomer(world);
    EXPECT_NE(first.friends, second.friends);
    for (const Account* person : {&first, &second}) {
        std::array<int, 3> kinds{};
        for (const Uid uid : person->friends) {
            const Account& other = *world.account(uid);
            EXPECT_TRUE(other.isBot);
            EXPECT_TRUE(other.friends.contains(person->uid));
            ++kinds[other.tableId != 0 ? 0 : other.daysOffline == 0 ? 1 : 2];
        }
        EXPECT_EQ(kinds, (std::array{7, 3, 3})) << "seated, online, away";
    }
    // A list of friends never shows one name twice.
    for (int newcomer = 0; newcomer < 30; ++newcomer) {
        QStringList names;
        for (const Uid uid : addNewcomer(world).friends)
            names << world.account(uid)->nick;
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();
    }
}

} // namespace cardora::devserver
