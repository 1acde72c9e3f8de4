/*
 * Counts hands and moves into a player's statistics of the day and moves the achievements. For a
 * finished hand the counters and totals go up first, because the achievements are measured on
 * numbers that include that hand. A move touches only its own counter of the day, and bots are
 * left out of both. The counters lie in one array addressed by base and offset, so the orders of
 * Street, CountedMove and COUNTED_TYPES must fit the bases in Counter.
 */
#include "devserver/features/HandRecords.h"

#include "devserver/features/ProfileState.h"
#include "devserver/world/Stakes.h"
#include "devserver/world/World.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

/// The counters of the statistics, by their letters' places.
namespace Counter {
constexpr int PLAYED = 0;
constexpr int WON = 1;
// From here on each base opens a run of five places: 4 to 8 for streets reached, 9 to 13 for wins,
// 14 to 18 for moves and 19 to 23 for winning hands. A sixth entry in a run would spill into the
// next.
constexpr int REACHED_PRE_FLOP = 4;
constexpr int WON_PRE_FLOP = 9;
constexpr int FOLD = 14;
constexpr int WON_TWO_PAIRS = 19;
} // namespace Counter

/// The winning hands that the statistics tell apart, from two pairs up; anything above a full house counts
/// as one.
constexpr HandType COUNTED_TYPES[] = {HandType::TwoPairs, HandType::ThreeOfAKind, HandType::Straight,
                                      HandType::Flush, HandType::FullHouse};
constexpr int SHOWDOWN_PLACE = 4;

/// An achievement that a count reaches.
struct Goal {
    int id;
    int target;
};
constexpr Goal PLAYED_GOALS[] = {{1, 1}, {2, 10}, {3, 100}, {4, 1'000}};
constexpr Goal WON_GOALS[] = {{5, 1}, {6, 10}, {7, 100}, {8, 500}};
constexpr Goal ALL_IN_GOALS[] = {{18, 1}, {19, 10}};
constexpr Goal STREAK_GOALS[] = {{3004, 3}, {3005, 5}, {3006, 10}};
constexpr Goal DAY_GOALS[] = {{3008, 50}};
/// The winning hand of each achievement, from a pair to the royal flush.
constexpr std::pair<HandType, int> TYPE_GOALS[] = {
    {HandType::Pair, 9},         {HandType::TwoPairs, 10},      {HandType::ThreeOfAKind, 11},
    {HandType::Straight, 12},    {HandType::Flush, 13},         {HandType::FullHouse, 14},
    {HandType::FourOfAKind, 15}, {HandType::StraightFlush, 16}, {HandType::RoyalFlush, 17}};
/// The chips held, and won in one hand.
constexpr std::pair<Chips, int> WEALTH_GOALS[] = {{MILLION, 20}, {10 * MILLION, 21}, {1'000 * MILLION, 22}};
constexpr std::pair<Chips, int> BIG_WIN_GOALS[] = {{100'000, 3001}, {MILLION, 3002}, {10 * MILLION, 3003}};
constexpr int FULL_TABLE_WIN = 3011;
constexpr int FULL_TABLE = 9;

// Gains an achievement at most once; a later hand that misses the condition takes nothing away.
void reach(ProfileState& profile, int id, bool isReached) {
    if (isReached && !profile.achievements[id].isGained)
        profile.gain(id);
}

// Progress stops at the target, so 12 hands show as 10 for a goal of 10. Once gained, an
// achievement is left alone; without that return a broken streak would set its progress back to 0.
void count(ProfileState& profile, const Goal& goal, int reached) {
    ProfileState::Achievement& achievement = profile.achievements[goal.id];
    if (achievement.isGained)
        return;
    achievement.progress = QString::number(std::min(reached, goal.target));
    reach(profile, goal.id, reached >= goal.target);
}

void countAll(ProfileState& profile, std::span<const Goal> goals, int reached) {
    for (const Goal& goal : goals)
        count(profile, goal, reached);
}

int streetPlace(Street street) {
    return static_cast<int>(street) - static_cast<int>(Street::PreFlop);
}

void countStatistics(std::array<int, ProfileState::COUNTERS>& counters, const HandOutcome& outcome) {
    ++counters[Counter::PLAYED];
    // A showdown raises all of the counters 4 to 8, while a hand that ended before the flop raises
    // only counter 4.
    const int last = outcome.isShowdown ? SHOWDOWN_PLACE : streetPlace(outcome.reached);
    for (int place = 0; place <= last; ++place)
        ++counters[Counter::REACHED_PRE_FLOP + place];
    if (!outcome.isWin)
        return;
    ++counters[Counter::WON];
    // A win counts only at the furthest place, unlike the streets reached: one at a showdown
    // raises counter 13 alone.
    ++counters[Counter::WON_PRE_FLOP + last];
    for (int place = 0; place < std::ssize(COUNTED_TYPES); ++place) {
        // The last type also takes the stronger hands, so four of a kind goes to the full house's
        // counter, 23. This relies on HandType rising with the strength of the hand.
        const bool isLast = place == std::ssize(COUNTED_TYPES) - 1;
        if (outcome.winningType == COUNTED_TYPES[place] ||
            (isLast && outcome.winningType > COUNTED_TYPES[place]))
            ++counters[Counter::WON_TWO_PAIRS + place];
    }
}

void moveAchievements(ProfileState& profile, const HandOutcome& outcome, Chips balance, int playedToday) {
    // The streak and the all-in wins must move before the goals below read them. Any hand that is
    // not won ends the streak.
    profile.streak = outcome.isWin ? profile.streak + 1 : 0;
    profile.allInWins += outcome.isWin && outcome.wasAllIn ? 1 : 0;
    countAll(profile, PLAYED_GOALS, profile.hands);
    countAll(profile, WON_GOALS, profile.wins);
    countAll(profile, ALL_IN_GOALS, profile.allInWins);
    countAll(profile, STREAK_GOALS, profile.streak);
    countAll(profile, DAY_GOALS, playedToday);
    // The type must match exactly: winning with a full house does not also gain the achievement
    // for a pair.
    for (const auto& [type, id] : TYPE_GOALS)
        reach(profile, id, outcome.isWin && outcome.winningType == type);
    // Wealth looks at the balance alone, so even a lost hand can gain these.
    for (const auto& [chips, id] : WEALTH_GOALS)
        reach(profile, id, balance >= chips);
    for (const auto& [chips, id] : BIG_WIN_GOALS)
        reach(profile, id, outcome.isWin && outcome.won >= chips);
    reach(profile, FULL_TABLE_WIN, outcome.isWin && outcome.seats >= FULL_TABLE);
}

} // namespace

void recordHand(World& world, Account& account, const HandOutcome& outcome) {
    if (account.isBot)
        return;
    ProfileState& profile = account.state.get<ProfileState>();
    auto& today = profile.daily[world.calendar.today()];
    countStatistics(today, outcome);
    ++profile.hands;
    profile.wins += outcome.isWin ? 1 : 0;
    // The day's count already includes this hand, so the goal of 50 is reached on the fiftieth
    // hand itself.
    moveAchievements(profile, outcome, world.balance(account), today[Counter::PLAYED]);
}

void recordMove(World& world, Account& account, CountedMove move) {
    // The move's place in CountedMove is its offset: a raise, 3, lands on counter 17.
    if (!account.isBot)
        ++account.state.get<ProfileState>()
              .daily[world.calendar.today()][Counter::FOLD + static_cast<int>(move)];
}

} // namespace cardora::devserver
