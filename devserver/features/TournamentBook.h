#pragma once

#include "devserver/Settings.h"
#include "devserver/base/Units.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;

/// What a place in a match wins.
struct MatchPrize {
    Chips chips = 0;
    int mirrun = 0;
    int points = 0;
    int experience = 0;
};

/// One sit-and-go tier. Types 1 to 4 play at five seats, 5 to 8 at nine. Its places are paid from the entry
/// fees of its seats; the service fee is the house's. Its points are what its winner earns of the points that
/// tournaments take as fees, and what the list names as the entry in points.
struct SngTier {
    int type = 1;
    Chips applyCharge = 0;
    Chips serviceCharge = 0;
    int points = 0;
    int seats = 5;
    int port = 0;

    /// Two places are paid at five seats, three at nine.
    [[nodiscard]] int paidPlaces() const { return seats > 5 ? 3 : 2; }
    /// Nothing but experience below the paid places.
    [[nodiscard]] MatchPrize prizeOf(int place) const;
    /// The paid places' chips, joined by "/", as the tier list names them.
    [[nodiscard]] QString prizeList() const;
};

/// What an entrant paid for a run, which a run cut short by a restart gives back.
struct EntryFee {
    Chips chips = 0;
    int mirrun = 0;
    int points = 0;
    int cards = 0;
};

/// One run of a tournament on the stand-in's clock.
struct ScheduledRun {
    /// 0 free, 1 chips, 2 currency, 3 points, 4 to 9 two of these, 10 an invitation card.
    enum Kind : int {
        FREE,
        CHIP,
        VX,
        SCORE,
        CHIP_SCORE,
        VX_SCORE,
        VX_CHIP,
        SCORE_CHIP,
        SCORE_VX,
        CHIP_VX,
        INVITATION
    };

    int mid = 0;
    QString name;
    /// On the scheduler's clock; entry opens `ENTRY_OPENS` before.
    Duration start{};
    int kind = CHIP;
    Chips chips = 0;
    int mirrun = 0;
    int points = 0;
    int matchType = 0;
    bool isSupportRebuy = false;
    /// The chips that the winner takes; the other paid places take their shares of it.
    Chips firstPrize = 0;
    /// The entrants have been asked to their tables.
    bool isEntryAnnounced = false;
    bool isStarted = false;
    bool isEnd = false;
    bool hasResult = false;
    /// Held again at its hour on the next day, once it is over.
    bool isDaily = false;
    Duration startedAt{};
    Duration endedAt{};
    /// Those who have signed up, and have paid unless the run is free.
    std::set<Uid> entrants{};
    std::map<Uid, EntryFee> fees{};
    /// Everybody who has sat at one of its tables, the house's players included.
    std::set<Uid> field{};
    /// The entrants who have taken part: seated at its start, or since. Each counts once toward the day's
    /// task, and is taken back from it when a restart calls the run off before it gave them a place.
    std::set<Uid> takingPart{};
    /// Those who have gone out, the last out first; a finished run's winner leads it.
    std::vector<Uid> leaders{};
    /// Where each entrant was last asked to the run's tables, 0 away from the tables or a cash table, and
    /// when.
    std::map<Uid, std::pair<int, Duration>> askedAt{};
    /// Since when no person has watched its tables, once it has started.
    std::optional<Duration> unattendedSince{};

    [[nodiscard]] int port() const { return MATCH_ROOM_PORTS_BEGIN + 100 + mid % 200; }
    [[nodiscard]] int listType() const { return isEnd ? 3 : matchType != 0 ? 2 : 1; }
    /// The entrants and the house's players together.
    [[nodiscard]] int entrantCount() const;
    /// None below the ninth place.
    [[nodiscard]] Chips prizeOf(int place) const;
    /// The prizes of the 1st, 2nd and 3rd places, the 4th to the 6th and the 7th to the 9th, each written
    /// short and joined by "##".
    [[nodiscard]] QString prizeList() const;
};

/// A player's matches of one kind, as the foot of its hall shows them. A match counts once it has given the
/// player a place: one left before its start or called off by a restart was not played.
struct MatchResults {
    int entries = 0;
    /// How often the player finished first, second and third.
    std::array<int, 3> podiums{};
    Chips won = 0;
    /// Whether the last match finished among the paid places; unknown before the first.
    std::optional<bool> wasLastPaid{};

    /// Counts the match with its place and prize.
    void finish(int place, Chips prize, bool isPaid);
};

/// A player's tournaments and sit-and-go matches, kept with the account.
struct MatchRecord {
    static constexpr std::string_view KEPT_AS = "matchRecord";

    MatchResults tournaments;
    MatchResults knockouts;
};

void keep(Keeper& keeper, MatchRecord& record);

/// The prize that the next `match/reward` hands out, in place of the run's own.
struct TournamentPrize {
    QString desc;
    QString goods;
    int props = 0;
};

/// A round amount as the lists write it: "10M", "500K", "1.5M".
[[nodiscard]] QString shortAmount(Chips chips);

/// The sit-and-go tiers, the tournaments' schedule, and what tests set about them.
struct TournamentBook {
    static constexpr std::string_view KEPT_AS = "tournaments";

    static constexpr Duration ENTRY_OPENS = std::chrono::minutes(10);
    /// The house's players that a run's tables seat before anybody else enters.
    static constexpr int HOUSE_PLAYERS = 14;

    /// The day's first run begins that long after the start, and each other one that far after the last.
    explicit TournamentBook(Duration firstStart = Settings{}.firstTournamentIn,
                            Duration apart = Settings{}.tournamentsApart);

    std::vector<SngTier> tiers;
    std::vector<ScheduledRun> runs;

    /// Answers every sign-up with this code, taking no fee, while it is set.
    std::optional<int> applyAnswer;
    std::optional<TournamentPrize> prize;

    /// Brings each daily run that is over, or whose hour passed without an entrant, back at its hour on the
    /// day that `now` is in or the next.
    void renewDay(Duration now);

    [[nodiscard]] ScheduledRun* run(int mid);
    [[nodiscard]] const SngTier* tierAt(int port) const;
    [[nodiscard]] ScheduledRun* runAt(int port);
};

void keep(Keeper& keeper, TournamentBook& book);

} // namespace cardora::devserver
