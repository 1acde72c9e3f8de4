/*
 * Plays the second password that stands between a login and the entry into the game: asking for
 * it, finding it again through a security question, resetting it, and writing to the staff. The
 * fixture gives the server's player such a password, so a guest login stops at the gate with the
 * user record filled but entries still at zero. From the password page the player goes on to the
 * question and from there to the reset, and the close buttons lead back the same way. The tests
 * compare the page shown, the count of entries and the server's journal, so that a gate that lets
 * the player in twice, too early or not at all is noticed.
 */
#include "features/login/gate/FbLoginFeedBackPopUp.h"
#include "features/login/gate/FbLoginFindPasswordPopUp.h"
#include "features/login/gate/FbLoginPasswordPopUp.h"
#include "features/login/gate/FbLoginResetPasswordPopUp.h"
#include "framework/model/UserData.h"
#include "platform/core/Digest.h"
#include "platform/widgets/TextInput.h"
#include "tests/journeys/login/LoginJourney.h"
#include "ui/rows/NewFeedBackItemRender.h"

namespace cardora {
namespace {

class SecondPasswordJourney : public LoginJourney {
public:
    // Runs before the login, whose reply tells the client that there is a password to ask for. The
    // server holds the md5 digest, while the tests type the plain text.
    SecondPasswordJourney() {
        server.player().secondPasswordDigest = md5("old secret");
        server.player().securityQuestion = 2;
        server.player().securityAnswer = "Kim Đồng";
    }

    void reachGate() {
        launch();
        chooseGuest();
        waitFor(ofType<FbLoginPasswordPopUp>());
    }

    void confirm() { tap(textOf("COMMON.CONFIRM")); }

    // Replaces what the field holds instead of adding to it, so it can be called again after a
    // refused entry, and then confirms.
    void submit(const QString& entry) {
        tap(ofType<TextInput>());
        find<TextInput>()->selectAll();
        type(entry);
        confirm();
    }

    void reachReset() {
        reachGate();
        tap(textOf("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN"));
        submit("Kim Đồng");
        waitFor(ofType<FbLoginResetPasswordPopUp>());
    }
};

TEST_F(SecondPasswordJourney, AForgottenPasswordIsResetAndThenAskedForOnce) {
    reachGate();
    shot("login/second-password");
    submit("guess");
    expectTip("LOGIN.LOGIN_PASSWORD_ERROR");
    EXPECT_TRUE(sees(textOf("LOGIN.LOGIN_PASSWORD_ERROR").within(ofType<FbLoginPasswordPopUp>())));

    tap(textOf("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN"));
    shot("login/security-question");
    // The server counts the questions from 1 and the text array from 0, so question 2 is the entry
    // at index 1.
    EXPECT_TRUE(sees(text(Localization::getArrayText("LOGIN.FB_LOGIN_PASSWORD_QUESTION", 1))));
    submit("Lê Lợi");
    expectTip("LOGIN.FB_LOGIN_FIND_PASSWORD_ANSWER_WRONG");
    submit("Kim Đồng");
    waitFor(ofType<FbLoginResetPasswordPopUp>());
    fillIn("LOGIN.FB_LOGIN_RESET_PASSWORD_TIP1", "new secret");
    shot("login/reset-password");
    fillIn("LOGIN.FB_LOGIN_RESET_PASSWORD_TIP2", "new secret");
    pressKey(Qt::Key_Return);
    waitFor(textOf("LOGIN.MODIFY_PASSWORD_SUCC"));
    confirm();
    // The reset alone does not let the player in; the new password has to be given at the gate.
    EXPECT_EQ(entries, 0);

    submit("new secret");
    waitForMainPage();
    EXPECT_FALSE(sees(ofType<GatePopUp>()));
    logOut();
    chooseGuest();
    waitForMainPage();
    // One status request for two logins: after the gate was passed, the second login in the same
    // run goes straight to the main page.
    EXPECT_EQ(server.journal().count("fbloginpwd/hasSetPseAndPs"), 1);
}

TEST_F(SecondPasswordJourney, OnlyTheNumberZeroMeansThatTheResetIsDone) {
    reachReset();
    fillIn("LOGIN.FB_LOGIN_RESET_PASSWORD_TIP1", "new");
    confirm();
    expectTip("LOGIN.FB_LOGIN_PASSWORD_TEXT_INPUT_IS_NULL");
    // "new" still stands in the first field and this entry lands in the confirmation, so the two
    // differ. Neither this nor the empty confirmation before it may reach the server.
    submit("other");
    expectTip("LOGIN.WRONG_CONFIRM_PASSWORD");
    EXPECT_EQ(server.journal().count("fbloginpwd/modifyPsd"), 0);

    // The reply is read as a number with the white space around it ignored, so " -5\n" gets the
    // tip for -5. An empty text, a page of HTML and the unlisted -8 end in the general error; none
    // of them may pass for the zero of a success.
    const std::pair<const char*, const char*> cases[] = {
        {"", "LOGIN.FB_LOGIN_RESET_PASSWORD_ERROR"},
        {"<html>", "LOGIN.FB_LOGIN_RESET_PASSWORD_ERROR"},
        {" -5\n", "LOGIN.FB_LOGIN_RESET_PASSWORD_TOO_LANG"},
        {"-6", "LOGIN.WRONG_CONFIRM_PASSWORD"},
        {"-8", "LOGIN.FB_LOGIN_RESET_PASSWORD_ERROR"},
    };
    for (const auto& [reply, tip] : cases) {
        server.on("fbloginpwd/modifyPsd").reply(Value(reply)).once();
        submit("new");
        expectTip(tip);
    }
    EXPECT_TRUE(sees(ofType<FbLoginFindPasswordPopUp>()));
}

// The boolean true and the text "1.0" lead straight to the main page, the text "1" to the gate.
// The case that asks comes last, because it leaves the gate open and does not log out.
TEST_F(SecondPasswordJourney, OnlyTheNumberOrTheTextOneStandsForASecondPassword) {
    launch();
    const std::pair<Value, bool> cases[] = {{Value(true), false}, {Value("1.0"), false}, {Value("1"), true}};
    for (const auto& [bit, asks] : cases) {
        server.nextLogin("fbPwdBit", bit);
        chooseGuest();
        if (asks) {
            waitFor(ofType<FbLoginPasswordPopUp>());
            // These are the entries of the two cases before; the third has added none.
            EXPECT_EQ(entries, 2);
        } else {
            waitForMainPage();
            logOut();
        }
    }
}

TEST_F(SecondPasswordJourney, TheGateOpensOnceAndSparesTheRequestsOfTheEntry) {
    int replies = 0;
    const auto postOnEntry = [&] {
        httpService().POST({{"mod", "feedback"}, {"act", "getList"}}, {this, [&] { ++replies; }});
    };
    // Posts at the very moment of the entry, when the gate is going away. The reply must still
    // reach its listener, so closing the gate may not cancel requests that are not its own.
    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, postOnEntry});
    reachGate();
    // The delay keeps the first check unanswered while the second confirmation goes out. Two right
    // answers then come back, and they must make one entry.
    server.on("fbloginpwd/check").delay(1s);
    submit("old secret");
    confirm();
    advance(3s);
    EXPECT_EQ(server.journal().count("fbloginpwd/check"), 2);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(replies, 1);
}

TEST_F(SecondPasswordJourney, OnlyItsOwnButtonsLeadBackOut) {
    reachReset();
    tapAt(at(1100, 600));
    pressBack();
    tap(textOf("COMMON.CANCEL"));
    // The pages are closed from the innermost outwards, and before each step exactly one of them
    // is on the screen. That the reset page is still the first shows that the touch beside it and
    // the back key closed nothing.
    for (const Query& page : {ofType<FbLoginResetPasswordPopUp>(), ofType<FbLoginFindPasswordPopUp>(),
                              ofType<FbLoginPasswordPopUp>()}) {
        EXPECT_EQ(count(ofType<GatePopUp>()), 1);
        tap(named("close").within(page));
    }
    EXPECT_FALSE(sees(ofType<GatePopUp>()));
    EXPECT_EQ(entries, 0);
    chooseGuest();
    waitFor(ofType<FbLoginPasswordPopUp>());
}

// A stop of the servers ends the login at its gate and takes the gate's pages along, so that none is left to
// post without keys or to lead into the game; the next login meets a gate of its own.
TEST_F(SecondPasswordJourney, TheEndOfTheLoginTakesTheGatesPagesAlong) {
    reachGate();
    tap(textOf("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN"));
    // The stop arrives as the reply to the security answer, when the player is already one page
    // behind the password page.
    server.on("fbloginpwd/checkMb")
        .reply(Value::parse(R"({"uid":-100,"msg":"Máy chủ đang bảo trì."})"))
        .once();
    submit("Kim Đồng");
    waitForLoginPage();
    EXPECT_FALSE(sees(ofType<GatePopUp>()));
    EXPECT_EQ(entries, 0);

    tap(textOf("COMMON.CONFIRM"));
    chooseGuest();
    waitFor(ofType<FbLoginPasswordPopUp>());
    EXPECT_EQ(count(ofType<GatePopUp>()), 1);
}

TEST_F(SecondPasswordJourney, AnUnreadableStatusIsAskedForThreeTimes) {
    server.on("fbloginpwd/hasSetPseAndPs").rubbish();
    launch();
    chooseGuest();
    expectTip("COMMON.BAD_NETWORK");
    // No once() limits the rubbish, so the tries run out. A status that stays unknown must keep
    // the player outside.
    EXPECT_EQ(server.journal().count("fbloginpwd/hasSetPseAndPs"), 3);
    EXPECT_EQ(entries, 0);
}

TEST_F(SecondPasswordJourney, ThePlayerWritesToTheStaffAndReadsTheirReply) {
    const QString message = "Tôi quên cả mật khẩu lẫn câu trả lời, xin giúp tôi lấy lại tài khoản.";
    const Query waiting = text("Đang chờ trả lời");
    reachGate();
    tap(textOf("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN"));
    tap(textOf("SETTING.TITLE_FEEDBACK"));
    shot("login/feedback-empty");
    tap(textOf("SETTING.SEND"));
    expectTip("LOGIN.FB_LOGIN_PASSWORD_TEXT_INPUT_IS_NULL");

    // Closing the pop-up does not take the message back.
    server.on("feedback/setNew").delay(1s).once();
    fillIn("LOGIN.FB_LOGIN_FEEDBACK_TEXTINPUT_TIP", message);
    tap(textOf("SETTING.SEND"));
    tap(named("close"));
    expectTip("SETTING.FEEDBACK_SUCCEED");
    EXPECT_EQ(server.journal().last("feedback/setNew").text("content"), message);

    // Within this minute the staff's answer arrives, so the first message shows the answer icon
    // and no longer waits. The second message, sent below, is then the one that waits.
    advance(1min);
    tap(textOf("SETTING.TITLE_FEEDBACK"));
    waitFor(text(message));
    EXPECT_TRUE(sees(picture("help-page-problem-answer-icon")));
    EXPECT_FALSE(sees(waiting));
    fillIn("LOGIN.FB_LOGIN_FEEDBACK_TEXTINPUT_TIP", "Cảm ơn, tôi sẽ chờ.");
    pressKey(Qt::Key_Return);
    waitFor(waiting);
    shot("login/feedback");
    EXPECT_EQ(count(ofType<NewFeedBackItemRender>()), 2);
}

// The closed gate leaves its login's user record; the next login takes its keys away, and when it fails the
// player must not be left half logged in, with requests that nobody can answer.
TEST_F(SecondPasswordJourney, ALoginAfterTheGateIsClosedEndsTheGatesLoginEvenWhenItFails) {
    reachGate();
    advance(1s);
    tap(named("close").within(ofType<FbLoginPasswordPopUp>()));
    advance(1s);
    server.on("mobile.php").refuse().once();
    chooseGuest();
    advance(3s);
    EXPECT_FALSE(userData());
    // Leaving the game and coming back gives a login that is only half ended the occasion to post,
    // which the journal would list as a violation.
    suspend();
    advance(5s);
    resume();
    advance(5s);
    EXPECT_TRUE(server.journal().violations().isEmpty())
        << server.journal().violations().join(", ").toStdString();
    chooseGuest();
    waitFor(ofType<FbLoginPasswordPopUp>());
}

// The login page's buttons lie under the gate: a touch there would log in again behind it, and the keys that
// the gate's login goes on with would be outdated.
TEST_F(SecondPasswordJourney, TheGateKeepsTheLoginButtonsBelowItFromTouches) {
    reachGate();
    advance(1s);
    for (const char* button :
         {"NEWLOGIN.LOGINTYPE_GUEST", "NEWLOGIN.LOGINTYPE_FB", "NEWLOGIN.LOGINTYPE_EMAIL"}) {
        tap(textOf(button));
        advance(1s);
    }
    // The one request is the login that opened the gate; the three taps have added none, so its
    // keys still hold for the password below.
    EXPECT_EQ(server.journal().count("mobile.php"), 1);
    submit("old secret");
    waitForMainPage();
    EXPECT_TRUE(server.journal().violations().isEmpty());
}

} // namespace
} // namespace cardora
