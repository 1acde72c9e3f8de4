#pragma once

#include "domain/CookieKeys.h"

#include <QLatin1StringView>

#include <array>

namespace cardora {

/// The kinds of daily task, each named after the counter that drives it, in the order in which the task
/// list is read.
enum class TaskCounter {
    currentPayCount,
    currentWinCount,
    twoWinningStreak,
    threeWinningStreak,
    currentPokerCount,
    roundWinChips,
    middleWinCount,
    seniorWinCount,
    sendTableGifts,
    usePropCount,
    enterIntoKnockout,
    enterIntoTournament,
    winKnockout,
    currentBoxCount,
    useSmallLabasCount,
    superLottoCount,
    inviteFriendsCount,
    sharesCount,
    levelNum,
};

/// One kind: its key in the task list reply, the store key of its counter (followed by the user id) and
/// whether the counter is kept as a double.
/// A store key as a view, taken by its length: the sanitizers' builds cannot test a key's address in a
/// constant.
template <std::size_t N>
[[nodiscard]] constexpr QLatin1StringView storeKey(const char (&key)[N]) {
    return {key, qsizetype(N - 1)};
}

struct TaskCounterSpec {
    TaskCounter counter;
    QLatin1StringView taskKey;
    QLatin1StringView storeKey;
    bool isNumber = false;
};

inline constexpr std::array<TaskCounterSpec, 19> TASK_COUNTERS{{
    {TaskCounter::currentPayCount, QLatin1StringView("pays"),
     storeKey(CookieKeys::REPORTER_CURRENT_PAY_COUNT), true},
    {TaskCounter::currentWinCount, QLatin1StringView("wins"),
     storeKey(CookieKeys::REPORTER_CURRENT_WIN_COUNT)},
    {TaskCounter::twoWinningStreak, QLatin1StringView("twoWinningStreak"),
     storeKey(CookieKeys::REPORTER_TWO_WINNING_STREAK)},
    {TaskCounter::threeWinningStreak, QLatin1StringView("threeWinningStreak"),
     storeKey(CookieKeys::REPORTER_THREE_WINNING_STREAK)},
    {TaskCounter::currentPokerCount, QLatin1StringView("pokers"),
     storeKey(CookieKeys::REPORTER_CURRENT_POKER_COUNT)},
    {TaskCounter::roundWinChips, QLatin1StringView("maxWinChips"),
     storeKey(CookieKeys::REPORTER_ROUND_WIN_CHIPS), true},
    {TaskCounter::middleWinCount, QLatin1StringView("middleWins"),
     storeKey(CookieKeys::REPORTER_MIDDLE_WIN_COUNT)},
    {TaskCounter::seniorWinCount, QLatin1StringView("seniorWins"),
     storeKey(CookieKeys::REPORTER_SENIOR_WIN_COUNT)},
    {TaskCounter::sendTableGifts, QLatin1StringView("gifts"),
     storeKey(CookieKeys::REPORTER_SEND_TABLE_GIFTS)},
    {TaskCounter::usePropCount, QLatin1StringView("props"), storeKey(CookieKeys::REPORTER_USE_PROP_COUNT)},
    {TaskCounter::enterIntoKnockout, QLatin1StringView("matches"),
     storeKey(CookieKeys::REPORTER_ENTER_INTO_KNOCKOUT)},
    {TaskCounter::enterIntoTournament, QLatin1StringView("joinTournaments"),
     storeKey(CookieKeys::REPORTER_ENTER_INTO_TOURNAMENT)},
    {TaskCounter::winKnockout, QLatin1StringView("winKnockouts"),
     storeKey(CookieKeys::REPORTER_WIN_KNOCKOUT)},
    {TaskCounter::currentBoxCount, QLatin1StringView("boxs"), storeKey(CookieKeys::REPORTER_OPEN_BOX)},
    {TaskCounter::useSmallLabasCount, QLatin1StringView("speakers"),
     storeKey(CookieKeys::REPORTER_SMALL_LABA)},
    {TaskCounter::superLottoCount, QLatin1StringView("lottos"), storeKey(CookieKeys::REPORTER_SUPER_LOTTO)},
    {TaskCounter::inviteFriendsCount, QLatin1StringView("invites"),
     storeKey(CookieKeys::REPORTER_INVITE_FRIEND)},
    {TaskCounter::sharesCount, QLatin1StringView("shares"), storeKey(CookieKeys::REPORTER_SHARES_COUNT)},
    {TaskCounter::levelNum, QLatin1StringView("levels"), storeKey(CookieKeys::REPORTER_LEVEL_COUNT)},
}};

[[nodiscard]] constexpr const TaskCounterSpec& specOf(TaskCounter counter) {
    return TASK_COUNTERS[static_cast<std::size_t>(counter)];
}

} // namespace cardora
