/*
 * Redeems codes in the two pop-ups that accept them and checks what is sent, which message appears
 * and how the player's chips change. The reward code pop-up answers with tips and sends even an
 * empty code. The serial code pop-up is reached from the activity centre, refuses an empty field
 * itself and shows its answers in a dialog on top. Both keep the typed text after sending, so a
 * test has to clear the field or use what is still in it.
 */
#include "domain/UIEventNames.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/codes/RewardCodePopUp.h"
#include "features/activity/codes/SerialNumberExchangeReward.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/support/RecordedBrowser.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/popups/Dialog.h"
#include "ui/web/WebWindow.h"

namespace cardora {

namespace {

constexpr auto REDEEM = "code/reward";
constexpr auto CLAIM = "act/claim";

class RewardCodeJourney : public ActivityJourney {
public:
    const Query rewardCode = ofType<RewardCodePopUp>();
    const Query serial = ofType<SerialNumberExchangeReward>();

    void typeCode(const Query& popUp, const QString& code) {
        tap(ofType<AccountTextInput>().within(popUp));
        type(code);
    }

    // Empties the field at the end, because the pop-up keeps the code and the next one would be
    // typed after it.
    void redeem(const QString& code) {
        typeCode(rewardCode, code);
        tap(textOf("ACTIVITY.ACT_REWARD_CODE_EXCHANGE"));
        advance(0.5s);
        find<AccountTextInput>()->setText({});
    }

    // Compares the finished message, whereas expectTip() takes the id of a text. It serves
    // messages with values filled in.
    void expectTipText(const QString& message) { waitFor(text(message).within(ofType<TopTipView>())); }
};

} // namespace

TEST_F(RewardCodeJourney, ACodeIsRedeemedOnceAndEveryAnswerHasItsTip) {
    logIn();
    context().dispatchEventWith(UIEventNames::SHOW_REWARD_CODE);
    advance(0.5s);
    waitFor(rewardCode);
    typeCode(rewardCode, "CARDORA2026");
    // Asks the field for its input hints just as an on-screen keyboard would, so the check covers
    // what the platform gets to see.
    const auto keyboard =
        Qt::InputMethodHints(find<AccountTextInput>()->inputMethodQuery(Qt::ImHints).toInt());
    EXPECT_TRUE(keyboard.testFlag(Qt::ImhPreferNumbers)) << "the numbers keyboard comes up";
    shot("activity/reward-code");
    tap(textOf("ACTIVITY.ACT_REWARD_CODE_EXCHANGE"));
    expectTipText(Localization::getText("ACTIVITY.ACT_REWARD_CODE_EXCHANGE_SUCC", "2,000,000 chip"));
    EXPECT_EQ(server.journal().last(REDEEM).text("code"), "CARDORA2026");
    EXPECT_EQ(find<AccountTextInput>()->text(), "CARDORA2026") << "the code stays";
    find<AccountTextInput>()->setText({});
    // Lets the tip disappear, so the next expectation cannot be met by an old one.
    advance(3s);

    // The first code is the one redeemed above, so it now has to be reported as used. The other
    // two stand for a code that has run out and one that is wrong.
    const std::pair<QString, const char*> answers[] = {
        {"CARDORA2026", "ACTIVITY.ACT_REWARD_CODE_EXCHANGED"},
        {"TET2025", "ACTIVITY.ACT_REWARD_CODE_EXCHANGE_OVER"},
        {"SAI", "ACTIVITY.ACT_REWARD_CODE_EXCHANGE_FAIL"},
    };
    for (const auto& [code, tip] : answers) {
        redeem(code);
        expectTip(tip);
        advance(3s);
    }
    server.on(REDEEM).rubbish().once();
    redeem("CARDORA2026");
    expectTip("COMMON.BAD_NETWORK");
    advance(3s);
    // The reply is well formed but has no result field. It differs from the rubbish before it,
    // which does raise a tip.
    server.on(REDEEM).reply(R"({"msg":"no ret"})").once();
    tap(textOf("ACTIVITY.ACT_REWARD_CODE_EXCHANGE"));
    advance(0.5s);
    EXPECT_FALSE(sees(ofType<TopTipView>())) << "an answer without a result says nothing";
    // The redeem() call above left the field empty, so this press sent an empty code.
    EXPECT_EQ(server.journal().last(REDEEM).text("code"), "") << "an empty code goes too";

    tap(textOf("ACTIVITY.ACT_FOLLOW_FANS_PAGE"));
    advance(1.5s);
    ASSERT_FALSE(browser().pages.empty());
    EXPECT_EQ(browser().page().loads.value(0), Localization::getText("COMMON.FACEBOOK_FANS_PAGE_URL"));
    WebWindow::instance().close();
    advance(0.5s);

    // Leaves a half-typed code behind without sending it, to show that closing discards it.
    typeCode(rewardCode, "NUA");
    tap(named("close"));
    advance(0.5s);
    context().dispatchEventWith(UIEventNames::SHOW_REWARD_CODE);
    advance(0.5s);
    EXPECT_EQ(find<AccountTextInput>()->text(), "") << "reopening empties the field";
}

TEST_F(RewardCodeJourney, TheSerialCodePostsOnceWithItsTypeAndItsAnswerShowsAboveIt) {
    logIn();
    const auto openSerial = [this] {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, 2);
        advance(1s);
        tap(text("Đổi mã"));
        advance(0.5s);
        waitFor(serial);
    };
    openSerial();
    // The centre gives way to the code's pop-up, so the two are not open together.
    EXPECT_FALSE(sees(ofType<ActivityNewestPopupPage>()));
    tap(textOf("COMMON.CONFIRM").within(serial));
    expectTip("ACTIVITY.ACT_REWARD_SERIAL_NUM_EXCHANGED_TOP_TIPS");
    // An empty field is caught in the client: the tip appears and no request goes out.
    EXPECT_EQ(server.journal().count(CLAIM), 0);

    typeCode(serial, "GIOVANG");
    shot("activity/serial-code");
    // Read just before sending, so the difference can come from this one claim.
    const qint64 before = server.player().money();
    tap(textOf("COMMON.CONFIRM").within(serial));
    advance(0.5s);
    waitFor(ofType<Dialog>());
    EXPECT_EQ(server.player().money(), before + 1'000'000) << "the chips that the answer names";
    // The client's own figure has to follow the server's without another login.
    EXPECT_EQ(userData()->money(), server.player().money());
    EXPECT_EQ(server.journal().count(CLAIM), 1);
    // The typed code travels in the field named type.
    EXPECT_EQ(server.journal().last(CLAIM).text("type"), "GIOVANG");
    EXPECT_TRUE(sees(serial)) << "the code's pop-up stays under the answer";
    shot("activity/serial-code-answer");
    tap(text("Để sau"));
    advance(0.5s);
    // The code is still in the field, so this sends it a second time. The server answers that it
    // was used, and the chips stay as they were.
    tap(textOf("COMMON.CONFIRM").within(serial));
    waitFor(text("Mã này bạn đã đổi rồi."));
    EXPECT_EQ(server.player().money(), before + 1'000'000) << "once";

    logInAsAnotherPlayer();
    openSerial();
    EXPECT_EQ(find<AccountTextInput>()->text(), "");
    typeCode(serial, "SAI");
    tap(textOf("COMMON.CONFIRM").within(serial));
    advance(0.5s);
    // The claims are the first GIOVANG, its repeat and this one. If the pop-up of the earlier
    // login still listened, the single press would send twice and the count would be 4.
    EXPECT_EQ(server.journal().count(CLAIM), 3) << "a new login's page listens once";
    waitFor(text("Mã không đúng, bạn kiểm tra lại nhé."));
}

} // namespace cardora
