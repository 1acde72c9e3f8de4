#include "devserver/features/TournamentBook.h"
#include "devserver/base/Keeper.h"

#include "devserver/world/Stakes.h"

#include <QStringList>

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int KNOCKOUT_PORTS = MATCH_ROOM_PORTS_BEGIN;

/// Type, entry, service, points, seats.
const std::vector<SngTier> TIERS = {
    {1, 20'000, 2'000, 10, 5},       {2, 100'000, 10'000, 20, 5},     {3, 1'000'000, 100'000, 50, 5},
    {4, 5'000'000, 500'000, 100, 5}, {5, 20'000, 2'000, 10, 9},       {6, 100'000, 10'000, 20, 9},
    {7, 1'000'000, 100'000, 50, 9},  {8, 5'000'000, 500'000, 100, 9},
};

/// The shares of a sit-and-go's entry fees, in per cent, by place, at five seats and at nine.
constexpr std::array<int, 2> SHARES_AT_FIVE{65, 35};
constexpr std::array<int, 3> SHARES_AT_NINE{50, 30, 20};
/// A sit-and-go's currency and experience by place; those below the paid places earn the last experience.
constexpr std::array<int, 3> SNG_MIRRUN{2, 1, 0};
/// The shares of the tier's points, in per cent, that each paid place earns.
constexpr std::array<int, 3> SNG_POINT_SHARES{100, 50, 20};
constexpr std::array<int, 4> SNG_EXPERIENCE{120, 80, 50, 10};

/// A tournament's prizes as divisors of the first: the 2nd, the 3rd, each of the 4th to the 6th, each of the
/// 7th to the 9th.
constexpr std::array<int, 4> BELOW_FIRST{2, 5, 20, 50};
constexpr int PAID_PLACES = 9;
/// The places that share each prize of the list after the first three.
constexpr int PLACES_IN_A_BAND = 3;

/// A free run's first prize, and a paid one's for each step of its fee.
constexpr Chips FREE_FIRST_PRIZE = MILLION;
constexpr Chips FIRST_PRIZE_STEP = 5 * MILLION;

std::vector<ScheduledRun> schedule(Duration firstStart, Duration apart) {
    std::vector<ScheduledRun> runs;
    const QStringList names = {"Giải Khởi Động", "Giải Chip Vàng", "Giải Xu Bạc",    "Giải Điểm Cao",
                               "Giải Song Hành", "Giải Ánh Bạc",   "Giải Hoàng Hôn", "Giải Tranh Ngôi",
                               "Giải Đêm Sao",   "Giải Bình Minh", "Giải Thẻ Mời"};
    // The evening's runs, then the next morning's.
    constexpr int MORNING_FROM = 6;
    for (int kind = 0; kind <= ScheduledRun::INVITATION; ++kind) {
        runs.push_back(
            {.mid = 101 + kind,
             .name = names[kind],
             .start = firstStart + apart * kind + std::chrono::hours(kind >= MORNING_FROM ? 9 : 0),
             .kind = kind,
             .chips = 200'000 * (1 + kind % 3),
             .mirrun = 5 + kind,
             .points = 100 + 50 * (kind % 4),
             .matchType = kind % 5 == 1   ? 1
                          : kind % 5 == 3 ? 2
                                          : 0,
             .isSupportRebuy = kind % 2 == 0,
             .firstPrize = kind == ScheduledRun::FREE ? FREE_FIRST_PRIZE : FIRST_PRIZE_STEP * (1 + kind % 3),
             .isDaily = true});
    }
    for (int index = 0; index < 4; ++index) {
        runs.push_back({.mid = 201 + index,
                        .name = QStringLiteral("Giải Tuần %1").arg(51 - index),
                        .start = -std::chrono::hours(20 + 24 * index),
                        .kind = ScheduledRun::CHIP,
                        .chips = 500'000,
                        .matchType = index % 2 + 1,
                        .firstPrize = 2 * FIRST_PRIZE_STEP,
                        .isEnd = true,
                        .hasResult = true});
    }
    return runs;
}

} // namespace

MatchPrize SngTier::prizeOf(int place) const {
    const Chips pool = applyCharge * seats;
    const int index = place - 1;
    MatchPrize prize{.experience = SNG_EXPERIENCE[std::clamp(index, 0, int(SNG_EXPERIENCE.size()) - 1)]};
    if (place < 1 || place > paidPlaces()) {
        return prize;
    }
    prize.chips = pool * (seats > 5 ? SHARES_AT_NINE[index] : SHARES_AT_FIVE[index]) / 100;
    prize.mirrun = SNG_MIRRUN[index];
    prize.points = points * SNG_POINT_SHARES[index] / 100;
    return prize;
}

QString SngTier::prizeList() const {
    QStringList prizes;
    for (int place = 1; place <= paidPlaces(); ++place) {
        prizes << QString::number(prizeOf(place).chips);
    }
    return prizes.join('/');
}

void MatchResults::finish(int place, Chips prize, bool isPaid) {
    ++entries;
    if (place >= 1 && place <= int(podiums.size())) {
        ++podiums[place - 1];
    }
    won += prize;
    wasLastPaid = isPaid;
}

int ScheduledRun::entrantCount() const {
    std::set<Uid> everybody = field;
    everybody.insert(entrants.begin(), entrants.end());
    // Until its tables open, the house's players are those that they will seat.
    return int(everybody.size()) + (field.empty() && !isEnd ? TournamentBook::HOUSE_PLAYERS : 0);
}

Chips ScheduledRun::prizeOf(int place) const {
    if (place < 1 || place > PAID_PLACES) {
        return 0;
    }
    if (place == 1) {
        return firstPrize;
    }
    const int band = std::min(place - 2, 2 + (place - 4) / PLACES_IN_A_BAND);
    return firstPrize / BELOW_FIRST[band];
}

QString ScheduledRun::prizeList() const {
    QStringList prizes;
    for (const int place : {1, 2, 3, 4, 7}) {
        prizes << shortAmount(prizeOf(place));
    }
    return prizes.join("##");
}

QString shortAmount(Chips chips) {
    constexpr std::array<std::pair<Chips, char>, 2> UNITS{{{MILLION, 'M'}, {1000, 'K'}}};
    for (const auto& [unit, letter] : UNITS) {
        if (chips >= unit) {
            return QString::number(double(chips) / double(unit), 'g', 4) + QChar(letter);
        }
    }
    return QString::number(chips);
}

TournamentBook::TournamentBook(Duration firstStart, Duration apart)
    : tiers(TIERS), runs(schedule(firstStart, apart)) {
    for (int index = 0; index < std::ssize(tiers); ++index) {
        tiers[index].port = KNOCKOUT_PORTS + index;
    }
}

void TournamentBook::renewDay(Duration now) {
    for (ScheduledRun& run : runs) {
        const bool isOver = run.isEnd || (!run.isStarted && run.entrants.empty());
        if (!run.isDaily || run.start > now || !isOver)
            continue;
        while (run.start <= now)
            run.start += std::chrono::hours(24);
        // The same tournament, a new run: what the last one held is gone with it.
        run = ScheduledRun{.mid = run.mid,
                           .name = run.name,
                           .start = run.start,
                           .kind = run.kind,
                           .chips = run.chips,
                           .mirrun = run.mirrun,
                           .points = run.points,
                           .matchType = run.matchType,
                           .isSupportRebuy = run.isSupportRebuy,
                           .firstPrize = run.firstPrize,
                           .isDaily = true};
    }
}

ScheduledRun* TournamentBook::run(int mid) {
    const auto found = std::ranges::find(runs, mid, &ScheduledRun::mid);
    return found == runs.end() ? nullptr : &*found;
}

const SngTier* TournamentBook::tierAt(int port) const {
    const auto found = std::ranges::find(tiers, port, &SngTier::port);
    return found == tiers.end() ? nullptr : &*found;
}

ScheduledRun* TournamentBook::runAt(int port) {
    const auto found =
        std::ranges::find_if(runs, [port](const ScheduledRun& run) { return run.port() == port; });
    return found == runs.end() ? nullptr : &*found;
}

void keep(Keeper& keeper, MatchResults& results) {
    keeper("entries", results.entries)("podiums", results.podiums)("won", results.won);
    keeper("wasLastPaid", results.wasLastPaid);
}

void keep(Keeper& keeper, MatchRecord& record) {
    keeper("tournaments", record.tournaments)("knockouts", record.knockouts);
}

} // namespace cardora::devserver
