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
struct TaskCounterSpec {
    TaskCounter counter;
    QLatin1StringView taskKey;
    QLatin1StringView storeKey;
    bool isNumber = false;
};

inline constexpr std::array<TaskCounterSpec, 19> TASK_COUNTERS{{
    {TaskCounter::currentPayCount, QLatin1StringView("pays"),
     QLatin1StringView(CookieKeys::REPORTER_CURRENT_PAY_COUNT), true},
    {TaskCounter::currentWinCount, QLatin1StringView("wins"),
     QLatin1StringView(CookieKeys::REPORTER_CURRENT_WIN_COUNT)},
    {TaskCounter::twoWinningStreak, QLatin1StringView("twoWinningStreak"),
     QLatin1StringView(CookieKeys::REPORTER_TWO_WINNING_STREAK)},
    {TaskCounter::threeWinningStreak, QLatin1StringView("threeWinningStreak"),
     QLatin1StringView(CookieKeys::REPORTER_THREE_WINNING_STREAK)},
    {TaskCounter::currentPokerCount, QLatin1StringView("pokers"),
     QLatin1StringView(CookieKeys::REPORTER_CURRENT_POKER_COUNT)},
    {TaskCounter::roundWinChips, QLatin1StringView("maxWinChips"),
     QLatin1StringView(CookieKeys::REPORTER_ROUND_WIN_CHIPS), true},
    {TaskCounter::middleWinCount, QLatin1StringView("middleWins"),
     QLatin1StringView(CookieKeys::REPORTER_MIDDLE_WIN_COUNT)},
    {TaskCounter::seniorWinCount, QLatin1StringView("seniorWins"),
     QLatin1StringView(CookieKeys::REPORTER_SENIOR_WIN_COUNT)},
    {TaskCounter::sendTableGifts, QLatin1StringView("gifts"),
     QLatin1StringView(CookieKeys::REPORTER_SEND_TABLE_GIFTS)},
    {TaskCounter::usePropCount, QLatin1StringView("props"),
     QLatin1StringView(CookieKeys::REPORTER_USE_PROP_COUNT)},
    {TaskCounter::enterIntoKnockout, QLatin1StringView("matches"),
     QLatin1StringView(CookieKeys::REPORTER_ENTER_INTO_KNOCKOUT)},
    {TaskCounter::enterIntoTournament, QLatin1StringView("joinTournaments"),
     QLatin1StringView(CookieKeys::REPORTER_ENTER_INTO_TOURNAMENT)},
    {TaskCounter::winKnockout, QLatin1StringView("winKnockouts"),
     QLatin1StringView(CookieKeys::REPORTER_WIN_KNOCKOUT)},
    {TaskCounter::currentBoxCount, QLatin1StringView("boxs"),
     QLatin1StringView(CookieKeys::REPORTER_OPEN_BOX)},
    {TaskCounter::useSmallLabasCount, QLatin1StringView("speakers"),
     QLatin1StringView(CookieKeys::REPORTER_SMALL_LABA)},
    {TaskCounter::superLottoCount, QLatin1StringView("lottos"),
     QLatin1StringView(CookieKeys::REPORTER_SUPER_LOTTO)},
    {TaskCounter::inviteFriendsCount, QLatin1StringView("invites"),
     QLatin1StringView(CookieKeys::REPORTER_INVITE_FRIEND)},
    {TaskCounter::sharesCount, QLatin1StringView("shares"),
     QLatin1StringView(CookieKeys::REPORTER_SHARES_COUNT)},
    {TaskCounter::levelNum, QLatin1StringView("levels"), QLatin1StringView(CookieKeys::REPORTER_LEVEL_COUNT)},
}};

[[nodiscard]] constexpr const TaskCounterSpec& specOf(TaskCounter counter) {
    return TASK_COUNTERS[static_cast<std::size_t>(counter)];
}

} // namespace cardora
