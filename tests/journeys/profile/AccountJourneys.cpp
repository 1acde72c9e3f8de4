/*
 * Follows a guest and the owner of an e-mail account through making, binding and changing
 * accounts, and through the reward pages that ask for an inviter's code. Helpers script the next
 * login on the dev server, log in, and lead from the main page over the details and the editor to
 * the account forms. The tests then check the tips on the screen, the requests in the journal and
 * what the cookie store holds. Passwords are followed throughout: sent as a digest, usable for the
 * rest of the run, and absent from the stored entries. Moving the clock or logging out separates
 * one stage from the next.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "features/profile/accounts/AccountBindPopUp.h"
#include "features/profile/accounts/CreateAccountTipPopUp.h"
#include "features/profile/accounts/CreateMirrunAccountPopUp.h"
#include "features/profile/accounts/ModifyPasswordPopUp.h"
#include "features/profile/accounts/SetDefaultAccountPopUp.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/core/Digest.h"
#include "tests/journeys/login/LoginJourney.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/photos/HeadImageFrame.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

// Names the request that makes the account, both for scripting its answers and for counting it in
// the journal.
constexpr auto BIND = "email/bind";
constexpr auto EMAIL = "lan.anh@cardora.example";

// The 500 here is also the number on the button that the helpers tap, so the two have to change
// together.
constexpr auto DAILY_REWARD = R"({"ret":1,"chips":500,"data":[{"id":0,"tag":0,"chips":500}]})";
const Query DAILY = ofType<NewLoginRewardPopup>();
const Query NEWCOMER = ofType<NewRegisterRewardPopUp>();
constexpr auto INVITATION = "Bạn được mời bởi Minh. Nhập mã để nhận quà!";

class Accounts : public LoginJourney {
public:
    /// No entry of the store that an account writes holds the password, under whichever name.
    static void expectPasswordNotStored(const QString& password) {
        // Looks for the password inside each value and not just for an equal one, so it would also
        // be found as part of a longer text.
        for (const char* key :
             {CookieKeys::DEFAULT_VX_EMAIL, CookieKeys::DEFAULT_VX_PASSWORD, CookieKeys::LOGIN_VX_EMAIL,
              CookieKeys::LOGIN_VX_PASSWORD, CookieKeys::LOGIN_TYPE, CookieKeys::USER_NICK})
            EXPECT_FALSE(cookieService().readString(key).contains(password)) << key;
        // For the password's own key an empty entry is not enough; the key must not exist.
        EXPECT_FALSE(cookieService().isPropertyExists(CookieKeys::DEFAULT_VX_PASSWORD));
    }

    /// Logs the guest in with a daily reward, and collects it, which closes its page.
    void logInAndCollect() {
        // Scripted before logIn because the reward travels with the login's answer. It serves the
        // next login, so each later login through this helper scripts it again.
        server.nextLogin("loginReward", DAILY_REWARD);
        logIn();
        waitFor(DAILY);
        // Gives the page time to settle before its button is tapped; the half second at the end
        // does the same for whatever follows the page, such as the account reminder.
        advance(1.5s);
        tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "500"));
        waitForNo(DAILY, 3s);
        advance(0.5s);
    }

    /// A newcomer invited by another player, whose reminder to make an account is off. A refused newcomer's
    /// reward closes its page, and the daily page follows.
    void logInWithInvitation() {
        // Scripted for one request, which the tap on the newcomer's button below uses up.
        server.on("registerReward/reward").reply(Value::object({{"ret", 1}})).once();
        server.nextLogin("loginReward", DAILY_REWARD);
        server.nextLogin("loginRewardStep", 3);
        server.nextLogin("inviteCodeStatus", "1");
        server.nextLogin("inviteCodeMsg", INVITATION);
        launch();
        // Written between launch and login, so that the reminder is already off when the main page
        // appears and cannot cover the reward pages.
        cookieService().writeBoolean(CookieKeys::OPEN_ACCOUNT_TIP_SWITCH, false);
        logIn();
        waitFor(NEWCOMER);
        advance(1s);
        tap(textOf("LOGIN.NEWER_REWARD_BUTTON_TEXT").within(NEWCOMER));
        waitForNo(NEWCOMER, 1s);
        // On return the newcomer's page is closed and the daily page is still open, which the
        // tests use to watch the two closings apart.
        waitFor(DAILY);
        advance(0.5s);
    }

    void closeDailyPage() {
        tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "500"));
        waitForNo(DAILY, 3s);
    }

    /// From the login page, with the account that the e-mail form's default-account button fills in.
    void logInWithTheDefaultAccount() {
        // Expects the login page to be showing and a default account to be known already. No
        // password is typed here, so the login works only if the app still has it.
        chooseEmail();
        tap(textOf("COMMON.DEFAULT_ACCOUNT"));
        tap(textOf("COMMON.LOGIN"));
        waitForMainPage();
    }

    void logInAgainAndCollect() {
        logOut();
        logInAndCollect();
    }

    /// Types into the field of that prompt, and then with the tab key into the fields after it.
    template <class Form>
    void fill(const char* promptId, const QStringList& entries) {
        // The first entry goes into the field with this prompt, and the tab after each entry moves
        // on to the next, so the entries must follow the order of the form. A field that already
        // holds text is changed with retype instead.
        tap(textOf(promptId).within(ofType<Form>()));
        for (const QString& entry : entries) {
            type(entry);
            pressKey(Qt::Key_Tab);
            advance(0.2s);
        }
    }

    /// Shoots the offer under that name, when one is given.
    void openCreation(const QString& shotName = {}) {
        // Can be called with the editor open or closed, so a test may come back here after leaving
        // the creation page.
        if (!sees(ofType<UserInfoEditPopupPage>()))
            openEditor();
        tap(textOf("LOGIN.UPGRADE_TO_VX_ACCOUNT").within(ofType<UserInfoEditPopupPage>()));
        advance(0.5s);
        // A failed ASSERT ends this helper and not the test that called it, which is why a caller
        // may assert the page it needs once more.
        ASSERT_TRUE(sees(ofType<AccountBindPopUp>()));
        if (!shotName.isEmpty())
            shot(shotName);
        // Both rows of the offer carry the same label. The first binds a social account and the
        // second leads to the e-mail account, so the row is picked by its position and the count
        // is checked before indexing.
        const auto buttons = findAll(textOf("HALL.FACEBOOK_ACCOUNT_BIND_BTN_TEXT"));
        ASSERT_EQ(buttons.size(), 2U);
        tapAt(buttons[1]->stageBounds().center());
        advance(0.6s);
    }

    void openEditor() {
        // The editor is reached through the details page. When that page is still open from
        // before, the tap on the main page's picture is left out, as it would be covered.
        if (!sees(ofType<UserDetailsPage>())) {
            tap(picture("main_user_image_cover"));
            advance(0.6s);
        }
        tap(ofType<HeadImageFrame>().within(ofType<UserDetailsPage>()));
        advance(0.6s);
    }
};

} // namespace

TEST_F(Accounts, AGuestIsRemindedThenMakesAnAccountThatLogsInByEmail) {
    logInAndCollect();
    ASSERT_TRUE(sees(ofType<CreateAccountTipPopUp>()));
    EXPECT_TRUE(sees(textContaining("30,000,000")));
    shot("profile/account-reminder");
    tap(textOf("HALL.AFTER_SAY"));
    advance(0.5s);
    logInAgainAndCollect();
    EXPECT_FALSE(sees(ofType<CreateAccountTipPopUp>())) << "not again within three days";

    // Four days go past the three for which the reminder stays away, so it must return. The same
    // step is made again after the box is ticked, where it must not.
    Clock::freeze(Clock::wallTime().addDays(4));
    logInAgainAndCollect();
    ASSERT_TRUE(sees(ofType<CreateAccountTipPopUp>()));
    tap(textOf("COMMON.UPDATE_NOT_PROMPT"));
    advance(0.2s);
    tap(textOf("HALL.AFTER_SAY"));
    advance(0.5s);
    Clock::freeze(Clock::wallTime().addDays(4));
    logInAgainAndCollect();
    EXPECT_FALSE(sees(ofType<CreateAccountTipPopUp>())) << "never again once its box is ticked";

    openCreation("profile/account-binding-offer");
    ASSERT_TRUE(sees(ofType<CreateMirrunAccountPopUp>()));
    shot("profile/account-creation");
    // The two passwords differ, so the form has to refuse by itself; the journal shows that no
    // request was sent.
    fill<CreateMirrunAccountPopUp>("LOGIN.YOUR_EMAIL", {EMAIL, "mat-khau-1", "mat-khau-2"});
    tap(textOf("COMMON.CREATE"));
    advance(0.3s);
    EXPECT_TRUE(sees(textOf("LOGIN.WRONG_CONFIRM_PASSWORD")));
    EXPECT_EQ(server.journal().count(BIND), 0);
    shot("profile/account-differing-passwords");
    advance(5s);

    // The last input found is the field for repeating the password. Correcting it alone keeps the
    // e-mail and the first password as typed.
    retype(exactly(findAll(ofType<AccountTextInput>()).back()), "mat-khau-1");
    advance(0.2s);
    // Three answers follow one another on the same form: "0" means that the account exists, "1.5"
    // is not accepted as success, and the third attempt is unscripted and reaches the server's own
    // handling. The form must stay usable after both failures.
    server.on(BIND).reply("0").once();
    tap(textOf("COMMON.CREATE"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.EXISTENT_VX_ACCOUNT")));
    advance(5s);
    server.on(BIND).reply("1.5").once();
    tap(textOf("COMMON.CREATE"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_TRACK_ERROR"))) << "a fraction is no answer that it was made";
    // After the failed attempts the player must still be stored as a guest, or the next start
    // would try an e-mail login for an account that was not made.
    EXPECT_EQ(cookieService().readString(CookieKeys::LOGIN_TYPE), "LOGIN_TYPE_GUEST");
    advance(5s);
    // Read after the failures and right before the attempt that succeeds, so the difference is
    // what the creation itself pays: 30,000,000, the sum named in the reminder.
    const qint64 before = server.world().balance(server.player());
    tap(textOf("COMMON.CREATE"));
    advance(1s);
    EXPECT_TRUE(sees(textOf("LOGIN.CREATE_ACCOUNT_SUCC")));
    EXPECT_EQ(server.world().balance(server.player()), before + 30'000'000) << "the reminder's free chips";
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
    EXPECT_FALSE(sees(ofType<CreateMirrunAccountPopUp>()));
    // What is sent is the MD5 digest, not the typed password.
    EXPECT_EQ(server.journal().last(BIND).text("encryptPassword1"), md5("mat-khau-1"));
    EXPECT_EQ(cookieService().readString(CookieKeys::LOGIN_TYPE), "LOGIN_TYPE_VX");
    expectPasswordNotStored("mat-khau-1");
    openEditor();
    EXPECT_TRUE(sees(text(EMAIL).within(ofType<UserInfoEditPopupPage>())));

    // Kept to prove at the end that the e-mail login leads to the same player who was the guest,
    // and not to a new one.
    const int uid = userData()->uid();
    logOut();
    waitForLoginPage();
    EXPECT_FALSE(sees(textOf("NEWLOGIN.LOGINTYPE_GUEST")));
    shot("profile/account-login-page");
    chooseEmail();
    EXPECT_TRUE(sees(text(EMAIL)));
    // The prompt shows when the password field is empty. The test accepts a filled field as well
    // and types just when it has to.
    if (sees(textOf("LOGIN.YOUR_PASSWORD"))) {
        tap(textOf("LOGIN.YOUR_PASSWORD"));
        type("mat-khau-1");
    }
    tap(textOf("COMMON.LOGIN"));
    waitForMainPage();
    EXPECT_EQ(userData()->uid(), uid);
}

TEST_F(Accounts, AnExistingAccountBecomesTheDefaultAndEndsTheLogin) {
    logIn();
    openCreation();
    tap(textOf("COMMON.HAS_ACCOUNT"));
    advance(0.5s);
    ASSERT_TRUE(sees(ofType<SetDefaultAccountPopUp>()));
    // The wrong password comes first: the form must stay open with its e-mail, as only the last
    // field is typed again below.
    fill<SetDefaultAccountPopUp>("LOGIN.YOUR_EMAIL", {"an@cardora.example", "sai"});
    tap(textOf("COMMON.SUBMIT"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.LOGIN_PASSWORD_ERROR")));
    shot("profile/account-default");
    advance(5s);

    retype(exactly(findAll(ofType<AccountTextInput>()).back()), "cardora123");
    advance(0.2s);
    tap(textOf("COMMON.SUBMIT"));
    // Success logs the player out without a tap, so the user data is gone and none of the account
    // forms may be left over the login page.
    waitForLoginPage();
    EXPECT_FALSE(userData());
    EXPECT_EQ(cookieService().readString(CookieKeys::DEFAULT_VX_EMAIL), "an@cardora.example");
    EXPECT_FALSE(sees(ofType<CreateMirrunAccountPopUp>()) || sees(ofType<SetDefaultAccountPopUp>()));
    expectPasswordNotStored("cardora123");

    logInWithTheDefaultAccount();
    // No password was typed for this login and none is in the store, so the digest can come only
    // from memory.
    EXPECT_EQ(server.journal().last("mobile.php").text("encryptPassword"), md5("cardora123"))
        << "the password is kept for the rest of the run";
}

TEST_F(Accounts, AnOwnAccountChangesItsPasswordFromTheEditor) {
    // Makes this account the default one before the app starts. Changing its password must then
    // also change what the default-account button fills in.
    cookieService().writeString(CookieKeys::DEFAULT_VX_EMAIL, "an@cardora.example");
    launch();
    waitForLoginPage();
    chooseEmail();
    fillIn("LOGIN.YOUR_EMAIL", "an@cardora.example");
    // The return key moves on from the e-mail to the password field, where the next text is typed.
    pressKey(Qt::Key_Return);
    type("cardora123");
    tap(textOf("COMMON.LOGIN"));
    waitForMainPage();
    openEditor();
    tap(textOf("LOGIN.RESET_VX_ACCOUNT_PASSWORD").within(ofType<UserInfoEditPopupPage>()));
    advance(0.5s);
    ASSERT_TRUE(sees(ofType<ModifyPasswordPopUp>()));
    fill<ModifyPasswordPopUp>("LOGIN.YOUR_NEW_PASSWORD", {"moi-hon-1", "moi-hon-1"});
    tap(textOf("COMMON.SUBMIT"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.MODIFY_PASSWORD_SUCC")));
    EXPECT_FALSE(sees(ofType<ModifyPasswordPopUp>()));
    expectPasswordNotStored("moi-hon-1");

    logOut();
    logInWithTheDefaultAccount();
    // A digest of the old password here would mean that the change reached the server but not the
    // remembered default account.
    EXPECT_EQ(server.journal().last("mobile.php").text("encryptPassword"), md5("moi-hon-1"))
        << "the default account's password follows the change";
}

TEST_F(Accounts, TheOffersSocialRowBindsTheGuestClosesTheOfferAndEndsTheLogin) {
    logIn();
    openEditor();
    tap(textOf("LOGIN.UPGRADE_TO_VX_ACCOUNT").within(ofType<UserInfoEditPopupPage>()));
    advance(0.5s);
    ASSERT_TRUE(sees(ofType<AccountBindPopUp>()));
    // The place is taken once and tapped twice. That works because the refusal leaves the offer
    // open where it was.
    const QPointF socialRow =
        findAll(textOf("HALL.FACEBOOK_ACCOUNT_BIND_BTN_TEXT")).front()->stageBounds().center();
    // Refuses the first attempt alone; the second tap gets the server's own answer, which binds
    // the account and ends the login.
    server.on("email/fbBind").reply(Value("1")).once();
    tapAt(socialRow);
    expectTip("SOCIAL.FACKBOOK_ACCOUNT_HAS_USED");
    EXPECT_TRUE(sees(ofType<AccountBindPopUp>())) << "a refusal leaves the offer open";

    tapAt(socialRow);
    waitForLoginPage();
    EXPECT_FALSE(sees(ofType<AccountBindPopUp>()));
    EXPECT_FALSE(userData());
}

TEST_F(Accounts, TheCreationPageForgetsItsTypingAtTheBackKeyAndAtTheEndOfTheLogin) {
    // Joins the texts of all inputs on the creation page, so one check for emptiness covers e-mail
    // and passwords together.
    const auto typed = [this] {
        QStringList texts;
        for (const auto& field :
             findAll(ofType<AccountTextInput>().within(ofType<CreateMirrunAccountPopUp>())))
            texts << refCast<AccountTextInput>(field)->text();
        return texts.join("");
    };
    logIn();
    openCreation();
    fill<CreateMirrunAccountPopUp>("LOGIN.YOUR_EMAIL", {EMAIL, "mat-khau-1"});
    // Proves that the typing arrived; otherwise the empty page found later would show nothing.
    ASSERT_FALSE(typed().isEmpty());
    pressBack();
    waitForNo(ofType<CreateMirrunAccountPopUp>());
    EXPECT_TRUE(sees(ofType<UserInfoEditPopupPage>())) << "the back key leaves the page as its return does";
    openCreation();
    EXPECT_TRUE(typed().isEmpty());

    fill<CreateMirrunAccountPopUp>("LOGIN.YOUR_EMAIL", {EMAIL, "mat-khau-1"});
    // Logs out with the creation page still open and filled, the second way in which typed text
    // could stay behind.
    logOut();
    // Another device address makes the next guest a different player, who must not see what the
    // one before typed.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:02");
    logIn();
    openCreation();
    EXPECT_TRUE(typed().isEmpty()) << "the next player finds the page empty";
}

// The newcomer's reward refused twice leads to the daily page over it; each page that closes asks for the
// inviter's code, two seconds after its own closing.
TEST_F(Accounts, EachClosedRewardPageShowsTheInvitersMessageAndAsksForTheCode) {
    logInWithInvitation();
    EXPECT_TRUE(sees(text(INVITATION).within(ofType<Dialog>()))) << "the newcomer's page has closed";
    shot("profile/inviter-message");
    confirmDialog();
    waitFor(ofType<NewInviteCodePopup>(), 2s);
    // The code page is closed before the daily one, so that the message and the page seen
    // afterwards belong to the second closing.
    tap(picture("common-close-btn-up").within(ofType<NewInviteCodePopup>()));
    advance(0.5s);
    closeDailyPage();
    EXPECT_TRUE(sees(text(INVITATION).within(ofType<Dialog>()))) << "the daily page shows it again";
    confirmDialog();
    waitFor(ofType<NewInviteCodePopup>(), 3s);
}

TEST_F(Accounts, EveryWaitForTheInvitersCodeEndsWithTheLogin) {
    logInWithInvitation();
    confirmDialog();
    // The login ends while the code page is still to come. The 3 seconds below outlast its
    // two-second wait, so a timer that survived the logout would have shown the page by then.
    logOut();
    advance(3s);
    EXPECT_FALSE(sees(ofType<NewInviteCodePopup>()));
}

} // namespace cardora
