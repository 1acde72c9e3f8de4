/*
 * Plays through what a player can do with others at a table: looking at a card, throwing props,
 * giving chips, asking for friendship, removing someone, inviting friends and entering a table by
 * password. The tests stage the dev server first, then act by taps, drags and keys, and compare
 * the screen with the server's journal and balances. One fixture opens cards by tapping seats and
 * records which store page is asked for. Another builds a fixed set of friends before sitting
 * down, since the invitation list is checked against it. Simulated time is advanced by hand, so
 * waits of minutes cost nothing.
 */
#include "devserver/world/Population.h"
#include "devserver/world/World.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/social/FriendVO.h"
#include "domain/store/StoreRequest.h"
#include "features/players/SendChipSprite.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/players/cards/SendChipPanel.h"
#include "features/players/cards/UserInfoPopUp.h"
#include "features/players/invite/EnterPrivateRoomPopUp.h"
#include "features/players/invite/RoomInviteFriendsItemRender.h"
#include "features/players/invite/RoomInviteFriendsPage.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/TextInput.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
namespace Prop = devserver::Prop;
namespace RoomRequest = devserver::RoomRequest;

// The tests rely on the player sitting at seat 0 and on an opponent at seat 2, also where sitAt is
// called without naming any opponents.
constexpr int OWN_SEAT = 0;
constexpr int OTHER_SEAT = 2;
// Also used to narrow other queries: a nick or a prop picture can appear at the table as well, and
// within(CARD) keeps such a match from counting.
const Query CARD = ofType<UserInfoPopUp>();
const Query KICK = picture("user-info-kick-btn-up");
const Query THUMB = picture("user-info-send-chip-slider-thumb");
const Query ROW = ofType<RoomInviteFriendsItemRender>();

class PlayerCard : public TableJourney {
public:
    // Listens from construction on, before a test body runs, so no request for the store is
    // missed. The base class is complete by then, and context() can be used.
    PlayerCard() {
        context().addEventListener(CommandEventNames::OPEN_STORE_POPUP,
                                   {this, [this](const StoreRequest& request) { storePage = request.page; }});
    }

    // Taps the middle of the seat on the stage as a finger would, so whatever covers the seat
    // would take the tap instead. A second passes first because several tests come here straight
    // after closing a card or sending something.
    void open(int seatId = OTHER_SEAT) {
        advance(1s);
        tapAt(seat(seatId).stageBounds().center());
        advance(0.5s);
    }

    // Looks the seat up anew at each call and dereferences its account, so it must not be called
    // once the seat has been emptied.
    [[nodiscard]] devserver::Account& other() const { return *table().seat(OTHER_SEAT)->account; }

    // The page last asked for, and empty until the store is requested.
    QString storePage;
};

class Invitation : public TableJourney {
public:
    /// Sits down with some friends of the server's, and returns the one who is offline for a day.
    int sitWithFriends() {
        // The friends are made before the lobby is entered, and the old ones are cleared so that
        // the list holds exactly these four. They are added in an order that differs from the one
        // expected on the page, so a list left unsorted would fail.
        devserver::Account& player = server.player();
        player.friends.clear();
        // Enters the friendship on both accounts, and returns the uid so that a caller can
        // recognise the request sent for this person.
        const auto befriend = [&](devserver::Account& person, const QString& name, int daysOffline,
                                  bool isMale) {
            person.nick = name;
            person.isMale = isMale;
            person.picture = isMale ? "3" : "4";
            person.daysOffline = daysOffline;
            player.friends.insert(person.uid);
            person.friends.insert(player.uid);
            return person.uid;
        };
        // The reference wrapper matters: a lambda with a deduced return type would hand back a
        // copy of the account, and befriend would then change the copy and not the resident in the
        // server's world.
        const auto idle = [&] { return std::ref(devserver::addResident(server.world(), 12'345'000)); };
        befriend(idle(), "Nguyễn Hoàng Bảo Long", 9, true);
        const int offline = befriend(idle(), "Mai", 1, false);
        befriend(idle(), "Tuấn", 0, true);
        // This friend sits at another staged table, which makes her the one who is online and
        // playing. Tuấn is online without a table.
        befriend(*server.stage({}).seat(2)->account, "Thu Hà", 0, false);
        enterLobby();
        sitAt({.opponents = {}});
        return offline;
    }

    void open() {
        waitFor(picture("room-invite-friend-icon"));
        advance(1s);
        tap(picture("room-invite-friend-icon"));
        advance(0.5s);
    }

    // The invite label is the same in all rows. The name is found within a row first, and the
    // label is then sought under that name's parent, so the tap reaches the right friend.
    void invite(const QString& name) {
        tap(textOf("FRIEND.TAB_INVITE").within(exactly(refTo(find(text(name).within(ROW))->parent()))));
        advance(0.5s);
    }

    [[nodiscard]] int lockedFriends() const { return count(textOf("FRIEND.ALREAD_INVITED_TIP")); }
};

using PrivateTable = TableJourney;

} // namespace

// The rounds are written into the client's own seat data: 1 win in 8 rounds is 12.5 percent, shown
// as 13. The two ranks lie on either side of the limit, where 10000 is still written out and 10001
// becomes ">10000". Each reply serves one opening, so the card has to ask the server again on the
// second pass.
TEST_F(PlayerCard, ShowsTheRankAndWinRateOfAnotherPlayer) {
    sitAt({.opponents = {{.seat = OTHER_SEAT, .nick = "Thu Hà"}}});
    waitForOwnTurn();
    seat(OTHER_SEAT).seatData()->winRound = 1;
    seat(OTHER_SEAT).seatData()->loseRound = 7;
    seat(OTHER_SEAT).seatData()->vip = 2;

    for (const auto& [rank, shown] : {std::pair(10001, ">10000"), {10000, "10000"}}) {
        server.on("user/othermain").reply(Value::object({{"rankMoney", rank}})).once();
        open();
        EXPECT_EQ(server.journal().last("user/othermain").integer("puid"), other().uid);
        EXPECT_TRUE(sees(textOf("ROOM.USERINFO_RANKING", shown)));
        EXPECT_TRUE(sees(textOf("ROOM.USERINFO_WINRATE", 13)));
        EXPECT_TRUE(sees(text("Thu Hà").within(CARD)));
        // Another player's id is written as the own card and the profile write it.
        EXPECT_TRUE(sees(text(QString("UID:%1").arg(other().uid)).within(CARD)));
        EXPECT_FALSE(sees(KICK));
        shot("players/other-card");
        // Closes the card so that the next pass can tap the seat again.
        pressBack();
    }
}

TEST_F(PlayerCard, ThrowsTheLastPropAndThenOffersTheStore) {
    // Holding exactly one prop makes the first throw succeed and the second find nothing left.
    server.hold({.props = {{Prop::THROWABLE, 1}}});
    sitAt();
    open();
    tap(picture("hddj-3"));
    EXPECT_FALSE(sees(CARD));
    waitFor(pictureStartingWith("hddj-3"));
    advance(0.8s);
    shot("players/prop");
    EXPECT_EQ(server.journal().last("user/useUserFun").integer("receiverSeatId"), OTHER_SEAT);

    open();
    tap(picture("hddj-5").within(CARD));
    answer("ROOM.NOT_ENOUGH_HDDJ", "COMMON.BUY");
    waitForNo(CARD);
    EXPECT_EQ(storePage, StoreRequest::PROPS_PAGE);
    // The count is still that of the first throw, so the second was stopped by the client before a
    // request went out.
    EXPECT_EQ(server.journal().count("user/useUserFun"), 1);
}

TEST_F(PlayerCard, AChipGiftAsksFirstChangesBothStacksSaysWhatWasGivenAndATooLargeOneIsRefused) {
    sitAt();
    waitForOwnTurn();
    // Both stacks are read before the first gift, and the later checks are all measured from these
    // two numbers.
    const qint64 own = chipsAt(OWN_SEAT);
    const qint64 others = chipsAt(OTHER_SEAT);
    const QString& nick = SeatManager::getUserSeat(OTHER_SEAT)->seatData()->name;

    open();
    tap(textOf("ROOM.SEND_CHIPS"));
    waitFor(textOf("ROOM.SEND_CHIPS_CONFIRM", "5,000,000", nick));
    shot("players/chip-gift-question");
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::GIVE_CHIPS), 0)
        << "nothing leaves before a yes";
    confirmDialog();
    waitFor(ofType<SendChipSprite>());
    EXPECT_TRUE(sees(textOf("ROOM.SEND_CHIPS_GIVEN", "5,000,000", nick)));
    advance(1.2s);
    shot("players/chip-gift");
    // With the 1.2 seconds before the picture, 3.2 seconds pass before the stacks are compared.
    advance(2s);
    EXPECT_EQ(chipsAt(OWN_SEAT), own - 5'000'000);
    EXPECT_EQ(chipsAt(OTHER_SEAT), others + 5'000'000);

    open();
    // A drag of 300 to the right brings the slider to 10,000,000, more than the seat can give
    // after the first gift. The refusal is read from the screen, and the own stack must still be
    // short by the first 5,000,000 alone.
    drag(centerOf(THUMB), centerOf(THUMB) + at(300, 0));
    EXPECT_TRUE(sees(text("$10,000,000").within(ofType<SendChipPanel>()))) << "the gift is written whole";
    tap(textOf("ROOM.SEND_CHIPS"));
    confirmDialog();
    waitFor(textOf("ROOM.NOT_ENOUGH_CHIPS_TO_SEND"));
    EXPECT_EQ(chipsAt(OWN_SEAT), own - 5'000'000);

    open();
    // The drag is longer than the way back to the slider's start, so the amount must stop at its
    // lowest value and not fall to zero or below.
    drag(centerOf(THUMB), centerOf(THUMB) - at(400, 0));
    EXPECT_TRUE(sees(text("$10,000").within(ofType<SendChipPanel>())))
        << "one chip of the table's money at least";
    tap(textOf("ROOM.SEND_CHIPS"));
    pressBack();
    advance(1s);
    EXPECT_EQ(chipsAt(OWN_SEAT), own - 5'000'000) << "a gift put off gives nothing";
}

// A card opened while another player thinks closes as the own turn comes, and the bar takes the tap.
TEST_F(PlayerCard, ACardGivesWayWhenTheOwnTurnComes) {
    // With the button at seat 2, seats 4 and 0 post the blinds and seat 2 acts first. Its stall
    // leaves time to open the card before the turn goes round to seat 0, whose big blind allows
    // the check at the end.
    sitAt({.opponents = {{.seat = OTHER_SEAT, .moves = {Move::stall()}}, {.seat = 4}},
           .deals = {{.player = "As Ks", .button = OTHER_SEAT}}});
    waitUntil([] { return SeatManager::selfInGame(); }, "the hand");
    open();
    ASSERT_TRUE(sees(CARD));
    waitForOwnTurn();
    advance(100ms);
    EXPECT_FALSE(sees(CARD));
    // The check is made by way of the action bar, so it also proves that nothing of the card is
    // left to catch the tap.
    act(Move::check());
}

// With 3.8M at the seat and a small blind of 50K to keep, the slider starts at what can be given.
TEST_F(PlayerCard, TheGiftStartsWithinWhatTheStackCanGive) {
    // 3,800,000 less the 50,000 to keep is 3,750,000, below the 5,000,000 that the slider offers a
    // larger stack. Giving that amount must leave exactly 50,000 at the seat.
    server.hold({.chips = 3'800'000});
    sitAt();
    ASSERT_EQ(chipsAt(OWN_SEAT), 3'800'000);
    open();
    EXPECT_TRUE(sees(text("$3,750,000").within(ofType<SendChipPanel>())));
    shot("players/gift-within-the-stack");
    tap(textOf("ROOM.SEND_CHIPS"));
    confirmDialog();
    waitFor(ofType<SendChipSprite>());
    advance(3.5s);
    EXPECT_EQ(chipsAt(OWN_SEAT), 50'000);
    // The money outside the seat is compared with the server's balance, to catch a gift that is
    // also taken from there on the client.
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
}

TEST_F(PlayerCard, WhetherChipsMayBeGivenIsDecidedAtEachShowing) {
    sitAt();
    waitForOwnTurn();
    open();
    EXPECT_TRUE(sees(THUMB));
    pressBack();

    // The switch is changed between two openings in the same sitting, so a card that remembered
    // its first layout would still show the slider.
    userData()->set("isSendChips", 0);
    open();
    EXPECT_TRUE(sees(CARD));
    EXPECT_FALSE(sees(THUMB));
    shot("players/card-without-chips");
}

TEST_F(PlayerCard, AStandingPlayerMayOnlyAskForFriendship) {
    // The card is opened once for all three taps, so the two refusals must leave it open.
    watch();
    open();
    tap(picture("hddj-1"));
    waitFor(textOf("ROOM.SIT_DOWN_PLAY_HDDJ"));
    tap(textOf("ROOM.SEND_CHIPS"));
    waitFor(textOf("ROOM.SIT_DOWN_SEND_CHIPS"));
    tap(textOf("ROOM.ADD_FRIEND"));
    advance(1s);
    EXPECT_TRUE(server.player().friends.contains(other().uid));
    // The friendship exists on the server, but the room was sent no request, unlike when the
    // player is seated.
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::ADD_FRIEND), 0);
}

TEST_F(PlayerCard, AFriendRequestReachesTheTableAndTurnsTheButtonIntoAGift) {
    sitAt();
    // Empties the client's list of friends before the card opens, so that the button starts as an
    // offer of friendship.
    model().setData(ModelKeys::FRIEND_UID_LIST, make<UidList>());
    open();
    tap(textOf("ROOM.ADD_FRIEND"));
    EXPECT_FALSE(sees(CARD));
    advance(1s);
    shot("players/friend-request");
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::ADD_FRIEND), 1);

    open();
    EXPECT_TRUE(sees(textOf("ROOM.PRESENT_GIFT")));
}

TEST_F(PlayerCard, TheOwnerOfAPrivateTableRemovesAPlayer) {
    sitAt({.rules = {.owner = server.player().uid}});
    waitForOwnTurn();
    // The unreadable answer is used up by the first attempt; the second reaches the server's real
    // handling and succeeds.
    server.on("mobilePrivateRoom/kick").rubbish().once();
    open();
    shot("players/owner-card");
    tap(KICK);
    waitFor(textOf("ROOM.ONWER_KICK_FAIL"));

    // The uid is kept before the removal, because other() reads an occupied seat and the wait
    // below ends when that seat is empty.
    const int uid = other().uid;
    open();
    tap(KICK);
    waitFor(textOf("ROOM.ONWER_KICK_SUCCESS"));
    waitUntil([&] { return !table().seatOf(uid); }, "the player to be removed");
}

TEST_F(PlayerCard, TheOwnCardShowsTheUserAndLeadsToTheProps) {
    server.player().vip = 1;
    server.hold({.points = 1250});
    // A long name, for the picture of the card taken below.
    server.player().nick = "Nguyễn Hoàng Phương Uyên Thảo";
    sitAt();
    open(OWN_SEAT);
    EXPECT_TRUE(sees(text(QString("UID:%1").arg(server.player().uid))));
    EXPECT_TRUE(sees(textOf("COMMON.USER_SCORE", 1250)));
    EXPECT_TRUE(sees(picture("vip_icon_1").within(ofType<SelfUserInfoPopUp>())));
    shot("players/own-card");
    tap(textOf("ROOM.MY_PROP"));
    EXPECT_FALSE(sees(ofType<SelfUserInfoPopUp>()));
    EXPECT_EQ(storePage, StoreRequest::OWNER_PROPS_PAGE);
}

TEST_F(Invitation, AnOnlineAndAnOfflineFriendStayLockedForFiveMinutes) {
    const int offlineUid = sitWithFriends();
    open();
    // The search promises no order from top to bottom, so the rows are sorted by their height on
    // the page before the names are compared.
    auto rows = findAll(ROW);
    std::ranges::sort(rows, {}, &DisplayObject::y);
    QStringList order;
    for (const auto& row : rows)
        order << refCast<RoomInviteFriendsItemRender>(row)->data()->name;
    // The friend at a table comes first, then the one online, then the offline ones by days away,
    // 1 before 9.
    EXPECT_EQ(order, QStringList({"Thu Hà", "Tuấn", "Mai", "Nguyễn Hoàng Bảo Long"}));

    // An online friend is reached over the broadcast link and an offline one by a request to the
    // site. That is why the broadcast count stays at 1 after both invitations.
    invite("Tuấn");
    waitFor(textOf("FRIEND.FRIEND_POPUP_INVITE_SUCC"));
    invite("Mai");
    EXPECT_EQ(server.journal().count(Link::Broadcast, devserver::BroadcastCommand::FOR_ONE), 1);
    EXPECT_EQ(server.journal().last("invite/friend").integer("fuid"), offlineUid);
    advance(1s);
    shot("players/invite");

    pressBack();
    // Together with the waits around it this makes about 293 seconds since the second invitation,
    // just short of the 300 of the lock. The further 10 seconds below pass that limit for both
    // friends. The page was closed in between, so the locks must outlive it.
    advance(290s);
    open();
    EXPECT_EQ(lockedFriends(), 2);
    advance(10s);
    // Without a row on the screen the count of locked friends would be 0 for the wrong reason.
    EXPECT_TRUE(sees(ROW));
    EXPECT_EQ(lockedFriends(), 0);
}

TEST_F(Invitation, WithTheBroadcastLinkDownNobodyIsLocked) {
    sitWithFriends();
    open();
    // Both ports stop listening before the link is dropped; in the other order the client could
    // connect again and the invitation would go through.
    server.setListening(server.world().settings.proxyPort, false);
    server.setListening(server.world().settings.proxyPort + 1, false);
    server.drop(Link::Broadcast);
    advance(0.5s);
    invite("Tuấn");
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_EQ(lockedFriends(), 0);
}

TEST_F(PrivateTable, OnlyTheRightPasswordLeadsToTheTable) {
    enterLobby();
    FrameworkGlobal::screenNavigator()->activeScreen()->dispatchEventWith(
        ScreenNavEventNames::MAIN_PAGE_2_NORMAL_HALL);
    waitForScreen(ScreenNames::NORMAL_HALL);
    // The password begins with a space and has accented letters, so trimming or a lossy encoding
    // on the way would make the right one fail.
    const devserver::Table& table = server.stage({.rules = {.password = " mở cửa"}});
    make<EnterPrivateRoomPopUp>()->show(
        {.tid = table.id(), .ip = devserver::HOST, .port = devserver::ROOM_PORT});
    advance(0.5s);

    // Confirming an empty field must send nothing to the server.
    tap(textOf("COMMON.CONFIRM"));
    advance(1s);
    EXPECT_EQ(server.journal().count("mobilePrivateRoom/CheckPWD"), 0);

    tap(ofType<TextInput>());
    type(" mở");
    pressKey(Qt::Key_Return);
    waitFor(textOf("LOGIN.PASSWORD_ERROR"));
    shot("players/password");

    // The refused " mở" stays in the field, and these letters are added to it to give " mở cửa".
    // If the field were cleared after the error, this entry would be wrong too.
    type(" cửa");
    tap(textOf("COMMON.CONFIRM"));
    waitForTable();
    EXPECT_FALSE(sees(ofType<EnterPrivateRoomPopUp>()));
}

} // namespace cardora
