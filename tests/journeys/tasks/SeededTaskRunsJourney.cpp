#include "devserver/features/TaskBook.h"
#include "devserver/world/Account.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "features/players/PropThrowing.h"
#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/counters/TaskCounter.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "features/tasks/rows/RoomTaskItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "tests/support/TableJourney.h"
#include "tests/support/TaskRows.h"
#include "ui/tips/TopTipView.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

constexpr int RUNS = 200;
constexpr std::uint64_t SEED = 2026'1229;
constexpr std::array PHONES{"02:00:00:00:00:0a", "02:00:00:00:00:0b"};
/// From a hand's end until the table has paid it out and reported it.
constexpr auto PAID_OUT = 8s;
/// Long enough for the tips of the tasks that one deed may finish to have played, one after another.
constexpr auto TIPS_PLAYED = 60s;
constexpr auto PAGE_ENTRANCE = 1.5s;
constexpr int TABLE_GIFT = 2;
constexpr int OPPONENT_SEAT = 2;
constexpr int PLENTY = 1'000;

/// A table that sells lucky-pot tickets, with two house players.
const devserver::Stage POT_TABLE{.rules = {.smallBlind = 100}};

/// The kinds whose tasks the run claims, by the key of their task.
struct Counted {
    const char* key;
    TaskCounter counter;
};
constexpr std::array<Counted, 6> COUNTED{{
    {"pokers", TaskCounter::currentPokerCount},
    {"wins", TaskCounter::currentWinCount},
    {"gifts", TaskCounter::sendTableGifts},
    {"props", TaskCounter::usePropCount},
    {"speakers", TaskCounter::useSmallLabasCount},
    {"lottos", TaskCounter::superLottoCount},
}};

enum class Deed { Hand, Prop, Gift, Speaker, Ticket };
constexpr std::array DEEDS{Deed::Hand, Deed::Hand, Deed::Prop, Deed::Gift, Deed::Speaker, Deed::Ticket};

/// Hands, props, gifts, loudspeakers and tickets at a table in a seeded order, by two players in turn and
/// across a midnight, each login opening a daily page of seeded bubbles that is tapped in a seeded way.
class SeededTaskRuns : public TableJourney {
protected:
    Random chance{SEED};
    int offered = 0;
    int granted = 0;

    void SetUp() override {
        context().addEventListener(UIEventNames::GET_TASK_REWARD, {this, [this] { ++granted; }});
    }

    /// One to five bubbles of seeded kinds, at least one of them lit; kinds may repeat.
    QString dailyRecord(qint64& lit) {
        Value entries = Value::array();
        qint64 total = 0;
        const int count = chance.between(1, 5);
        for (int index = 0; index < count; ++index) {
            const qint64 chips = 100 * chance.between(1, 50);
            const bool isLit = index == 0 || chance.below(3) > 0;
            entries.append(
                Value::object({{"id", chance.below(5)}, {"tag", isLit ? 0 : 1}, {"chips", chips}}));
            total += chips;
            lit += isLit ? chips : 0;
        }
        return Value::object({{"ret", 1}, {"chips", total}, {"data", entries}}).toJson();
    }

    void logInAs(int player) {
        cookieService().writeString(CookieKeys::ANDROID_MAC, PHONES[size_t(player)]);
        qint64 lit = 0;
        server.nextLogin("loginReward", dailyRecord(lit));
        logIn();
        waitFor(ofType<NewLoginRewardPopup>());
        advance(PAGE_ENTRANCE);
        collectTheDay(lit);
        server.hold(
            {.props = {{devserver::Prop::THROWABLE, PLENTY}, {devserver::Prop::SMALL_LOUDSPEAKER, PLENTY}}});
    }

    /// Taps some bubbles, some twice and some dark ones, and then the button if the page is still up.
    void collectTheDay(qint64 lit) {
        const qint64 before = userData()->money();
        const auto page = find<NewLoginRewardPopup>();
        for (const auto& bubble : page->bubbles()) {
            if (chance.below(2) == 0)
                continue;
            tap(exactly(bubble));
            if (chance.below(3) == 0)
                tap(exactly(bubble));
            advance(0.1s);
        }
        if (sees(exactly(page)) && chance.below(2) == 0) {
            tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", Amount(total(*page))));
            if (const auto& bubbles = page->bubbles(); chance.below(2) == 0)
                tap(exactly(bubbles[size_t(chance.below(int(bubbles.size())))]));
        }
        for (const auto& bubble : page->bubbles()) {
            if (sees(exactly(page)) && bubble->isLit() && !bubble->isBubbleTriggered())
                tap(exactly(bubble));
        }
        waitForNo(exactly(page), 5s);
        advance(1s);
        ASSERT_EQ(userData()->money(), before + lit) << "the daily page credits exactly its lit bubbles";
    }

    [[nodiscard]] static qint64 total(const NewLoginRewardPopup& page) {
        qint64 chips = 0;
        for (const auto& bubble : page.bubbles())
            chips += bubble->data()->chips;
        return chips;
    }

    /// The deed, and then the hand under way, so that the player never misses a turn.
    void perform(Deed deed) {
        switch (deed) {
        case Deed::Hand: break;
        case Deed::Prop: PropThrowing::throwAt(OPPONENT_SEAT, chance.between(1, 6)); break;
        case Deed::Gift:
            context().dispatchEventWith(CommandEventNames::GIFT_BUY_FOR_TABLE, TABLE_GIFT);
            break;
        case Deed::Speaker:
            context().dispatchEventWith(CommandEventNames::ROOM_CHAT_SMALL_LABA, "Chào cả bàn");
            break;
        case Deed::Ticket: context().dispatchEventWith(CommandEventNames::SUPER_LOTTO_BUY_NEXT); break;
        }
        callDown();
        waitForGameOver();
        keepPlaying(PAID_OUT);
    }

    /// Lets the time pass, calling at each turn, as the next hand begins meanwhile.
    void keepPlaying(Duration time) {
        keepPlayingUntil([] { return false; }, time);
    }

    void keepPlayingUntil(const std::function<bool()>& isDone, Duration patience = 10s) {
        for (const auto end = Clock::now() + patience; Clock::now() < end && !isDone();) {
            if (isOwnTurn())
                act(devserver::Move::call());
            else
                frames(1);
        }
    }

    /// Claims every counted task that the table's panel offers, once the completion tips have gone from
    /// over its button; each claim must be granted.
    void claimWhatIsOffered() {
        keepPlayingUntil([this] { return !sees(ofType<TopTipView>()); }, TIPS_PLAYED);

        const auto claimable = [](const Counted& counted) {
            const auto task = TaskReporter::instance().task(counted.counter);
            return task && task->status == TaskVO::STATUS_CAN_REWARD;
        };
        if (std::ranges::none_of(COUNTED, claimable))
            return;
        tap(picture("room-head-icon-task"));
        waitFor(ofType<RoomTaskPopUp>());
        advance(0.5s);
        for (const Counted& counted : COUNTED) {
            if (claimable(counted))
                claimBy(counted);
        }
        tapAt(at(640, 600));
        keepPlaying(1s);
    }

    void claimBy(const Counted& counted) {
        const int grantedBefore = granted;
        ++offered;
        const int id = TaskReporter::instance().task(counted.counter)->id;
        tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<RoomTaskItemRender>(*this, id)));
        waitUntil([&] { return granted > grantedBefore; }, QString("the grant of ") + counted.key);
        advance(0.5s);
    }

    /// The game's count of every kind that the day's list holds, for the tasks still under way or waiting
    /// for their claim, is what the servers saw; a claimed task's count stays at its claim.
    void expectCountsAgree(int run) {
        for (const Counted& counted : COUNTED)
            ASSERT_TRUE(TaskReporter::instance().task(counted.counter)) << counted.key;
        for (const TaskCounterSpec& spec : TASK_COUNTERS) {
            const auto task = TaskReporter::instance().task(spec.counter);
            if (!task || task->status == TaskVO::STATUS_FINISHED)
                continue;
            const auto seen = devserver::seenToday(server.player(), spec.taskKey.toString());
            // The level's task counts the level itself, which the game holds in the user record.
            const double counted = spec.counter == TaskCounter::levelNum
                                       ? userField("level").toNumber()
                                       : TaskReporter::instance().counter(spec.counter);
            ASSERT_EQ(counted, double(seen.value_or(-1)))
                << "run " << run << ", " << spec.taskKey.toString().toStdString();
        }
    }

    /// Runs the clock over the local midnight, as the game's own day timer sees it.
    void passMidnight() {
        Clock::freeze(QDateTime(Clock::wallTime().date(), QTime(23, 59, 58)));
        context().armDayPassTimer();
        advance(3s);
        waitUntil(
            [] {
                return TaskReporter::instance().task(TaskCounter::currentPokerCount) &&
                       TaskReporter::instance().counter(TaskCounter::currentPokerCount) == 0;
            },
            "the new day's list");
    }
};

} // namespace

TEST_F(SeededTaskRuns, EachPlayersCountsAreTheServersEveryOfferIsGrantedAndEachDayPageCreditsItsChips) {
    int run = 0;
    int logins = 0;
    bool isPastMidnight = false;
    while (run < RUNS) {
        logInAs(logins % 2);
        ++logins;
        sitAt(POT_TABLE);
        waitUntil([] { return TaskReporter::instance().task(TaskCounter::currentPokerCount) != nullptr; },
                  "the day's list");
        for (const int end = std::min(RUNS, run + chance.between(20, 40)); run < end; ++run) {
            if (!isPastMidnight && run >= RUNS / 2) {
                passMidnight();
                isPastMidnight = true;
            }
            const Deed deed = DEEDS[size_t(chance.below(int(DEEDS.size())))];
            perform(deed);
            claimWhatIsOffered();
            expectCountsAgree(run);
            if (HasFatalFailure())
                return;
        }
        logOut();
    }
    EXPECT_GE(logins, 4) << "each player came back";
    EXPECT_TRUE(isPastMidnight);
    EXPECT_GT(offered, 10);
    EXPECT_EQ(granted, offered);
}

} // namespace cardora
