#include "devserver/features/TournamentBook.h"

#include "devserver/world/Stakes.h"

#include <QStringList>

#include <algorithm>

namespace cardora::devserver {

namespace {

using std::chrono::minutes;

constexpr int KNOCKOUT_PORTS = MATCH_ROOM_PORTS_BEGIN;

/// Type, entry, service, points, players, prizes.
const std::vector<SngTier> TIERS = {
    {1, 20'000, 2'000, 10, 3, "100000/60000", 5},
    {2, 100'000, 10'000, 20, 2, "500000/300000", 5},
    {3, 1'000'000, 100'000, 50, 4, "5000000/3000000", 5},
    {4, 5'000'000, 500'000, 100, 1, "25000000/15000000", 5},
    {5, 20'000, 2'000, 10, 6, "150000/90000/30000", 9},
    {6, 100'000, 10'000, 20, 4, "750000/450000/150000", 9},
    {7, 1'000'000, 100'000, 50, 8, "7500000/4500000/1500000", 9},
    {8, 5'000'000, 500'000, 100, 2, "40000000/20000000/10000000", 9},
};

std::vector<ScheduledRun> schedule(Duration firstStart) {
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
             .start = firstStart + minutes(35 * kind) + std::chrono::hours(kind >= MORNING_FROM ? 9 : 0),
             .kind = kind,
             .chips = 200'000 * (1 + kind % 3),
             .mirrun = 5 + kind,
             .points = 100 + 50 * (kind % 4),
             .matchType = kind % 5 == 1   ? 1
                          : kind % 5 == 3 ? 2
                                          : 0,
             .isSupportRebuy = kind % 2 == 0,
             .isDaily = true,
             .entrantsShown = 12 + 7 * kind});
    }
    for (int index = 0; index < 4; ++index) {
        runs.push_back({.mid = 201 + index,
                        .name = QStringLiteral("Giải Tuần %1").arg(51 - index),
                        .start = -std::chrono::hours(20 + 24 * index),
                        .kind = ScheduledRun::CHIP,
                        .chips = 500'000,
                        .matchType = index % 2 + 1,
                        .isEnd = true,
                        .hasResult = index != 3,
                        .entrantsShown = 48 + 9 * index});
    }
    return runs;
}

} // namespace

Chips tournamentPrize(int place) {
    constexpr std::array<Chips, 9> PRIZES{10 * MILLION, 5 * MILLION, 3 * MILLION, 2 * MILLION, 2 * MILLION,
                                          MILLION,      MILLION,     MILLION,     MILLION};
    return place >= 1 && place <= int(PRIZES.size()) ? PRIZES[place - 1] : 0;
}

TournamentBook::TournamentBook(Duration firstStart) : tiers(TIERS), runs(schedule(firstStart)) {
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
        run.isStartAwaited = run.isStarted = run.isEnd = run.hasResult = false;
        run.entrants.clear();
        run.fees.clear();
        run.leaders.clear();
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

} // namespace cardora::devserver
