/*
 * Answers the five operations under mobileCup/ from each account's PenaltyState. Info, reports and
 * milestone rewards go through penaltyOf, which renews the chances when the day has changed. A
 * report counts its goals, marks the milestones they reach and pays per goal; stepReward later
 * pays a marked milestone once. The rankings read the stored counts without renewing anything, and
 * tell by goalsDay which day those counts belong to.
 */
#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/PenaltyState.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

// Runs in parallel with MILESTONE_CHIPS and PenaltyState::steps: index 1 is the milestone of 30
// goals, worth 60,000 chips. A further target needs an entry in all three.
constexpr std::array<int, 3> TARGETS{10, 30, 60};
constexpr std::array<Chips, 3> MILESTONE_CHIPS{20'000, 60'000, 150'000};
constexpr Chips CHIPS_PER_GOAL = 1'000;
// Success is 0 for info but 1 for the other replies, where stepReward uses 0 to refuse.
constexpr int INFO_OK = 0;
constexpr int REPORTED = 1;
constexpr int CLAIMED = 1;
constexpr int REFUSED = 0;
// Stored in the account's steps and sent to the client as they are, so new numbers would change
// what kept states mean.
constexpr int REACHED = 1;
constexpr int TAKEN = 2;
constexpr int RANKED = 1;
/// The day ranking's `type` that asks for yesterday's.
constexpr int YESTERDAY = 1;

/// The account's penalty kick, its chances renewed at the first request of each day.
PenaltyState& penaltyOf(const Call& call) {
    auto& penalty = call.account.state.get<PenaltyState>();
    if (const qint64 today = call.world.calendar.today(); penalty.day != today) {
        penalty.day = today;
        penalty.chances = PenaltyState::DAILY_CHANCES;
    }
    return penalty;
}

Value numbers(const auto& list) {
    Value array = Value::array();
    for (const auto number : list)
        array.append(number);
    return array;
}

void markReached(PenaltyState& penalty) {
    for (std::size_t i = 0; i < TARGETS.size(); ++i) {
        // Only an open milestone moves, so a claimed one is never reopened and paid again. One
        // report can reach several: a total going from 5 to 35 marks the first two.
        if (penalty.steps[i] == 0 && penalty.total >= TARGETS[i])
            penalty.steps[i] = REACHED;
    }
}

void countGoals(PenaltyState& penalty, qint64 today, int goals) {
    // The first goals of a new day move the old count back, but only if it is exactly yesterday's.
    // With 4 goals on day 99, a report on day 100 keeps the 4 as the day before; on day 102 it
    // keeps 0.
    if (penalty.goalsDay != today) {
        penalty.goalsOfTheDayBefore = penalty.goalsDay == today - 1 ? penalty.goalsOfTheDay : 0;
        penalty.goalsOfTheDay = 0;
        penalty.goalsDay = today;
    }
    penalty.goalsOfTheDay += goals;
    penalty.total += goals;
}

/// The three rankings of the tabs: the goals of today, of all time and of yesterday.
enum class Ranked { Today, AllTime, Yesterday };

int goalsOf(const PenaltyState& penalty, Ranked ranked, qint64 today) {
    switch (ranked) {
    case Ranked::Today: return penalty.goalsDay == today ? penalty.goalsOfTheDay : 0;
    case Ranked::AllTime: return penalty.total;
    case Ranked::Yesterday: break;
    }
    // After a goal today, yesterday's count has been moved to goalsOfTheDayBefore; until then it
    // still stands in goalsOfTheDay, under yesterday's goalsDay.
    if (penalty.goalsDay == today)
        return penalty.goalsOfTheDayBefore;
    return penalty.goalsDay == today - 1 ? penalty.goalsOfTheDay : 0;
}

Value info(const Call& call) {
    const PenaltyState& penalty = penaltyOf(call);
    return Value::object({{"ret", INFO_OK},
                          {"left", penalty.chances},
                          {"tar", numbers(TARGETS)},
                          {"step", numbers(penalty.steps)},
                          {"total", penalty.total}});
}

/// A round without goals costs no chance.
Value report(const Call& call) {
    PenaltyState& penalty = penaltyOf(call);
    // A negative count is taken as 0, so a report can neither lower the total nor take chips away.
    const int goals = std::max(call.form.integer("num"), 0);
    if (goals == 0)
        return Value::object({{"ret", REPORTED}, {"text", ""}});
    penalty.chances = std::max(penalty.chances - 1, 0);
    countGoals(penalty, call.world.calendar.today(), goals);
    // Must follow countGoals, since it compares the new total with the targets.
    markReached(penalty);
    const Chips chips = goals * CHIPS_PER_GOAL;
    call.world.changeMoney(call.account, chips, World::Party::House, World::Tell::Client);
    // The exchange empties the chosen text, so it serves one report and the next names its chips
    // again.
    const QString text =
        penalty.nextReportText.isEmpty() ? chipsText(chips) : std::exchange(penalty.nextReportText, {});
    return Value::object({{"ret", REPORTED}, {"text", text}});
}

Value stepReward(const Call& call) {
    PenaltyState& penalty = penaltyOf(call);
    const int step = call.form.integer("step");
    // Steps count from 1. The range is tested first, so steps is never indexed outside its bounds;
    // open and already claimed milestones are both refused.
    if (step < 1 || step > int(TARGETS.size()) || penalty.steps[step - 1] != REACHED)
        return result(REFUSED);
    penalty.steps[step - 1] = TAKEN;
    call.world.changeMoney(call.account, MILESTONE_CHIPS[step - 1], World::Party::House, World::Tell::Client);
    return Value::object({{"ret", CLAIMED}, {"text", chipsText(MILESTONE_CHIPS[step - 1])}, {"step", step}});
}

/// Everyone who has scored in what the tab ranks, best first.
Value ranking(const Call& call, Ranked ranked) {
    const qint64 today = call.world.calendar.today();
    std::vector<std::pair<int, Account*>> scorers;
    for (auto& [uid, account] : call.world.accounts()) {
        if (const int goals = goalsOf(account.state.get<PenaltyState>(), ranked, today); goals > 0)
            scorers.emplace_back(goals, &account);
    }
    // Compares the goals alone, and ties keep the order of the world's accounts. Equal scores
    // still get ranks of their own: 5, 5 and 2 goals rank 1, 2 and 3.
    std::ranges::stable_sort(scorers, std::greater{}, &std::pair<int, Account*>::first);
    Value rows = Value::array();
    int rank = 0;
    for (const auto& [goals, account] : scorers) {
        rows.append(Value::object({{"rank", ++rank},
                                   {"uid", QString::number(account->uid)},
                                   {"nick", account->nick},
                                   {"num", goals},
                                   {"s_picture", call.world.settings.pictureAddress(account->picture)}}));
    }
    return Value::object({{"ret", RANKED}, {"data", rows}});
}

Value dayRanking(const Call& call) {
    return ranking(call, call.form.integer("type") == YESTERDAY ? Ranked::Yesterday : Ranked::Today);
}

Value bestRanking(const Call& call) {
    return ranking(call, Ranked::AllTime);
}

} // namespace

void keep(Keeper& keeper, PenaltyState& penalty) {
    keeper("chances", penalty.chances)("day", penalty.day)("total", penalty.total)("steps", penalty.steps);
    keeper("goalsDay", penalty.goalsDay)("goalsOfTheDay", penalty.goalsOfTheDay);
    keeper("goalsOfTheDayBefore", penalty.goalsOfTheDayBefore);
    // What a test has the next report say.
    keeper.passOver(penalty.nextReportText);
}

void addPenaltyKick(Site& site) {
    site.operation("mobileCup/info", &info);
    site.operation("mobileCup/report", &report);
    site.operation("mobileCup/stepReward", &stepReward);
    site.operation("mobileCup/rankData", &dayRanking);
    site.operation("mobileCup/topRank", &bestRanking);
}

} // namespace cardora::devserver
