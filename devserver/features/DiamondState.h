#pragma once

#include "devserver/base/Units.h"

#include <QStringList>

#include <array>
#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;
struct Account;
class World;

/// What yesterday's first, second and third places of the diamond ranking win, each claimed once; the
/// activity's page names them.
inline constexpr std::array<Chips, 3> DIAMOND_PODIUM_PRIZES{5'000'000, 2'000'000, 1'000'000};

/// The diamond activity as the servers run it: which skin the login names, the blinds whose hands earn
/// diamonds and how many, and the three exchange tiers.
struct DiamondRules {
    static constexpr std::string_view NOT_KEPT_BECAUSE =
        "the rules come with the program; a test sets them for its own run";

    static constexpr int OFF = 0;
    static constexpr int DIAMONDS = 1;
    static constexpr int GOLDEN_KEYS = 2;

    int skin = OFF;
    std::vector<Chips> blinds{10'000, 20'000, 50'000, 100'000, 200'000, 500'000, 1'000'000};
    std::vector<int> rates{1, 2, 4, 6, 10, 15, 25};
    std::array<int, 3> thresholds{20, 100, 500};
    /// What each tier pays, which its row names too.
    std::array<Chips, 3> prizes{50'000, 300'000, 2'000'000};
    std::array<bool, 3> open{true, true, true};
    /// The place of a player below the top thirty: the servers rank many more than they list.
    int outsidePlace = 201;
    /// No ranking on either day.
    bool emptyRankings = false;
};

/// One account's diamonds beyond those that its hands earned, and its place in yesterday's ranking.
struct DiamondBook {
    static constexpr std::string_view KEPT_AS = "diamonds";

    int spent = 0;
    /// 0 for a place below the top three.
    int yesterdayPlace = 0;
    /// The place in yesterday's ranking, the podium's too; 0 for an account that earned nothing yesterday.
    int yesterdayRank = 0;
    /// The day on which yesterday's reward was claimed.
    qint64 claimedOn = -1;
    /// What the account's hands had earned when the day began.
    int earnedBeforeToday = 0;
};

/// A row of a day's diamond ranking.
struct DiamondStanding {
    Uid uid = 0;
    QString nick;
    QString picture;
    int diamonds = 0;
};

/// Yesterday's ranking as it stood when the day ended: the accounts that earned diamonds that day, most
/// first.
struct DiamondDays {
    static constexpr std::string_view KEPT_AS = "diamondDays";

    std::vector<DiamondStanding> yesterday;
};

void keep(Keeper& keeper, DiamondStanding& standing);
void keep(Keeper& keeper, DiamondDays& days);

void keep(Keeper& keeper, DiamondBook& book);

/// What the account holds: the diamonds that its hands at the listed blinds earned, less those it spent.
int diamondsOf(World& world, Account& account);
/// What the account's hands have earned since the day began.
int diamondsToday(World& world, Account& account);
/// Today's ranking: the people and the house's players who have earned diamonds today, most first.
std::vector<DiamondStanding> diamondStandingsToday(World& world);
/// Ends the day of the ranking, as the calendar's next day begins: today's becomes yesterday's, with each
/// account's place in it, and the next day counts from nothing.
void closeDiamondDay(World& world);

} // namespace cardora::devserver
