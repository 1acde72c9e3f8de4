/*
 * Opens the quiz's reward pop-up directly, without playing the quiz, and checks what each answer
 * to its claim does. A granted claim and one already claimed both close it, each with a tip of its
 * own. Another ret leaves it open with a failure tip, and an unreadable reply leaves it open
 * without any.
 */
#include "features/rewards/quiz/PreventCheatRewardPopup.h"
#include "tests/support/Journey.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

constexpr auto CLAIM = "reward/cheat";
const Query POP_UP = ofType<PreventCheatRewardPopup>();

class QuizReward : public Journey {
protected:
    void SetUp() override { logIn(); }

    void open() {
        make<PreventCheatRewardPopup>()->show();
        waitFor(POP_UP);
        advance(0.5s);
    }

    void confirm() {
        tap(textOf("COMMON.CONFIRM").within(POP_UP));
        advance(0.5s);
    }
};

} // namespace

TEST_F(QuizReward, TheBackKeyAndTheOverlayLeaveItAndAGrantedClaimFliesTheChipsAndCloses) {
    open();
    shot("rewards/quiz-reward");
    pressBack();
    tapAt(at(40, 680));
    advance(0.5s);
    EXPECT_TRUE(sees(POP_UP));

    const qint64 before = server.player().money();
    confirm();
    EXPECT_FALSE(sees(POP_UP));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_SUCCEED")));
    EXPECT_EQ(server.player().money(), before + 10'000);
    waitForNo(ofType<TopTipView>());

    // The same player claims again, so the servers themselves give the answer for a claimed reward
    // and no reply is scripted.
    open();
    confirm();
    EXPECT_FALSE(sees(POP_UP)) << "a reward already claimed closes it too";
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_PENALTY_KICK_GOT_REWARD")));
}

TEST_F(QuizReward, AnotherAnswerTipsAndStaysAndAnUnreadableOneShowsNothing) {
    open();
    server.on(CLAIM).reply(Value::object({{"ret", 3}})).once();
    confirm();
    EXPECT_TRUE(sees(POP_UP));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_FAIL")));

    // The failure tip has to be gone first, because the check below accepts no tip at all.
    advance(5s);
    server.on(CLAIM).rubbish().once();
    confirm();
    EXPECT_TRUE(sees(POP_UP));
    EXPECT_FALSE(sees(ofType<TopTipView>()));
    EXPECT_EQ(server.journal().count(CLAIM), 2);
}

} // namespace cardora
