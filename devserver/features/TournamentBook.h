#pragma once

#include "devserver/Settings.h"
#include "devserver/base/Units.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace cardora::devserver {

/// One sit-and-go tier. Types 1 to 4 play at five seats, 5 to 8 at nine.
struct SngTier {
    int type = 1;
    Chips applyCharge = 0;
    Chips serviceCharge = 0;
    int points = 0;
    int players = 0;
    QString prize;
    int seats = 5;
    int port = 0;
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
    /// The start is awaited from the first entrant's seating on, and happens once for all its tables.
    bool isStartAwaited = false;
    bool isStarted = false;
    bool isEnd = false;
    bool hasResult = false;
    /// Held again at its hour on the next day, once it is over.
    bool isDaily = false;
    int entrantsShown = 0;
    std::set<Uid> entrants{};
    std::map<Uid, EntryFee> fees{};
    /// The leaders of a finished run, by place.
    std::vector<Uid> leaders{};

    [[nodiscard]] int port() const { return MATCH_ROOM_PORTS_BEGIN + 100 + mid % 200; }
    [[nodiscard]] int listType() const { return isEnd ? 3 : matchType != 0 ? 2 : 1; }
};

/// The prize that the next `match/reward` hands out.
struct TournamentPrize {
    QString desc;
    QString goods;
    int props = 0;
};

/// The chips that a place in a tournament wins; none below the ninth.
[[nodiscard]] Chips tournamentPrize(int place);

/// The sit-and-go tiers, the tournaments' schedule, and what tests set about them.
struct TournamentBook {
    static constexpr Duration ENTRY_OPENS = std::chrono::minutes(10);

    /// The day's first run begins that long after the start, and the others at their intervals after it.
    explicit TournamentBook(Duration firstStart = Settings{}.firstTournamentIn);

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

} // namespace cardora::devserver
