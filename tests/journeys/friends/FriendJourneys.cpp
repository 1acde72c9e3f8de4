/*
 * Plays the friend window from login to result: the order of the column, gifts of chips,
 * following, calling back, deleting, inviting, and what the column shows while a load is pending
 * or has failed. A test first arranges accounts on the development server, then logs in, because
 * the login already loads the friends, and then opens the window. Answers prepared with server.on
 * have to be in place before the tap or login that uses them. Results are checked on the screen,
 * in the client's model and in the server's journal and accounts, so that a tip alone does not
 * count as success.
 */
#include "devserver/control/Journal.h"
#include "devserver/world/Population.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/social/FriendVO.h"
#include "domain/store/StoreRequest.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/SocialNetworkExtension.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/friends/FriendJourney.h"
#include "ui/effects/Juhua.h"
#include "ui/hub/UIControl.h"
#include "ui/popups/Dialog.h"
#include "ui/tips/TopTipView.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

/// The least room between the invite's new badge and its title, in design pixels.
constexpr double BADGE_GAP = 8;

// SetUp only launches the client, so a test body starts at the login screen and can still arrange
// friends and prepared answers before enter() logs the guest in.
class Friends : public FriendJourney {
public:
    void SetUp() override { launch(); }

    // Reads the state of the widget itself, since a disabled button is still on the screen and
    // sees() would not tell the two apart.
    [[nodiscard]] bool isEnabled(const QString& button) const {
        return refCast<Button>(find(named(button)))->isEnabled();
    }
};

// The friends are handed over in a jumbled order, the longest absent first and the one at a table
// last, so a column that merely kept the order it was given would fail.
TEST_F(Friends, TheWindowOpensOnTheInvitePageAndListsFriendsAtPlayThenOnlineThenOffline) {
    devserver::Table& table = server.stage({});
    devserver::Account& seated = *table.seat(2)->account;
    devserver::Account& online = idleBot(0);
    devserver::Account& today = idleBot(3);
    devserver::Account& fortnight = idleBot(13, false);
    devserver::Account& year = idleBot(400);
    befriendOnly({&year, &today, &online, &fortnight, &seated});
    enter();
    openFromToolBar();

    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_SMS_TITLE")));
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_EMAIL_TITLE")));
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_FACEBOOK_TITLE")));
    // Expected are the friend at a table, the one online, then 13 and 400 days away, and 3 days at
    // the very end.
    EXPECT_EQ(column(), QStringList({seated.nick, online.nick, fortnight.nick, year.nick, today.nick}))
        << "a week away and more comes first among those offline";
    EXPECT_TRUE(sees(picture("friend-offline-icon")));
    // Both bounds are in stage coordinates while the gap is in design pixels, hence the scaling
    // before the comparison.
    const QRectF badge = find(picture("room-new-icon"))->stageBounds();
    EXPECT_GE(find(textOf("FRIEND.INVITE_FACEBOOK_TITLE"))->stageBounds().left() - badge.right(),
              layoutScale(BADGE_GAP))
        << "the new badge sits on the corner of its icon, clear of the title";
    shot("friends/invite-page");

    choose(seated.nick);
    EXPECT_FALSE(sees(textOf("FRIEND.INVITE_SMS_TITLE")));
    EXPECT_TRUE(sees(textOf("FRIEND.TRACK_BUTTON")));
    shot("friends/at-a-table");
    choose(fortnight.nick);
    // Weeks are counted whole: 13 days are one week and six days, and the card says 1.
    EXPECT_TRUE(sees(textOf("FRIEND.OFF_LINE_WEEKS", 1)));
    shot("friends/offline");

    // The window is closed with a friend still chosen; only then does the next opening show that
    // the choice is not carried over.
    tap(named("close"));
    advance(1s);
    openFromToolBar();
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_SMS_TITLE"))) << "every opening starts on the invite page";
}

} // namespace

} // namespace cardora

namespace cardora {

namespace {

// Builds on the launch in Friends and adds what the single actions need: a lone friend at a table
// and a check of passing tips.
class FriendActions : public Friends {
public:
    /// The player's only friend, seated at a staged table, or else offline that long.
    devserver::Account& onlyFriendAtTable() {
        devserver::Account& seated = *server.stage({}).seat(2)->account;
        befriendOnly({&seated});
        return seated;
    }

    // Waits for the tip to come and also to go. Without the second wait, a repeated text, as in
    // the three gives in a row, could be matched by the tip of the previous action.
    void expectTip(const QString& shown) {
        const Query tip = text(shown).within(ofType<TopTipView>());
        waitFor(tip);
        waitForNo(tip);
        advance(0.5s);
    }
};

TEST_F(FriendActions, GivingChipsAsksFirstCountsDownTheFriendsGivesAndSaysWhyItCannot) {
    devserver::Account& other = idleBot(0);
    befriendOnly({&other});
    enter();
    openFromToolBar();
    choose(other.nick);
    // A function and not a fixed query, because the text is built from the server's balance at the
    // moment of the call: the same check before and after the gives looks for two different
    // amounts.
    const auto chipsOnCard = [&] {
        return text(Localization::getText("FRIEND.USER_FRIEND_CHIPS",
                                          Formatter::formatBigNumber(server.world().balance(other))));
    };
    EXPECT_TRUE(sees(chipsOnCard()));
    const QString given = Localization::getText("FRIEND.GIVE_CHIP_SUCCESS", Amount(20'000));
    tap(named("giveChips"));
    ASSERT_TRUE(sees(text(Localization::getText("FRIEND.GIVE_CHIP_CONFIRM", Amount(20'000), other.nick))));
    shot("friends/give-asks");
    tap(textOf("COMMON.CANCEL").within(ofType<Dialog>()));
    advance(0.5s);
    EXPECT_EQ(server.journal().count("friend/giveChipsNew"), 0) << "nothing leaves before a yes";
    // The first give is answered only after two seconds, which leaves time for another tap while
    // it is under way.
    server.on("friend/giveChipsNew").delay(2s).once();
    for (int give = 1; give <= 3; ++give) {
        EXPECT_TRUE(isEnabled("giveChips")) << give;
        tap(named("giveChips"));
        confirmDialog();
        // Only the first round has a delayed answer, so only here does the extra tap meet a
        // pending give. If it were sent too, the journal would count four gives and not three.
        if (give == 1)
            tap(named("giveChips"));
        expectTip(given);
    }
    EXPECT_EQ(server.journal().count("friend/giveChipsNew"), 3)
        << "a tap while a give is on its way sends nothing";
    EXPECT_FALSE(sees(ofType<Dialog>()));
    EXPECT_FALSE(isEnabled("giveChips")) << "the last give allowed";
    EXPECT_TRUE(sees(chipsOnCard())) << "the card shows the chips given";
    shot("friends/no-gives-left");

    // The prepared answer with ret 0 is what the client reports as being too poor; the player's
    // real balance plays no part.
    server.on("friend/giveChipsNew").reply(Value::object({{"ret", 0}})).once();
    context().dispatchEventWith(FRIEND_REQUEST_REFRESH);
    // The third give has disabled the button, so it is enabled by hand; otherwise the tap would
    // send nothing and the prepared answer would never be used.
    refCast<Button>(find(named("giveChips")))->setEnabled(true);
    tap(named("giveChips"));
    confirmDialog();
    waitFor(textOf("FRIEND.GIVE_CHIP_TOO_POOR"));
    shot("friends/too-poor");
    QString store;
    // Notes the page that is asked for, so the test can tell that the shortcut leads to the chips
    // and not merely to the store.
    context().addEventListener(OPEN_STORE_POPUP,
                               {this, [&](const StoreRequest& request) { store = request.page; }});
    tap(textOf("HALL.GO_TO_STORE"));
    advance(1s);
    EXPECT_EQ(store, StoreRequest::CHIPS_PAGE);
    // Clears whatever the shortcut opened, which is why the friend window is opened and the friend
    // chosen anew for the last case.
    UIControl::instance().removeAllPopup();
    advance(1s);

    server.on("friend/giveChipsNew").silence().once();
    openFromToolBar();
    choose(other.nick);
    refCast<Button>(find(named("giveChips")))->setEnabled(true);
    tap(named("giveChips"));
    confirmDialog();
    // A silent server is noticed only when the client stops waiting, so the time advanced must
    // outlast that wait; a second, as after other answers, would be too early for the tip.
    advance(21s);
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK").within(ofType<TopTipView>())));
}

TEST_F(FriendActions, AFriendAtATableIsFollowedFromTheMainPage) {
    const devserver::Account& seated = onlyFriendAtTable();
    enter();
    openFromToolBar();
    choose(seated.nick);
    // Three outcomes stay distinct: 0 means the event never came, -1 that it came without room
    // data, and any other number is the table being entered.
    int entered = 0;
    context().addEventListener(PREPARE_LOGIN_ROOM, {this, [&](const EnterRoomData& entry) {
                                                        entered = entry.roomInfo ? entry.roomInfo->tid : -1;
                                                    }});
    tap(named("track"));
    // Checked with no time advanced after the tap: the window has to close at once, not when the
    // room appears.
    EXPECT_FALSE(sees(POP_UP));
    EXPECT_EQ(entered, seated.tableId);
    waitForScreen(ScreenNames::GAME_ROOM);
}

TEST_F(FriendActions, APhoneFriendAwayForTwoWeeksIsCalledBackOnce) {
    // Both facts matter to the case: the friend has been away for 13 days and plays on a phone.
    // The track button then calls back instead of following.
    devserver::Account& away = idleBot(13, true);
    befriendOnly({&away});
    enter();
    openFromToolBar();
    choose(away.nick);
    EXPECT_TRUE(sees(textOf("FRIEND.FRIEND_POPUP_CALLBACK")));
    EXPECT_TRUE(isEnabled("track"));
    shot("friends/call-back");
    tap(named("track"));
    expectTip(Localization::getText("FRIEND.FRIEND_POPUP_CALLBACKE_SUCC_WITH_CHIP"));
    EXPECT_EQ(server.journal().last("friend/callback").integer("fbid"), away.uid);
    EXPECT_EQ(server.journal().last("friend/callback").path(), "callback.php")
        << "it has an address of its own";
    tap(named("track"));
    expectTip(Localization::getText("FRIEND.FRIEND_POPUP_CALLBACK_REPEAT"));
    EXPECT_TRUE(sees(POP_UP));
    // Taken after both calls and before the friend returns, so the difference of 50,000 is the
    // reward alone and shows that the repeated call did not add a second one.
    const devserver::Chips before = server.player().money();
    advance(2min);
    EXPECT_EQ(away.daysOffline, 0) << "the friend comes back";
    EXPECT_EQ(server.player().money(), before + 50'000) << "and the call pays what it announced";
    // The client has to learn of the reward without a new login, so its own figure is compared
    // with the server's.
    EXPECT_EQ(userData()->money(), server.player().money());
}

TEST_F(FriendActions, ASwipeUncoversTheDeleteButtonWhichEndsTheFriendship) {
    devserver::Account& first = idleBot(0);
    devserver::Account& second = idleBot(0);
    befriendOnly({&first, &second});
    enter();
    openFromToolBar();
    // Puts a known list of ids into the model, so the deletion can be followed there too: first
    // and second before, second alone afterwards.
    model().setData(ModelKeys::FRIEND_UID_LIST, make<UidList>(UidList{first.uid, second.uid}));

    swipeLeft(text(first.nick).within(ROW));
    ASSERT_TRUE(sees(textOf("FRIEND.DELETE_FRIEND_BUTTON")));
    shot("friends/swiped");

    // The first attempt gets no answer. The friend must then stay in the column, since the client
    // cannot know that the server deleted anything.
    server.on("friend/DelPoker").silence().once();
    tap(textOf("FRIEND.DELETE_FRIEND_BUTTON"));
    advance(21s);
    EXPECT_TRUE(sees(textOf("FRIEND.DELETE_FRIEND_FAIL").within(ofType<TopTipView>())));
    EXPECT_TRUE(column().contains(first.nick));
    // Gives the failure tip time to leave before the next attempt. The delete button is still
    // uncovered, so the second tap needs no new swipe.
    advance(5s);

    tap(textOf("FRIEND.DELETE_FRIEND_BUTTON"));
    expectTip(Localization::getText("FRIEND.DELETE_FRIEND_SUCCESS"));
    EXPECT_FALSE(sees(text(first.nick).within(ROW)));
    EXPECT_EQ(*model().getData(ModelKeys::FRIEND_UID_LIST), UidList{second.uid});
    EXPECT_FALSE(server.player().friends.contains(first.uid));
}

TEST_F(FriendActions, InvitationsGoByMessageMailAndTheNetwork) {
    enter();
    openFromToolBar();
    auto& device = extension<DeviceUtilitiesExtension>();
    tap(textOf("FRIEND.INVITE_SMS_TITLE"));
    tap(textOf("FRIEND.INVITE_EMAIL_TITLE"));
    ASSERT_EQ(device.callsOf("openSmsApp").size(), 1u);
    EXPECT_EQ(device.callsOf("openSmsApp").at(0).at(0).toString(),
              Localization::getText("SOCIAL.INVITE_MESSAGE_SMS"));
    EXPECT_EQ(device.callsOf("openEmailApp").at(0).at(0).toString(),
              Localization::getText("SOCIAL.INVITE_MESSAGE_EMAIL_SUBJECT"));

    auto& sdk = extension<SocialNetworkExtension>();
    // The network's answer lists the invited people as a query string. The client has to draw 31,
    // 32 and 33 out of it and send them joined by commas, together with the request number.
    sdk.behaviour.answer = Value::parse(R"({"params":"to[0]=31&to[1]=32&to[2]=33","request":"77"})");
    // The list of people to leave out comes back unreadable, which must not keep the dialog from
    // opening.
    server.on("invite/getFBid").rubbish().once();
    tap(textOf("FRIEND.INVITE_FACEBOOK_TITLE"));
    // Three people were invited and the tip promises 30,000, which is 10,000 for each.
    const QString reward = Localization::getText("SOCIAL.INVITE_SUCCESS_WITH_REWARD", 3, Amount(30'000));
    expectTip(reward);
    ASSERT_FALSE(sdk.callsOf("openDialog").empty()) << "the dialog opens without exclusions";
    EXPECT_EQ(server.journal().last("invite/reward").text("fbid"), "31,32,33");
    EXPECT_EQ(server.journal().last("invite/reward").text("request"), "77");
}

TEST_F(FriendActions, TheInviteCodeIsThePlayersOwnAndTheNextPlayersAfterAChangeOfAccount) {
    server.world().player->friends.clear();
    // Set before the login because the field travels with the login's answer; the window shows the
    // code only as that answer tells it to.
    server.site().loginField("inviteNeedCode", "1");
    enter();
    openFromToolBar();
    const QString guest = QString::number(userData()->uid());
    EXPECT_EQ(refCast<Label>(find(named("inviteCode")))->text(), guest);
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_CODE_FACEBOOK_TITLE")));
    shot("friends/invite-code");
    pressBack();
    advance(1s);

    logOut();
    logInByEmail();
    openFromToolBar();
    const QString own = QString::number(userData()->uid());
    // If both logins had the same uid, the check of the code below would pass even with a stale
    // label.
    ASSERT_NE(own, guest);
    EXPECT_EQ(refCast<Label>(find(named("inviteCode")))->text(), own);
    EXPECT_FALSE(sees(text(guest)));
}

TEST_F(FriendActions, TheColumnSpinsWhileTheFriendsLoad) {
    server.on("friend/list").silence().once();
    enter();
    openFromToolBar();
    // One second is far less than the client waits for a silent server, so the load is still
    // pending when the spinner is looked for.
    advance(1s);
    EXPECT_TRUE(sees(ofType<Juhua>().within(ofType<FriendPopUp>())));
    shot("friends/loading");
}

// The login's load and the opening's both fail: the column says so, not that the player has no friends, and
// the next opening lists them.
TEST_F(FriendActions, AFailedLoadSaysSoAndTheNextOpeningListsTheFriends) {
    devserver::Account& online = idleBot(0);
    befriendOnly({&online});
    // The count is exact: with one refusal the first opening would already list the friend, with
    // three the second opening would fail as well.
    server.on("friend/list").refuse().times(2);
    enter();
    openFromToolBar();
    advance(1s);
    EXPECT_TRUE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG").within(POP_UP)));
    EXPECT_FALSE(sees(ofType<Juhua>().within(POP_UP)));
    EXPECT_FALSE(sees(textOf("FRIEND.FRIEND_LIST_IS_NULL_TIPS")));
    shot("friends/failed");

    tap(named("close"));
    advance(1s);
    openFromToolBar();
    advance(1s);
    EXPECT_EQ(column(), QStringList{online.nick});
    EXPECT_FALSE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG")));
}

TEST_F(FriendActions, TheNextPlayerSeesOnlyTheirOwnFriendsAfterALogoutDuringTheLoad) {
    devserver::Account& guestsFriend = idleBot(0);
    befriendOnly({&guestsFriend});
    server.on("friend/list").silence().once();
    enter();
    // The logout comes while the guest's list is still unanswered; a client that went on regarding
    // that load as running would never ask for the next player's.
    logOut();
    EXPECT_FALSE(model().hasData(ModelKeys::FRIEND_LIST_NEW));

    devserver::Account& other = *server.world().findAccount(
        [&](const devserver::Account& each) { return each.email == server.world().settings.email; });
    // Friendship is recorded on both accounts, so the others forget this one first; once its own
    // set is cleared there is nothing left to walk through.
    for (const devserver::Uid uid : other.friends)
        server.world().account(uid)->friends.erase(other.uid);
    other.friends.clear();
    devserver::Account& ownFriend = devserver::addResident(server.world(), 1'000'000);
    other.friends.insert(ownFriend.uid);
    logInByEmail();
    openFromToolBar();
    EXPECT_EQ(column(), QStringList{ownFriend.nick}) << "a load cut off by the logout holds nothing back";
    EXPECT_FALSE(sees(text(guestsFriend.nick)));
}

} // namespace

} // namespace cardora
