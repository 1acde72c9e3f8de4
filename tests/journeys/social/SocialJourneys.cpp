/*
 * Plays social sign-in, sharing, invitations and account binding against a scripted SDK extension
 * and a test server. A journey sets how the SDK or server will answer, acts through a button or a
 * command event, and then reads the tips, the model, the SDK's recorded calls and the server's
 * journal. The script stays in force until it is changed, and call counts run on through a
 * journey, so the expected numbers are totals and not the calls of the last step.
 */
#include "domain/ModelKeys.h"
#include "domain/social/OpenGraphStory.h"
#include "domain/social/ShareFeed.h"
#include "domain/social/SocialInvite.h"
#include "features/login/screen/LoginButton.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/device/vendor/SocialNetworkExtension.h"
#include "tests/journeys/login/LoginJourney.h"

namespace cardora {
namespace {

using namespace CommandEventNames;
using Mode = VendorExtension::Mode;

class SocialJourney : public LoginJourney {
public:
    // Assigning a whole new behaviour also puts the fields it doesn't name back to their defaults,
    // while setting one field leaves the others as they were.
    SocialNetworkExtension& sdk = extension<SocialNetworkExtension>();

    void logInSocially() {
        chooseSocial();
        waitForMainPage();
    }

    static void share(const QString& platform = "FACEBOOK") {
        context().dispatchEventWith(SOCIAL_SHARE,
                                    {.platforms = {platform}, .feedId = "win", .name = "Tứ quý!"});
    }

    [[nodiscard]] int calls(const QString& function) const { return int(sdk.callsOf(function).size()); }
    [[nodiscard]] static bool isBusy() { return model().getData(ModelKeys::SOCIAL_SHARE_BUSY); }
};

TEST_F(SocialJourney, TheNextPlayerSeesNothingOfOneWhoSharedAndLeft) {
    launch();
    logInSocially();
    // Held beyond the logout, so that the next player's uid and nick can be compared with it.
    const auto first = userData();
    EXPECT_TRUE(sees(textContaining(first->nick())));
    EXPECT_EQ(server.journal().last("mobile.php").text("signed_request"), sdk.accessToken());
    EXPECT_FALSE(model().getData(ModelKeys::HEAD_IMAGE_EDITABLE));
    EXPECT_EQ(sdk.callsOf("postToGraph").at(0).at(0).toString(), "/me/cardora:game");

    share();
    expectTip("SOCIAL.SHARE_MSG_SUCCESS");
    EXPECT_EQ(sdk.callsOf("postToGraph").back().at(1).toJson(), R"({"name":"Tứ quý!"})");
    EXPECT_EQ(server.journal().last("tj/feed").text("source"), "win");

    // This one is still on its way at the logout.
    sdk.behaviour.neverAnswers = true;
    share();
    pressBack();
    waitFor(textOf("COMMON.CONFIRM_LOGIN_OUT"));
    advance(0.5s);
    tap(textOf("COMMON.CONFIRM_LOGIN_OUT"));
    waitForLoginPage();
    // The post is never answered, so the logout itself has to clear the flag, or the next player
    // could not share.
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(sdk.isSignedIn());

    // Replacing the whole behaviour also ends neverAnswers, which this sign-in needs.
    sdk.behaviour = {.account = "someone.else"};
    logInSocially();
    EXPECT_NE(userData()->uid(), first->uid());
    EXPECT_FALSE(sees(textContaining(first->nick())));
    EXPECT_TRUE(sees(textContaining(userData()->nick())));
    EXPECT_EQ(server.journal().last("autofeed/backparam").integer("uid"), userData()->uid());
}

TEST_F(SocialJourney, ACancelledSignInIsSilentAndAFailingOneIsTriedThreeTimes) {
    launch();
    sdk.behaviour.cancels = true;
    chooseSocial();
    advance(1s);
    EXPECT_FALSE(sees(textOf("COMMON.BAD_NETWORK")));
    EXPECT_EQ(calls("signIn"), 1);

    sdk.setMode(Mode::Refusing);
    chooseSocial();
    expectTip("COMMON.BAD_NETWORK");
    // The cancelled sign-in made one call and was not repeated; the refused one adds three, 4 in
    // all.
    EXPECT_EQ(calls("signIn"), 1 + 3);
    EXPECT_EQ(server.journal().count("mobile.php"), 0);
}

TEST_F(SocialJourney, ATokenServesUntilItExpiresOrHasFailedThreeTimes) {
    launch();
    server.on("mobile.php").rubbish();
    // Total sign-ins after each tap: the first tap fetches a token, the second and third use it
    // again, and after its third failed login the fourth tap fetches another.
    for (const int signIns : {1, 1, 1, 2}) {
        chooseSocial();
        expectTip("COMMON.BAD_NETWORK");
        EXPECT_EQ(calls("signIn"), signIns);
    }
    server.restoreAll();
    sdk.behaviour.expiry = 1;
    logInSocially();
    // The second token has failed only once, so this third sign-in is due to the expiry and not to
    // the count of failures.
    EXPECT_EQ(calls("signIn"), 3);
}

TEST_F(SocialJourney, AGuestIsAskedBeforeSharingAndOnePostRunsAtATime) {
    logIn();
    context().dispatchEventWith(SOCIAL_OG, {.type = "level", .data = 7});
    share("ELSEWHERE");
    // Neither the guest's level story nor a share to an unknown platform may start a post.
    EXPECT_FALSE(isBusy());

    sdk.behaviour.cancels = true;
    share();
    expectTip("SOCIAL.SHARE_MSG_AUTH_CANCELED");
    sdk.behaviour = {.neverAnswers = true};
    share();
    advance(29s);
    // The share before is 29 s old and unanswered, so it still blocks this one. Two more seconds,
    // 31 in all, take the journey past that wait.
    share();
    EXPECT_EQ(calls("askToPublish"), 1);
    // Of the cancelled, the unanswered and the blocked share, just one got as far as a post.
    EXPECT_EQ(calls("postToGraph"), 1);

    advance(2s);
    sdk.behaviour = {};
    sdk.setMode(Mode::Refusing);
    share();
    expectTip("SOCIAL.SHARE_MSG_ERROR");
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(server.journal().count("tj/feed"), 0);
    EXPECT_EQ(server.journal().count("autofeed/backparam"), 0);
}

TEST_F(SocialJourney, AnInvitationTellsWhomItReached) {
    logIn();
    QString outcome;
    const auto note = [&](bool isSent, const QString& what, const QString& detail) {
        // Trimming removes the space left by an empty detail, so a cancel reads "unsent cancel".
        outcome = QString("%1 %2 %3").arg(isSent ? "sent" : "unsent", what, detail).trimmed();
    };
    // In the first answer both the encoded key to[0] and the plain to[1] give a recipient, while
    // tour=5 is passed over although it also starts with "to"; the request's 9 follows as the
    // detail. An error spelled "null" counts as a cancel, and a null answer calls nobody back.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"params":"to%5B0%5D=11&tour=5&to[1]=12","request":"9"})", "sent 11,12 9"},
        {R"({"cancel":true})", "unsent cancel"},
        {R"({"error":"null"})", "unsent cancel"},
        {R"({"error":"busy"})", "unsent error busy"},
        {"null", ""},
    };
    for (const auto& [answer, expected] : cases) {
        // Without this the null answer, which leaves the outcome untouched, would show the result
        // of the case before.
        outcome.clear();
        sdk.behaviour.answer = Value::parse(answer);
        context().dispatchEventWith(FACEBOOK_INVITE, {"Vào chơi nhé", "7,8", {this, note}});
        advance(1s);
        EXPECT_EQ(outcome, expected);
    }
    EXPECT_EQ(sdk.callsOf("openDialog").back().at(1)["exclude_ids"].toString(), "7,8");

    context().dispatchEventWith(FACEBOOK_INVITE_CODE, SocialInvite());
    advance(1s);
    const QString description = sdk.callsOf("openDialog").back().at(1)["description"].toString();
    EXPECT_TRUE(description.contains(userField("uid").toString()));
    EXPECT_EQ(server.journal().last("tj/feed").text("source"), "inviteCode");
}

TEST_F(SocialJourney, ABoundGuestComesBackThroughTheSocialButton) {
    logIn();
    const int uid = userData()->uid();
    const std::pair<const char*, const char*> refusals[] = {{"0", "SOCIAL.FACKBOOK_ACCOUNT_NOT_RIGHT"},
                                                            {"1", "SOCIAL.FACKBOOK_ACCOUNT_HAS_USED"},
                                                            {"", "SOCIAL.FACKBOOK_ACCOUNT_BIND_ERROR"}};
    for (const auto& [reply, tip] : refusals) {
        // Each refusal serves one request only, so the binding after the loop gets the server's
        // ordinary answer.
        server.on("email/fbBind").reply(Value(reply)).once();
        context().dispatchEventWith(FACEBOOK_ACCOUNT_BINDING);
        expectTip(tip);
    }
    context().dispatchEventWith(FACEBOOK_ACCOUNT_BINDING);
    expectTip("SOCIAL.FACKBOOK_ACCOUNT_BIND_SUCCESSED");
    // A successful binding ends the guest's session and leads back to the login buttons.
    EXPECT_EQ(userData(), nullptr);
    EXPECT_EQ(count(ofType<LoginButton>()), 2);
    logInSocially();
    // The same uid shows that the social account now opens the guest's own account and not a new
    // one.
    EXPECT_EQ(userData()->uid(), uid);
}

} // namespace
} // namespace cardora
