/*
 * Drives the room's services from the outside and checks what comes of it: the events written to
 * `log`, the requests kept in the server's journal, and the values left in the model. A test
 * scripts the server's replies, then dispatches a command or pushes a raw message with `receive`,
 * and lets frames or seconds pass so that requests, answers and repeats can run. Taking the log
 * empties it, so each comparison covers what was published since the one before. The journal keeps
 * counting until it is cleared, which is why some tests clear it before they count.
 */
#include "devserver/room/Table.h"
#include "domain/CookieKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/BestHand.h"
#include "domain/room/ChatLine.h"
#include "domain/room/Dealer.h"
#include "domain/room/HddjData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RequestBuyInData.h"
#include "domain/store/Props.h"
#include "framework/service/ICookieService.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/storage/Files.h"
#include "tests/protocol/RoomTest.h"
#include "util/Formatter.h"

#include <QBuffer>
#include <QImage>

namespace cardora {

using namespace CommandEventNames;
using namespace ModelKeys;
using devserver::Link;
namespace RoomRequest = devserver::RoomRequest;

namespace {

class RoomServices : public RoomTest {
protected:
    // Gives the text that the log holds for a top tip, so that a test can name a tip by its text
    // key and compare the whole log with it.
    static QString tip(const char* textId) { return "SHOW_TOP_TIP 0 " + Localization::getText(textId); }

    /// What is published once the request that the event causes has been answered with `reply`.
    template <class... Payload>
    QString outcome(const QString& operation, const QString& reply, Event<Payload...> event,
                    const std::type_identity_t<Payload>&... payload) {
        // The reply has to be in place before the event goes out, because the dispatch is what
        // sets off the request.
        server.on(operation).reply(reply);
        context().dispatchEventWith(event, payload...);
        // The request and its answer need frames to pass. Taking the log at once would miss
        // whatever the answer publishes.
        frames(4);
        return log.take();
    }

    // The count runs from the start of the journal and not from the last call, so an unchanged
    // number means that nothing more was sent.
    int sent(int command) { return server.journal().count(Link::Room, command); }
};

} // namespace

TEST_F(RoomServices, ABuyInHeedsTheTablesLimitAndTheSetting) {
    enterTable();
    // The balance of 1 stays the same for both attempts below. At the senior level it stops the
    // request to sit down, and at the primary level it does not.
    userData()->set("totalMoney", 1);
    model().getData(ROOM_LOGIN_SUCC_DATA)->tableLevel = LoginSuccData::ROOM_LEVEL_SENIOR;
    sitDown(4);
    EXPECT_EQ(sent(RoomRequest::SIT_DOWN), 0);

    model().getData(ROOM_LOGIN_SUCC_DATA)->tableLevel = LoginSuccData::ROOM_LEVEL_PRIMARY;
    // Written before the second attempt, since sitting down is what consults the setting: the seat
    // is still asked for, but no automatic buy-in goes with it.
    cookieService().writeBoolean(CookieKeys::AUTO_BUY_IN, false);
    sitDown(4);
    EXPECT_EQ(sent(RoomRequest::SIT_DOWN), 1);
    EXPECT_EQ(sent(RoomRequest::AUTO_BUY_IN), 0);
}

TEST_F(RoomServices, ChatAndLoudspeakersComeBackIntoOneHistory) {
    // This message must leave no trace: nothing is published now, and the history checked below
    // holds two lines, neither of them this one.
    EXPECT_EQ(receive(LABA, R"(1002 '' 00002005 '{"nick":"An","text":"Sớm"}')"), "") << "outside a table";
    server.grant({.props = {{devserver::Prop::SMALL_LOUDSPEAKER, 1}}});
    enterTable();
    context().dispatchEventWith(ROOM_CHAT_SEND_MESSAGE, "Chào");
    context().dispatchEventWith(ROOM_CHAT_SMALL_LABA, "Alo");
    frames(4);

    const auto& history = *model().getData(ROOM_CHAT_HISTORY);
    // An assertion that ends the test, because the lines below index the history and would read
    // past its end if an entry were missing.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].senderName + ':' + history[0].message, userData()->nick() + ":Chào");
    EXPECT_EQ(history[1].type, ChatLine::Type::SMALL_LABA);
    EXPECT_EQ(log.take("SHOW_TOP_TIP"), "");

    // An empty reply is taken quietly, while a result of -1 brings up the network tip. The two
    // calls differ in nothing but the reply.
    EXPECT_EQ(outcome("lb/speak", "", ROOM_CHAT_BIG_LABA, "Alo"), "");
    EXPECT_EQ(outcome("lb/speak", R"({"ret":-1})", ROOM_CHAT_BIG_LABA, "Alo"), tip("COMMON.BAD_NETWORK"));
    EXPECT_EQ(server.journal().last("lb/speak").integer("type"), 8198);
}

TEST_F(RoomServices, TheDealersAreAskedForSixTimesAtMostAndCanBeChosen) {
    // The list is already there because the fixture has logged in before the test body runs.
    ASSERT_FALSE(model().getData(ROOM_DEALER_DATA).empty());
    EXPECT_NE(model().getData(ROOM_DEALER_DATA).front()->name, "");
    // Drops the requests of the fixture's own login, so that the count below belongs to the login
    // that follows.
    server.journal().clear();
    // Two refusals are used up first and unreadable replies answer the rest. The total of 6 is
    // then 2 refused and 4 unreadable: both kinds of failure draw on one allowance.
    server.on("changeDeinger/DeingerList").refuse().times(2);
    server.on("changeDeinger/DeingerList").rubbish();
    logIn();
    advance(2s);
    EXPECT_EQ(requests("changeDeinger/DeingerList"), 6);

    (void)log.take();
    // The seat id turns up in the log below: in `SHOW_DEALER_ACTION 4 3` the 4 is this seat and
    // the 3 is the dealer chosen.
    model().setData(USER_SELF_SEAT_ID, 4);
    EXPECT_EQ(outcome("changeDeinger/signChange", "0", ROOM_DEALER_CHANGE_CONFIRM, 3),
              "CONFIRM_DEALER_INFO 3 | SHOW_DEALER_ACTION 4 3");
    EXPECT_EQ(outcome("changeDeinger/signChange", "-1", ROOM_DEALER_CHANGE_CONFIRM, 5),
              tip("COMMON.BAD_NETWORK"));
    // Still 3 and not 5: a choice that the server turns down leaves the stored dealer as it was.
    EXPECT_EQ(userField("defaultHeguan").toInt(), 3);
}

TEST_F(RoomServices, PropsAreFilteredCountedPerAccountAndNeverThrownInTheTutorial) {
    outcome("user/getUserProps", R"([{"a":4},{"a":"30","b":"2"},{"a":31},{"a":1,"d":true}])",
            ROOM_GET_USER_PROPS);
    const auto props = model().getData(ROOM_USER_PROP_DATA);
    // Two of the four entries survive. The one with count 2 is 30, whose numbers arrive as
    // strings, and the one in use is 1, so 4 and 31 are left out.
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0]->count, 2);
    EXPECT_TRUE(props[1]->inUse);

    // The last number of the three is the receiving seat, as the request's `receiverSeatId` of 9
    // shows.
    outcome("user/useUserFun", "1", ROOM_BROADCAST_SEND_HDDJ, {4, 6, 9});
    EXPECT_EQ(server.journal().last("user/useUserFun").integer("receiverSeatId"), 9);
    // From here the same throw must not reach the server: the journal still counts one request
    // after the second attempt.
    model().setData(USER_IN_TUTOTIA, make<TutoriaUIStatusData>(true));
    outcome("user/useUserFun", "1", ROOM_BROADCAST_SEND_HDDJ, {4, 6, 9});
    EXPECT_EQ(requests("user/useUserFun"), 1);

    outcome("user/getUserFun", "3", GET_USER_HDDJ_NUMBER);
    EXPECT_EQ(model().getData(USER_HDDJ_NUMBER), 3);
    // With the count refused at the next login, the 3 of the account before would remain if the
    // logout did not reset it.
    server.on("user/getUserFun").refuse();
    logOut();
    logIn();
    EXPECT_EQ(model().getData(USER_HDDJ_NUMBER), 0) << "the last account's props";
    EXPECT_TRUE(model().getData(ROOM_USER_PROP_DATA).empty());
}

TEST_F(RoomServices, RecordsFriendsAndInvitationsReachTheServers) {
    // The record is written in hexadecimal without separators: the hand's 10 becomes `a`, then
    // each card gives its suit digit and its rank digit, so 0x40E becomes `4e` and 0x40A becomes
    // `4a`.
    context().dispatchEventWith(ROOM_SET_BEST_POKER, {10, {0x40E, 0x40D, 0x40C, 0x40B, 0x40A}});
    frames(2);
    EXPECT_EQ(userField("bestpoker").toString(), "a4e4d4c4b4a");
    EXPECT_EQ(server.player().bestHand, "a4e4d4c4b4a");

    // Starts from an empty list, so that the comparison below shows exactly what the two requests
    // added.
    model().setData(FRIEND_UID_LIST, make<UidList>());
    // The reply decides whether the friend is kept: `0` leaves 77 out of the list, and `1` puts 78
    // in.
    outcome("friend/setPoker", "0", ROOM_REQUEST_ADD_FRIEND, 77);
    outcome("friend/setPoker", "1", ROOM_REQUEST_ADD_FRIEND, 78);
    EXPECT_EQ(*model().getData(FRIEND_UID_LIST), UidList{78});

    // An invitation to oneself comes back as a friend would get it.
    const int tableId = server.stage().id();
    enterTable();
    context().dispatchEventWith(SEND_INVITE_FRIENDS_MESSAGE, userData()->uid());
    frames(2);
    // Both sides appear in one log: the sender's tip comes first, then the invitation with the
    // sender's name, the table's id, and the host and port to connect to.
    EXPECT_EQ(log.take(), QString("SHOW_TOP_TIP 0 Đã gửi lời mời. | SHOW_FRIENDS_INVITE %1 %2 127.0.0.1 8481")
                              .arg(userData()->nick())
                              .arg(tableId));
}

TEST_F(RoomServices, AutomaticTicketsCarryOverToTablesThatOfferThemUntilOneIsRefused) {
    // Sets what the table is said to offer, then leaves and enters again, because the decision is
    // made on entering. The number returned is the running total of the test and not the count of
    // this entry.
    const auto enterAgain = [this](const Value& isOn, qint64 leastBlind) {
        userData()->set("superLotto", isOn);
        userData()->set("superLottoSB", leastBlind);
        context().dispatchEventWith(CLOSE_ROOM_SOCKET);
        enterTable();
        return sent(RoomRequest::LOTTO_KEEP);
    };
    context().dispatchEventWith(SUPER_LOTTO_AUTO_BUY);
    // The flag comes as a string or as a number, and `"0"` counts as off even though the string is
    // not empty.
    EXPECT_EQ(enterAgain("0", 0), 0);
    // One above what this table meets, so nothing is sent. The next call asks for exactly 50'000
    // and succeeds, so the limit itself is included.
    EXPECT_EQ(enterAgain(1, 50'001), 0);
    EXPECT_EQ(enterAgain("1", 50'000), 1);

    (void)receive(ROOM, "2041 04 ME 0000000000000064");
    EXPECT_TRUE(model().getData(LOTTO_IS_CURRENT_BUY));
    (void)receive(ROOM, "2042 9432");
    // The total is still 1, although the table offers tickets and asks for no least blind: after
    // the message 2042 the automatic purchase is no longer repeated.
    EXPECT_EQ(enterAgain(1, 0), 1);
    EXPECT_FALSE(model().getData(LOTTO_IS_CURRENT_BUY));

    const QString prize = "1002 '' 00002007 ME '' '' 0000000000000001 00000009 0102 0202 0302 0402 0103 "
                          "0000000000000000 0000000000000001";
    // Looks for the event's name alone, as the prize message may publish other things beside it.
    EXPECT_TRUE(receive(LABA, prize).contains("SHOW_SUPER_LOTTO_REWARD"));
}

TEST_F(RoomServices, AnEliminationEndsInAResultOrAMessage) {
    // The tournament's prize is asked for at its own table.
    server.stage({.rules = {.roomType = devserver::TableRules::TOURNAMENT_TABLE, .level = 5}});
    enterTable();
    // Each elimination ends a run of its own: a run's prize is asked for once.
    qint64 start = 1'700'000'000;
    // Runs one elimination from start to end and returns the log together with the number of prize
    // requests. The journal is cleared first so that the number belongs to this run, and 25
    // seconds leave room for the repeats.
    const auto eliminate = [&] {
        model().setData(ROOM_TOURNAMENT_DATA, TournamentVO::parseObject(Value::parse(
                                                  QString(R"({"mid":5,"time":%1})").arg(start++))));
        server.journal().clear();
        (void)receive(ROOM, "7005 00000003 0000000000000064 00000004 00000005 'Cúp'");
        advance(25s);
        return log.take() + " after " + QString::number(requests("match/reward"));
    };

    // Three answers in a row: silence, an empty reply, then the prize. The first two are both
    // tried again, hence the 3 requests in the result.
    server.on("match/reward").silence().once();
    server.on("match/reward").reply("").once();
    server.on("match/reward")
        .reply(R"({"desc":"1M","goods_reward":1,"goods_rwd_desc":"Xe","email":"a@b.c","props":77})");
    // The leading figures come from the pushed message, where hexadecimal 64 is 100. The rest
    // comes from the prize reply, with `Xe` and `1M` joined into one text.
    EXPECT_EQ(eliminate(), "ROOM_TOURNAMENT_RESULT 3 100 4 5 Xe + 1M 0 1 a@b.c 77 after 3");
    EXPECT_EQ(server.journal().last("match/reward").text("time"), "1700000000");
    server.on("match/reward").reply("{}");
    // An empty object is a valid answer and is not asked for again. The pushed name `Cúp` stands
    // in for the prize, and the missing fields show as 0, 0, - and -1.
    EXPECT_EQ(eliminate(), "ROOM_TOURNAMENT_RESULT 3 100 4 5 Cúp 0 0 - -1 after 1");
    server.on("match/reward").refuse();
    // Refusals are tried five times in all before the tip, whereas an unreadable reply, checked
    // next, gives up after a single request.
    EXPECT_EQ(eliminate(), tip("COMMON.BAD_NETWORK") + " after 5");
    server.on("match/reward").rubbish();
    EXPECT_EQ(eliminate(), tip("COMMON.BAD_NETWORK") + " after 1");

    server.restore("match/reward");
    // Goes back to the time that the previous run used, which is what makes this the same run. The
    // server would answer again by now, so 0 requests means that none was tried.
    --start;
    EXPECT_EQ(eliminate(), " after 0") << "the same run again";
}

// The day's page leaves out of the balance shown the chips that it is still to show being collected.
TEST_F(RoomServices, AChipUpdateLeavesOutTheChipsStillToCollectAndWaitsForTheWheelAndNotForTheNextUser) {
    // Pushes a new balance for the player and returns what was published at once, which leaves out
    // an update that is being held back.
    const auto push = [this](int money) {
        return receive(LABA, QString(R"(1003 ME 00001007 '{"money":%1}')").arg(money));
    };
    model().setData(IS_LOGIN_REWARD_PAGE_OPENED, true);
    userData()->holdUncollected(100'000'000);
    // 900 million less the 100 million held gives the 800 million shown, while the highest balance
    // is counted from the full 900 million.
    EXPECT_EQ(push(900'000'000), "money 800000000 | maxmoney 900000000");
    userData()->collect(100'000'000);
    EXPECT_EQ(log.take(), "money 900000000");

    // While the wheel is open an update is put off. The second push, two seconds later, replaces
    // the first, so the log shows `money 2` and no `money 1`.
    model().setData(IS_ACTIVITY_WHEEL_OPENED, true);
    EXPECT_EQ(push(1), "");
    advance(2s);
    EXPECT_EQ(push(2), "");
    advance(5.1s);
    EXPECT_EQ(log.take(), "money 2");

    logOut();
    logIn();
    // Waits as long as a held update could take, so that one left from the last account would have
    // overwritten the new balance by the time of the check.
    advance(7s);
    EXPECT_EQ(userData()->money(), server.player().money());

    // With no user in the model, the messages below have nobody to apply to and must pass without
    // publishing anything.
    model().clearData(USER_DATA);
    (void)log.take();
    for (const char* message : {"00001001 00000003", "00001004 0000000A", R"(0000100A '{"vip_level":3}')",
                                R"(0000100B '{"nowPoint":1}')"})
        EXPECT_EQ(receive(LABA, QString("1003 ME ") + message), "");
}

TEST_F(RoomServices, EachLuckySlotWinIsClaimedWithItsOwnValuesFourTimesAtMost) {
    // Wins that the stand-in never announced, which it would refuse.
    server.on("tiger/reward").reply(R"({"ret":-1})").once();
    // The first claim made is turned down and the next two are accepted. The first win is
    // therefore refused, the second is granted, and the repeat of the first is granted last.
    server.on("tiger/reward").reply(R"({"ret":0})").times(2);
    (void)receive(LABA, "1003 ME 0000200A '' '' '' '5000' '' 'first'");
    (void)receive(LABA, "1003 ME 0000200A '' '' '' '7' '' 'second'");
    advance(4s);
    // The last request carries the first win's own time, so a repeat does not pick up the values
    // of the win that came in between.
    EXPECT_EQ(server.journal().last("tiger/reward").text("winTime"), "first");
    const auto won = [](int chips) {
        return "SHOW_TOP_TIP 0 " + Localization::getText("ROOM.SLOT_LUCKY_GET_REWARD", Amount(chips).text());
    };
    EXPECT_EQ(log.take(), won(7) + " | " + won(5000));

    server.journal().clear();
    server.on("tiger/reward").rubbish();
    (void)receive(LABA, "1003 ME 0000200A '' '' '' '5000' '' 'third'");
    advance(4s);
    // One claim and three repeats: unreadable replies do not go on for ever.
    EXPECT_EQ(requests("tiger/reward"), 4);

    server.on("tiger/reward").reply(R"({"ret":0})");
    (void)receive(LABA, "1003 ME 0000200A '' '' '' '9' '' 'fourth'");
    advance(1s);
    logOut();
    advance(4s);
    // The log was last taken after the first two wins, so this also covers the third win, whose
    // four failed claims must show no tip.
    EXPECT_FALSE(log.take().contains("SHOW_TOP_TIP")) << "the win was the last player's";
}

TEST_F(RoomServices, EachAchievementShowsItsOwnBadgeIfThereIsOne) {
    // Writes a small picture under the badge's file name and loads it, so that the badge can be
    // found by name. The assertion inside leaves this lambda only and does not stop the test.
    const auto addBadge = [](int id) {
        QBuffer png;
        QImage badge(4, 4, QImage::Format_RGB32);
        badge.fill(Qt::yellow);
        badge.save(&png, "PNG");
        const QString file = QString("glory_%1.png").arg(id);
        ASSERT_TRUE(Files::write(file, png.data()));
        assets().load(*Files::locate(file));
    };
    addBadge(9001);
    addBadge(9002);
    QStringList badges;
    const auto onTip = [&](const TopTipRequest& tip) { badges += tip.image->shownPicture(); };
    context().addEventListener(UIEventNames::SHOW_TOP_TIP, {this, onTip});

    // In decimal the three ids are 9001, 9002 and 9003, and the last of them has no picture.
    for (const char* id : {"00002329", "0000232A", "0000232B"})
        (void)receive(LABA, QString("1003 ME 00001002") + id);
    // The tips come about twelve seconds after the messages: none at 11.9 and both at 12.1.
    advance(11.9s);
    EXPECT_TRUE(badges.isEmpty());
    advance(0.2s);
    // Joined with blanks, even an unnamed picture would show as a trailing blank, so the
    // achievement without a badge added nothing.
    EXPECT_EQ(badges.join(' '), "glory_9001 glory_9002");

    (void)receive(LABA, "1003 ME 0000100200002329");
    logOut();
    advance(13s);
    EXPECT_EQ(badges.size(), 2) << "the next player did not earn it";
}

TEST_F(RoomServices, ARefusedReliefReportIsRepeatedFiveTimes) {
    enterTable();
    server.on("break/report").reply(R"({"ret":-1})");
    (void)receive(ROOM, "2013 01 0000000000000001");
    advance(2s);
    // The first report and its five repeats.
    EXPECT_EQ(requests("break/report"), 6);
}

} // namespace cardora
