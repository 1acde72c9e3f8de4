/*
 * Plays the quiz on preventing cheats through taps, and checks its pages, marks and tips and what
 * it leaves in the cookie store. The fixture logs in, collects the message of each top-tip request
 * and opens one pop-up. Tests close and show that same object again, so a page or a mark that
 * outlasts a close is kept by the pop-up. The finish mark and the count of dismissals are stored
 * under keys that end in the player's uid, so reading them needs a logged-in user.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "features/rewards/quiz/PreventCheatPopup.h"
#include "features/rewards/quiz/PreventCheatRewardPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "tests/support/Journey.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

const Query QUIZ = ofType<PreventCheatPopup>();
const Query REWARD = ofType<PreventCheatRewardPopup>();
// In layout units: it goes through layoutScale before it is added to a point on the stage.
constexpr double MARK_FROM_BUTTON_CENTRE = 80;

/// The quiz of a logged-in player, opened the way an opener would.
class Quiz : public Journey {
protected:
    void SetUp() override {
        logIn();
        // Listening starts before the pop-up is made. Tips are caught as requests, so the same
        // message asked for twice is counted twice.
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips << tip.message; }});
        quiz = make<PreventCheatPopup>();
        open();
    }

    void open() {
        quiz->show();
        waitFor(QUIZ);
        advance(0.3s);
    }

    // The half second outlasts the page change that follows a right answer. Tests that must act
    // before the page changes tap the button themselves.
    void answer(const char* button) {
        tap(named(button).within(QUIZ));
        advance(0.5s);
    }

    void close() {
        tap(named("close").within(QUIZ));
        advance(0.3s);
    }

    // Pages count from 1 and are told apart by their text: page 2 is the one that shows
    // HALL.PREVENT_CHEAT_PAGE_2.
    [[nodiscard]] bool showsPage(int page) const {
        return sees(textOf(QString("HALL.PREVENT_CHEAT_PAGE_%1").arg(page)).within(QUIZ));
    }

    [[nodiscard]] QString key(const char* name) const { return name + userField("uid").toString(); }
    [[nodiscard]] bool isFinished() const {
        return cookieService().readBoolean(key(CookieKeys::PREVENT_CHEAT_RECORD_USER_FINISH));
    }
    // A player without a record reads as 3, the full count. The stored number is not held at zero:
    // a fourth close leaves -1.
    [[nodiscard]] int dismissalsLeft() const {
        return cookieService().readInteger(key(CookieKeys::PREVENT_CHEAT_RECORD_NEXT_POPUP_UPSPRING_NUMBER),
                                           3);
    }

    [[nodiscard]] double markAlpha(const QString& picture) const {
        return find(pictureStartingWith(picture).within(QUIZ))->alpha();
    }

    Ref<PreventCheatPopup> quiz;
    QStringList tips;
};

} // namespace

TEST_F(Quiz, WrongAnswersTipAndShakeInPlaceAndRightOnesLeadToTheReward) {
    shot("rewards/quiz-intro");
    answer("goToAnswerButton");
    ASSERT_TRUE(showsPage(1));
    // The resting place is taken before the wrong tap, since every offset of the shake is measured
    // from it.
    const QPointF rest = quiz->position();
    shot("rewards/quiz-question-1");

    tap(named("canButton").within(QUIZ));
    std::set<int> offsets;
    // Single frames let each position on the way be checked, not just the last. Offsets are cut to
    // whole numbers, so more than two different ones mean real movement and not a jump there and
    // back.
    for (int frame = 0; frame < 20; ++frame) {
        frames(1);
        const QPointF shaken = quiz->position();
        ASSERT_EQ(shaken.y(), rest.y()) << "it shakes only sideways";
        ASSERT_GE(shaken.x() - rest.x(), -16);
        ASSERT_LE(shaken.x() - rest.x(), 15);
        offsets.insert(int(shaken.x() - rest.x()));
    }
    EXPECT_GT(offsets.size(), 2u) << "it moves while it shakes";
    shot("rewards/quiz-wrong-answer");
    advance(0.5s);
    EXPECT_EQ(quiz->position(), rest) << "it ends where it rests";
    EXPECT_EQ(markAlpha("prevent-cheat-page-error-image"), 1);

    answer("canButton");
    // One tip for the tap before the shake and one for the tap just above.
    EXPECT_EQ(tips.count(Localization::getText("HALL.PREVENT_CHEAT_PAGE_1_ERROR_CHOICE_PROMPT")), 2);
    EXPECT_TRUE(showsPage(1)) << "a wrong answer never leaves the page";

    tap(named("cannotButton").within(QUIZ));
    advance(0.3s);
    tap(named("cannotButton").within(QUIZ));
    // By now 0.45 s have passed since the first right tap and 0.15 s since the second. The page
    // has turned for the first, while the second's moment is still to come.
    advance(0.15s);
    ASSERT_TRUE(showsPage(2));
    EXPECT_FALSE(sees(pictureStartingWith("prevent-cheat-page-error-image").within(QUIZ)))
        << "the next page's marks are its own";
    shot("rewards/quiz-question-2");

    // The unseen right mark lies at the right end of the right answer's button and lets the tap through. The
    // finger is down while the second right tap's moment on the first page passes: that tap changes nothing
    // more, so the page under the finger stays and the press is not lost.
    press(centerOf(named("correctA").within(QUIZ)) + QPointF(layoutScale(MARK_FROM_BUTTON_CENTRE), 0));
    // With the finger held down, the clock reaches 0.45 s after the second right tap, so that
    // tap's moment falls within the press.
    advance(0.3s);
    release();
    advance(0.5s);
    ASSERT_TRUE(showsPage(3)) << "two right taps on the first page advance it one page only";
    answer("credible");
    EXPECT_EQ(tips.last(), Localization::getText("HALL.PREVENT_CHEAT_PAGE_3_ERROR_CHOICE_PROMPT"));
    shot("rewards/quiz-question-3");

    // No time passes between these taps, so the second arrives while the last page is still open.
    tap(named("inCredible").within(QUIZ));
    tap(named("inCredible").within(QUIZ));
    frames(2);
    EXPECT_TRUE(isFinished()) << "the finish mark is stored at the tap";
    EXPECT_TRUE(sees(QUIZ));
    advance(0.5s);
    EXPECT_FALSE(sees(QUIZ));
    EXPECT_EQ(count(REWARD), 1) << "two quick right taps on the last page open one reward";
    // Finishing the quiz is no dismissal, so the count keeps its default.
    EXPECT_EQ(dismissalsLeft(), 3);
}

TEST_F(Quiz, EveryCloseCountsADismissalAndTheThirdMarksThePlayerDone) {
    pressBack();
    tapAt(at(40, 680));
    advance(0.3s);
    EXPECT_TRUE(sees(QUIZ)) << "the back key and the overlay leave it open";
    EXPECT_FALSE(sees(ofType<Dialog>())) << "the back key is used up: the main page asks nothing";

    answer("goToAnswerButton");
    answer("cannotButton");
    // A wrong answer on page 2 leaves a mark there, which gives each reopening below both a page
    // and a mark to restore.
    answer("correctB");
    // What is expected after each close, counting down from 3: the third close reaches 0 and sets
    // the finish mark, and a fourth goes on to -1 and keeps it.
    for (const auto& [left, finished] :
         std::vector<std::pair<int, bool>>{{2, false}, {1, false}, {0, true}, {-1, true}}) {
        close();
        EXPECT_FALSE(sees(QUIZ));
        EXPECT_EQ(dismissalsLeft(), left);
        EXPECT_EQ(isFinished(), finished) << left;
        open();
        EXPECT_TRUE(showsPage(2)) << "it goes on where it was closed";
        EXPECT_EQ(markAlpha("prevent-cheat-page-error-image"), 1) << "with its marks";
    }
}

TEST_F(Quiz, ClosedWithinItsLastMomentItOpensNoRewardAndALogoutTakesItAway) {
    answer("goToAnswerButton");
    answer("cannotButton");
    answer("correctA");
    tap(named("inCredible").within(QUIZ));
    frames(2);
    // Only two frames after the last right tap, the pop-up has not yet closed by itself. The
    // second that follows gives a reward still pending the time to show up.
    close();
    advance(1s);
    EXPECT_TRUE(isFinished());
    EXPECT_FALSE(sees(REWARD));

    const auto another = make<PreventCheatPopup>();
    another->show();
    waitFor(QUIZ);
    // Taken while the quiz is open: if the logout's removal counted as a dismissal, the number
    // read after the next login would be one lower.
    const int left = dismissalsLeft();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    EXPECT_FALSE(sees(QUIZ));
    logIn();
    EXPECT_EQ(dismissalsLeft(), left) << "a logout changes nothing in the store";
}

} // namespace cardora
