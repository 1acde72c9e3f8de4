#include "devserver/base/ChipsText.h"
#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Label.h"
#include "tests/support/DailyRewardPage.h"
#include "tests/support/Journey.h"

#include <ranges>
#include <span>

namespace cardora {

namespace {

const Query NEWCOMER = ofType<NewRegisterRewardPopUp>();
const Query DAILY = ofType<NewLoginRewardPopup>();
constexpr auto DESCRIPTIONS = 1s;
constexpr auto CLAIM_SETTLES = 3s;

/// A day of a new account's: the step of the newcomer reward that it offers, 0 for the daily page, and the
/// chips that its reward shows and pays.
struct Day {
    int step;
    qint64 chips;
};

/// The servers as `scripts/run` starts them: they grant the day's login reward and the newcomer's.
devserver::Settings withTheDaysRewards() {
    devserver::Settings settings;
    settings.grantsDailyReward = true;
    settings.offersNewcomerReward = true;
    return settings;
}

class NewcomerDays : public Journey {
protected:
    NewcomerDays() : Journey(withTheDaysRewards()) {}

    /// What the house moved in the player's chips since that many moves, each move once.
    [[nodiscard]] std::vector<qint64> movesSince(std::size_t first) {
        std::vector<qint64> changes;
        const auto& moves = server.world().ledger();
        for (std::size_t index = first; index < moves.size(); ++index) {
            const devserver::LedgerMove& move = moves[index];
            if (move.uid == server.player().uid && move.good == devserver::Good::Chips &&
                move.party == devserver::Party::House)
                changes.push_back(move.change);
        }
        return changes;
    }

    /// Logs in on the day, as the player or as another, and collects its reward, checking that what the
    /// player is shown is what the servers credit and what the ledger records.
    void collect(const Day& day, const QString& shotName, const std::function<void()>& logsIn = {}) {
        const std::size_t first = server.world().ledger().size();
        logsIn ? logsIn() : logIn();
        const qint64 before = userData()->money();
        if (day.step != 0)
            claimTheStep(day.chips, shotName);
        else
            collectThePage(day.chips, shotName);
        EXPECT_EQ(userData()->money(), before + day.chips) << "what the player sees";
        EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "what the servers hold";
        EXPECT_EQ(movesSince(first), std::vector<qint64>{day.chips}) << "what the ledger moved, once";
    }

    void claimTheStep(qint64 chips, const QString& shotName) {
        waitFor(NEWCOMER);
        advance(DESCRIPTIONS);
        _columns = columnChips();
        EXPECT_TRUE(sees(textContaining(devserver::chipsText(chips)).within(NEWCOMER)))
            << "the day's column says what it pays";
        shot(shotName);
        tap(textOf("LOGIN.NEWER_REWARD_BUTTON_TEXT").within(NEWCOMER));
        waitForNo(NEWCOMER, CLAIM_SETTLES);
        advance(CLAIM_SETTLES);
        EXPECT_FALSE(sees(DAILY)) << "a granted step ends the greeting";
    }

    void collectThePage(qint64 chips, const QString& shotName) {
        waitFor(DAILY);
        advance(1.5s);
        const auto& bubbles = find<NewLoginRewardPopup>()->bubbles();
        const auto lit =
            std::ranges::find_if(bubbles, [](const auto& bubble) { return bubble->data()->tag == 0; });
        ASSERT_NE(lit, bubbles.end());
        EXPECT_EQ((*lit)->data()->chips, chips);
        EXPECT_TRUE(sees(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", devserver::groupedAmount(chips))))
            << "the button's total is what collecting pays";
        shot(shotName);
        collectTheDailyBubbles(*this);
        advance(CLAIM_SETTLES);
    }

    /// The chips of the newcomer pop-up's days, the first lines of their texts, from left to right.
    [[nodiscard]] QStringList columnChips() const {
        std::vector<Ref<Label>> texts;
        for (const auto& object : findAll(ofType<Label>().within(NEWCOMER))) {
            if (const auto label = refCast<Label>(object); label->text().contains('\n'))
                texts.push_back(label);
        }
        std::ranges::sort(texts, {}, [](const Ref<Label>& label) { return label->x(); });
        QStringList chips;
        for (const auto& label : texts)
            chips.append(label->text().section('\n', 0, 0));
        return chips;
    }

    /// As the last newcomer pop-up showed them.
    QStringList _columns;
};

} // namespace

// A new account's first three days each bring a step of the newcomer reward, which pays what the first
// day's pop-up showed for it; the fourth day brings the daily page, counting the days in a row. A day missed
// starts the count again.
TEST_F(NewcomerDays, EachDaysRewardIsShownCreditedAndRecordedAsOne) {
    const std::vector<Day> days{{1, 20'000}, {2, 50'000}, {3, 100'000}, {0, 40'000}};
    collect(days.front(), "rewards/newcomer-first-day");
    for (const Day& later : days | std::views::filter([](const Day& day) { return day.step != 0; })) {
        EXPECT_EQ(_columns.value(later.step - 1), devserver::chipsText(later.chips))
            << "the first day promises what day " << later.step << " pays";
    }
    logOut();
    logIn();
    advance(CLAIM_SETTLES);
    EXPECT_FALSE(sees(NEWCOMER) || sees(DAILY)) << "a later login of the day brings nothing more";
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));

    for (const Day& day : std::span(days).subspan(1)) {
        SCOPED_TRACE(day.step);
        logOut();
        nextDay();
        collect(day, QString("rewards/newcomer-day-%1").arg(day.step == 0 ? 4 : day.step));
    }

    logOut();
    nextDay();
    nextDay();
    collect({0, 10'000}, "rewards/daily-after-a-missed-day");
}

// A second account on the same day is a newcomer of its own, whatever the first has claimed.
TEST_F(NewcomerDays, AnotherAccountGetsItsOwnFirstDay) {
    collect({1, 20'000}, "rewards/newcomer-first-account");
    collect({1, 20'000}, "rewards/newcomer-second-account", [this] { logInAsAnotherPlayer(); });
}

} // namespace cardora
