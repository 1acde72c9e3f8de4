/*
 * Plays the way from the login screen into the game against the test server, by guest, e-mail and
 * saved account, and checks the screen, the stored cookies and the server's journal. A test first
 * prepares the device, cookies, config or replies, then calls launch(), because the start already
 * reads and posts some of them. The reply to a login fills userData() at once, but the entry into
 * the game, counted in entries, follows some frames later; several tests live in that gap. Replies
 * bent with once() are used up by the next request, so the same test can go on to a login that
 * succeeds.
 */
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "features/login/account/MirrunLoginPopUp.h"
#include "features/login/screen/LoginButton.h"
#include "framework/crypto/Base64.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Digest.h"
#include "platform/device/Device.h"
#include "platform/motion/TimelineClip.h"
#include "platform/storage/Files.h"
#include "tests/journeys/login/LoginJourney.h"
#include "ui/loading/LabelLoading.h"
#include "ui/tips/TopTip.h"
#include "ui/widgets/TimeLabel.h"
#include "util/ProxyList.h"

#include <QUrl>

namespace cardora {
namespace {

constexpr char EMAIL[] = "an@cardora.example";
constexpr char PASSWORD[] = "cardora123";

// Edits a copy and leaves game-config.xml as it was: the result goes to changed.xml, and
// CARDORA_CONFIG names that file to the game. QByteArray::replace() changes every occurrence of
// the text. Call it before launch(), so that the start finds the changed copy.
void changeConfig(const QByteArray& from, const QByteArray& to) {
    Files::write("changed.xml", Files::read("game-config.xml")->replace(from, to));
    qputenv("CARDORA_CONFIG", Files::locate("changed.xml")->toUtf8());
}

// The record of the user is there with the reply, while the screen changes later. After 29 frames
// the login page and its spinner must still stand, and two frames more must show the main page,
// which puts the change at the thirtieth or thirty-first frame.
TEST_F(LoginJourney, AGuestEntersThirtyFramesAfterTheReply) {
    launch();
    shot("login/screen");
    EXPECT_EQ(server.journal().last("mobilespecial.php").text("noticeVersion"), "noticeVersion");
    chooseGuest();
    EXPECT_TRUE(sees(textOf("LOGIN.LOGIN_GAME")));
    waitUntil([] { return userData() != nullptr; }, "the reply");
    frames(29);
    shot("login/waiting");
    EXPECT_EQ(activeScreen(), ScreenNames::LOGIN_PAGE);
    EXPECT_TRUE(sees(ofType<LabelLoading>()));
    frames(2);
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(sees(ofType<LabelLoading>()));

    const auto login = server.journal().last("mobile.php");
    EXPECT_EQ(Base64::decode(login.text("mobile_request")), login.text("mac") + "_qumvorp");
    EXPECT_EQ(login.text("deviceName"), "");
    // The login request goes out before there are session keys; the later post below has them.
    EXPECT_FALSE(login.has("mtkey"));

    // This post names no more than its mod and act, so the other fields found in it were added by
    // the HTTP service from what the login left there.
    httpService().POST({{"mod", "feedback"}, {"act", "getList"}});
    frames(2);
    const auto later = server.journal().last("feedback/getList");
    EXPECT_EQ(later.integer("uid"), server.player().uid);
    for (const char* name : {"mtkey", "skey", "version", "device", "channel", "mac", "openUDID"})
        EXPECT_TRUE(later.has(name)) << name;
}

// The login's reply has gaps that the client must fill: an empty nick becomes "Android" with the
// uid, and a null itemDiscount becomes an object. totalMoney is derived from money and bank_money,
// so 100 + 50 gives 150, and setting money to 1000 gives 1050.
TEST_F(LoginJourney, TheRecordIsCompletedAndItsTotalFollowsTheMoney) {
    server.world().settings.proxyForm = devserver::ProxyForm::Plain;
    server.hold({.chips = 100});
    server.nextLogin("nick", "");
    server.nextLogin("bank_money", "50");
    server.nextLogin("itemDiscount", Value());
    launch();
    chooseGuest();
    waitUntil([] { return userData() != nullptr; }, "the reply");
    EXPECT_EQ(userData()->nick(), QString("Android %1").arg(server.player().uid));
    EXPECT_TRUE(userField("itemDiscount").isObject());
    EXPECT_EQ(proxyList().proxyPort(), server.world().settings.proxyPort);
    EXPECT_EQ(userField("totalMoney").toLong(), 150);
    userData()->setMoney(1000);
    EXPECT_EQ(userField("totalMoney").toLong(), 1050);
    // A bank_money that is no number counts as zero, so the total falls back to the 1000 of the
    // money alone.
    userData()->set("bank_money", "none");
    EXPECT_EQ(userField("totalMoney").toLong(), 1000);
}

TEST_F(LoginJourney, AfterARestartTheNicknameStandsUnderTheGuestButton) {
    // The earlier run leaves its traces in the storage, and the launch() after it has to build the
    // login screen from them without any login of its own.
    earlierRun([&] {
        server.player().nick = "Bé Na";
        logIn();
        cookieService().writeString(CookieKeys::LOGIN_VX_EMAIL, EMAIL);
    });
    launch();
    shot("login/screen-returning");
    EXPECT_TRUE(sees(text("Bé Na").within(ofType<LoginButton>())));
    EXPECT_TRUE(sees(text(EMAIL).within(ofType<LoginButton>())));
    EXPECT_EQ(server.journal().last("mobilespecial.php").text("pay"), "android");
    // The name under the button is a remembered one; nobody is logged in yet.
    EXPECT_EQ(userData(), nullptr);
}

TEST_F(LoginJourney, AnIPhoneGetsTheEffectsAndIsAskedForItsName) {
    // The system is set before launch(), since the start already depends on it: this device sends
    // no mobilespecial.php request at all, which the other one does when it starts.
    device().facts.operatingSystem = "iPhone OS 9.3 iPhone8,1";
    launch();
    const Query glow = ofType<TimelineClip>().within(ofType<LoginButton>());
    advance(6.3s);
    shot("login/screen-effects");
    EXPECT_EQ(count(glow), 3);

    chooseGuest();
    // The guest login first puts a question to the player here, and goes on to the main page after
    // the consent.
    tap(textOf("COMMON.AGREE"));
    waitForMainPage();
    EXPECT_EQ(server.journal().last("mobile.php").text("platform"), "ios");
    EXPECT_EQ(server.journal().count("mobilespecial.php"), 0);
}

// The first press takes away the form and must not bring up the exit question as well. The three
// presses after it do not exit by themselves; the last one leaves the question on the screen, and
// its confirmation ends the game.
TEST_F(LoginJourney, TheBackKeyClosesAFormAndThenAsksBeforeExiting) {
    launch();
    chooseEmail();
    pressBack();
    EXPECT_FALSE(sees(ofType<MirrunLoginPopUp>()));
    EXPECT_FALSE(sees(textOf("COMMON.ANDROID_EXIT_CONFIRM_TITLE")));
    pressBack();
    pressBack();
    EXPECT_FALSE(device().hasExited());
    pressBack();
    shot("login/quit-question");
    tap(textOf("COMMON.CONFIRM"));
    EXPECT_TRUE(device().hasExited());
}

TEST_F(LoginJourney, AMalformedAddressIsMarkedAndNothingIsSent) {
    launch();
    chooseEmail();
    shot("login/email");
    tap(textOf("COMMON.LOGIN"));
    // Both empty fields are marked at once, the address and the password. After the corrections
    // below one mark is left, for "an@cardora", whose domain has no ending.
    EXPECT_EQ(count(picture("verify-wrong")), 2);
    fillIn("LOGIN.YOUR_EMAIL", "an@cardora");
    // Return moves the focus on to the password field, so the text that follows needs no tap.
    pressKey(Qt::Key_Return);
    type(PASSWORD);
    tap(textOf("COMMON.LOGIN"));
    expectTip("LOGIN.WRONG_EMAIL_FORMAT");
    EXPECT_EQ(count(picture("verify-wrong")), 1);
    EXPECT_EQ(server.journal().count("mobile.php"), 0);
}

TEST_F(LoginJourney, AfterAWrongPasswordTheFormHoldsTheAddressAlone) {
    launch();
    chooseEmail();
    // The spaces around the address must be gone when the form is opened again, where the bare
    // address is looked for.
    fillIn("LOGIN.YOUR_EMAIL", QString(" %1 ").arg(EMAIL));
    fillIn("LOGIN.YOUR_PASSWORD", "guess");
    tap(textOf("COMMON.LOGIN"));
    waitFor(textOf("LOGIN.LOGIN_PASSWORD_ERROR").within(ofType<TopTipView>()));
    advance(1s);
    shot("login/wrong-password-tip");
    // The tip must leave the clock uncovered. Both bounds are taken on the stage, so they can be
    // compared although the two belong to different parents.
    EXPECT_FALSE(find<TimeLabel>()->stageBounds().intersects(find<TopTip>()->stageBounds()));
    expectTip("LOGIN.LOGIN_PASSWORD_ERROR");

    chooseEmail();
    EXPECT_TRUE(sees(text(EMAIL)));
    EXPECT_FALSE(cookieService().isPropertyExists(CookieKeys::LOGIN_VX_PASSWORD));
    fillIn("LOGIN.YOUR_PASSWORD", PASSWORD);
    tap(textOf("COMMON.LOGIN"));
    waitForMainPage();
    EXPECT_EQ(userField("email").toString(), EMAIL);
    EXPECT_EQ(server.journal().last("mobile.php").text("encryptPassword"), md5(PASSWORD));
    EXPECT_FALSE(cookieService().isPropertyExists(CookieKeys::USER_NICK));
}

// The saved address survives the start while the saved password is deleted from the cookies. The
// guest button gives way, which leaves two buttons instead of three. Choosing the saved account
// fills in the address but sends nothing until the password is typed and the login is tapped.
TEST_F(LoginJourney, ASavedAccountReplacesTheGuestAndAfterARestartAsksForItsPassword) {
    cookieService().writeString(CookieKeys::DEFAULT_VX_EMAIL, EMAIL);
    cookieService().writeString(CookieKeys::DEFAULT_VX_PASSWORD, PASSWORD);
    launch();
    EXPECT_FALSE(cookieService().isPropertyExists(CookieKeys::DEFAULT_VX_PASSWORD))
        << "an earlier version's copy of the password is removed";
    EXPECT_EQ(count(ofType<LoginButton>()), 2);
    chooseEmail();
    tap(textOf("COMMON.DEFAULT_ACCOUNT"));
    EXPECT_TRUE(sees(text(EMAIL)));
    type(PASSWORD); // into the password field, which waits with the focus
    shot("login/email-saved");
    EXPECT_EQ(server.journal().count("mobile.php"), 0);
    tap(textOf("COMMON.LOGIN"));
    waitForMainPage();
    EXPECT_EQ(server.journal().last("mobile.php").text("encryptPassword"), md5(PASSWORD));
}

TEST_F(LoginJourney, AForgottenPasswordIsRequested) {
    cookieService().writeString(CookieKeys::LOGIN_VX_EMAIL, EMAIL);
    launch();
    // The address comes from the cookie written above, so the form can be submitted without
    // typing.
    const auto request = [&] {
        chooseEmail();
        tap(textOf("LOGIN.FORGET_PASSWORD"));
        shot("login/forgotten-password");
        tap(textOf("COMMON.SUBMIT"));
        EXPECT_FALSE(sees(ofType<LabelLoading>()));
    };
    const std::pair<int, const char*> refusals[] = {{-97, "LOGIN.RESET_PASSWORD_ERROR"},
                                                    {-98, "LOGIN.LOGIN_EMAIL_ERROR"},
                                                    {-101, "LOGIN.RESET_PASSWORD_TIME_UPPER_LIMIT"}};
    for (const auto& [code, tip] : refusals) {
        // The refusal is set after launch(), because the start posts to mobilespecial.php too and
        // would use up a reply that serves a single request.
        server.on("mobilespecial.php").reply(Value::object({{"uid", code}})).once();
        request();
        expectTip(tip);
    }
    // A refused request must not leave the flag behind; it is set by the success that follows.
    EXPECT_FALSE(model().getData(ModelKeys::NEED_RESET_PASSWORD));

    request();
    expectTip("LOGIN.RESET_PASSWORD_SUCC");
    EXPECT_TRUE(model().getData(ModelKeys::NEED_RESET_PASSWORD));
    EXPECT_EQ(server.journal().last("mobilespecial.php").text("email"), EMAIL);
    EXPECT_FALSE(server.journal().last("mobilespecial.php").has("encryptPassword"));
}

// The config gets a dead host in front of its own login address, so that the order in which the
// client turns from one to the other can be read from the journal.
TEST_F(LoginJourney, TwoDeadServersAreTriedInTurnAndReported) {
    changeConfig("<login_cgi>", R"(<login_cgi><url lang="vn_VN_selka">http://dead.example/</url>)");
    launch();
    // Writes the requests of one operation as a row of digits, 0 for the dead host and 1 for the
    // other: "001" stands for two tries at the dead host and a third at the other.
    const auto positionsOf = [&](const QString& operation) {
        QString positions;
        for (const auto& form : server.journal().requests(operation))
            positions += QUrl(form.request().url).host() == u"dead.example" ? '0' : '1';
        return positions;
    };
    // One request without an answer and two dropped ones make three failures, as many as the tries
    // counted below.
    server.on("mobile.php").silence().once();
    server.on("mobile.php").drop().times(2);
    chooseGuest();
    expectTip("COMMON.BAD_NETWORK");
    EXPECT_EQ(positionsOf("mobile.php"), "001");
    EXPECT_EQ(positionsOf("tj/loginErr"), "010");
    EXPECT_EQ(server.journal().last("tj/loginErr").integer("ret"), -2);

    // The second server is back.
    server.journal().clear();
    chooseGuest();
    waitForMainPage();
    // The spent faults no longer stop the second address, so the fourth try gets through after
    // three at the dead host.
    EXPECT_EQ(positionsOf("mobile.php"), "0001");
}

TEST_F(LoginJourney, UnusableRepliesAreReportedAndThePlayerTriesAgain) {
    launch();
    // Written after launch(), so that its removal, checked after the loop, is the work of the
    // login attempts and not of the start.
    cookieService().writeString(CookieKeys::LOGIN_OAUTH_DATA_QQ, "stale");
    // An empty reply is reported as -1, and one that is no JSON as -3 with the reply itself. JSON
    // that holds no usable user, be it an object with uid 0 or the bare number 7, is reported as
    // -4 with a fixed word.
    const std::tuple<QString, int, QString> cases[] = {{"", -1, ""},
                                                       {"<html>", -3, "<html>"},
                                                       {R"({"uid":0})", -4, "SERVER_ERROR"},
                                                       {"7", -4, "SERVER_ERROR"}};
    for (const auto& [reply, code, data] : cases) {
        server.on("mobile.php").reply(Value(reply)).once();
        chooseGuest();
        expectTip("COMMON.BAD_NETWORK");
        const auto report = server.journal().last("tj/loginErr");
        EXPECT_EQ(report.integer("ret"), code);
        EXPECT_EQ(report.text("data"), data);
        EXPECT_EQ(report.text("sign"), md5(md5("3.1.1|t7#Kq2!vRz9@mW4_xLp6-Bd3e|" + report.text("device"))));
    }
    EXPECT_FALSE(cookieService().isPropertyExists(CookieKeys::LOGIN_OAUTH_DATA_QQ));
    chooseGuest();
    waitForMainPage();
}

// A uid of -100 brings a message of its own, which is shown in a dialog in place of the network
// tip that a uid of 0 leads to. The spinner has to go with it, and the next login works.
TEST_F(LoginJourney, AStoppedServerSaysWhy) {
    const QString message = "Máy chủ đang bảo trì đến 6 giờ sáng.";
    launch();
    server.on("mobile.php").reply(Value::object({{"uid", -100}, {"msg", message}})).once();
    chooseGuest();
    waitFor(text(message));
    EXPECT_FALSE(sees(ofType<LabelLoading>()));
    tap(textOf("COMMON.CONFIRM"));
    chooseGuest();
    waitForMainPage();
}

// Logs out in the gap between the reply and the entry. The entry that is still pending must then
// be dropped, and the default parameters that the login gave to the HTTP service must be emptied,
// or later posts would carry the keys of a login that has ended.
TEST_F(LoginJourney, ALogoutDuringTheHandOverLeavesThePlayerOutside) {
    launch();
    chooseGuest();
    waitUntil([] { return userData() != nullptr; }, "the reply");
    logOut();
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(sees(ofType<LabelLoading>()));
    EXPECT_TRUE(httpService().getDefaultParams().empty());
}

TEST_F(LoginJourney, ALoginElsewhereLeadsBackToAWholeLoginScreen) {
    logIn();
    context().dispatchEventWith(CommandEventNames::ROOM_DOUBLE_LOGIN_ERROR);
    waitFor(textOf("COMMON.DOUBLE_LOGIN_ERROR"));
    confirmDialog();
    advance(1s);
    shot("login/screen-again");
    EXPECT_EQ(userData(), nullptr);
    // Without this cookie the next start has no login type to take up again.
    EXPECT_FALSE(cookieService().isPropertyExists(CookieKeys::LOGIN_TYPE));
    EXPECT_EQ(count(ofType<TimelineClip>()), 1);
    EXPECT_EQ(count(ofType<LoginButton>()), 3);
}

} // namespace
} // namespace cardora
