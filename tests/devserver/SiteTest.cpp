#include "devserver/base/ChipsText.h"
#include "devserver/features/DollBook.h"
#include "devserver/features/NewcomerBook.h"
#include "devserver/features/SpringState.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/features/TreasureBoxes.h"
#include "devserver/features/WheelPrizes.h"
#include "devserver/features/WheelState.h"
#include "platform/core/Clock.h"
#include "platform/core/Digest.h"
#include "tests/devserver/WireClient.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

/// Keys that no login holds are answered with the end of the login and a sentence for the player.
bool endsTheLogin(const std::optional<HttpReply>& reply) {
    // The end of a login is told in the body, under an OK status. With no reply at all, the first
    // operand below is false and the empty Value is not looked into.
    const Value answer = reply ? Value::parse(reply->body) : Value();
    return reply && reply->status == HttpReply::OK && answer["uid"] == -100 &&
           !answer["msg"].toString().isEmpty();
}

} // namespace

TEST(StandInSite, LogsInGuestsByDeviceAndTheEmailAccountByPassword) {
    StandIn server;
    // These chips go to the first device's new account alone; the account of device two below
    // begins with STARTING_CHIPS again.
    server.hold({.chips = 123});
    // nextLogin changes one field of the coming login's record and is then spent: the same device
    // reads 0 at its second login. An empty value, as for nick, takes the field out of the record.
    server.nextLogin("fbPwdBit", 1);
    server.nextLogin("nick", {});
    const Value first = logIn(server, "mobile_request=one");
    EXPECT_EQ(first["money"], 123);
    EXPECT_EQ(first["fbPwdBit"], 1);
    EXPECT_FALSE(first.has("nick"));

    const Value again = logIn(server, "mobile_request=one");
    EXPECT_EQ(again["uid"], first["uid"]);
    EXPECT_EQ(again["fbPwdBit"], 0);
    EXPECT_EQ(logIn(server, "mobile_request=two")["money"], STARTING_CHIPS);

    // The password travels as its MD5 digest. A wrong one is answered with uid -99 and an empty
    // pair with -98, both under the field where a good login has the player's uid.
    const QString email = "mobile_request=one&email=an%40cardora.example&encryptPassword=";
    EXPECT_EQ(logIn(server, email + md5("cardora123"))["nick"], "Nguyễn An");
    EXPECT_EQ(logIn(server, email + md5("guess"))["uid"], -99);
    EXPECT_EQ(logIn(server, "email=&encryptPassword=")["uid"], -98);
}

TEST(StandInSite, OnlyTheRenewalTakesOutdatedKeysAndASecondDeviceEndsTheFirstOnesLink) {
    StandIn server;
    WireClient old(server, "same");
    // The 20 props make the true answer of user/getUserFun easy to recognise at the end of the
    // test.
    server.grant(old.account(), {.props = {{Prop::THROWABLE, 20}}});
    // The first client's link has to be open before the second login, or there would be no link on
    // which DOUBLE_LOGIN could arrive.
    const auto oldLink = old.open(BROADCAST_PORT);
    const WireClient current(server, "same");
    const auto link = current.open(BROADCAST_PORT);
    oldLink->await(BroadcastCommand::DOUBLE_LOGIN);

    const auto ended = old.post("user/getUserFun");
    EXPECT_TRUE(endsTheLogin(ended));
    EXPECT_EQ(Value::parse(ended->body)["msg"], "Tài khoản của bạn vừa đăng nhập trên một thiết bị khác.")
        << "the player is told that the account plays elsewhere, not that the servers forgot it";
    // The count so far is the baseline: the two link logins that follow are turned away, yet
    // neither may add a violation to the journal.
    const auto breaches = server.journal().violations().size();
    EXPECT_FALSE(old.open(BROADCAST_PORT)->isOpen());
    EXPECT_EQ(server.journal().violations().size(), breaches) << "a key that the account held is no breach";
    // A bare Wire, unlike a WireClient, lets the test write the login packet itself, here with a
    // real uid and a key that was not given out.
    Wire stranger(server, BROADCAST_PORT);
    stranger.send(Packet(LINK_LOGIN).i32(old.uid()).string("never held"));
    EXPECT_FALSE(stranger.isOpen());
    EXPECT_EQ(server.journal().violations().size(), breaches) << "nor one that a forgotten login held";
    // Being the current client does not help a renewal whose skey is wrong. The outdated but
    // genuine keys of the first client are accepted right after it.
    EXPECT_TRUE(endsTheLogin(current.post("user/setmtkey", "skey=guess")));
    const Value keys = old.call("user/setmtkey");
    // The renewed pair has to be put into the record by hand, since the client's next call takes
    // its keys from there.
    old.record.set("mtkey", keys["mtkey"]).set("skey", keys["skey"]);
    EXPECT_EQ(old.call("user/getUserFun"), 20);
}

// Each day's allowances come back when the servers' one clock passes local midnight and when a test moves it
// a day on: the wheel's free spin, the penalty chances, the doll asks, the chips for a friend, the treasure
// boxes, the day's first login and the tournaments that are over. The dates that the servers give move with
// it, and a renewal comes once a day however often it is looked at.
TEST(StandInSite, RenewsWhatADayAllowsAtMidnightAndOnAMoveToTheNextDay) {
    // The answer to a gift of chips that went through. Any other answer means that the day's
    // allowance for this friend is used up.
    constexpr int GIVEN = 2;
    const std::vector<std::pair<const char*, std::function<void(StandIn&)>>> ways{
        {"midnight",
         [](StandIn& server) {
             // From 23:00 the step lands at 01:00 on the next day. The second that the server then
             // advances gives it the occasion to notice the new date.
             Clock::step(2h);
             server.advance(1s);
         }},
        {"a day on", [](StandIn& server) { server.advanceDay(); }},
    };
    for (const auto& [way, nextDay] : ways) {
        SCOPED_TRACE(way);
        // Frozen anew for each way, because the midnight case has moved the clock on, and before
        // the server is built, so that its calendar starts from this hour.
        Clock::freeze(QDateTime({2025, 3, 14}, {23, 0}));
        StandIn server;
        const WireClient guest(server, "guest");
        Account& account = guest.account();
        EXPECT_EQ(guest.record["dailyFirstin"], 1);
        const QString friendship = QString("touid=%1").arg(*account.friends.begin());
        // The calls themselves do the work: they give until the server declines, so that a gift
        // accepted after the change of day proves the renewal.
        while (guest.call("friend/giveChipsNew", friendship)["ret"] == GIVEN) {
        }
        // nextPrize fixes what the coming spin lands on, which keeps chance out of the test. The
        // spin uses up the free turn that must be back tomorrow.
        account.state.get<WheelState>().nextPrize = 1;
        guest.call("dazhuanpan/Play");
        guest.call("mobileCup/report", "num=2");
        // Read before asks is overwritten, so this is the answer of an untouched day, and the new
        // day must give the same one again.
        const QString asks = guest.call("doll/getTimes").toString();
        account.state.get<DollBook>().asks = 2;
        account.state.get<TreasureBoxes>().next = 3;
        // The reference is read again after the change of day, so the test counts on the book
        // renewing its run in place and not replacing it.
        ScheduledRun& run = *server.world().state.get<TournamentBook>().run(101);
        run.isStarted = run.isEnd = true;
        // A start one hour in the past lets the later check tell a start that was moved on from
        // one that was left alone.
        run.start = server.world().scheduler.now() - 1h;
        const qint64 before = server.world().calendar.unixTime();
        const qint64 day = server.world().calendar.today();

        nextDay(server);
        EXPECT_EQ(server.world().calendar.today(), day + 1);
        // A lower bound serves both ways: passing midnight moves the time by two hours and a
        // second, 7,201 seconds, and the other way need not move it by the same amount.
        EXPECT_GE(server.world().calendar.unixTime() - before, 3600);
        EXPECT_EQ(guest.call("dazhuanpan/GetCanPlayTimes")["times"], 1);
        EXPECT_EQ(guest.call("mobileCup/info")["left"], 3);
        EXPECT_EQ(guest.call("mobileCup/info")["total"], 2) << "the goals stay";
        EXPECT_EQ(guest.call("doll/getTimes").toString(), asks);
        EXPECT_EQ(guest.call("friend/giveChipsNew", friendship)["ret"], GIVEN);
        EXPECT_EQ(guest.call("treasureBox/get")["rewardChip"], 5'000);
        EXPECT_FALSE(run.isEnd);
        EXPECT_GT(run.start, server.world().scheduler.now()) << "the run comes back at its hour";
        // Uses the new day's asks up again. A second renewal on the same date would overwrite this
        // 2 during the next second.
        account.state.get<DollBook>().asks = 2;
        server.advance(1s);
        EXPECT_EQ(account.state.get<DollBook>().asks, 2) << "renewed once a day";
        // The first login of the new date reports 1 and the one straight after it 0, as the
        // guest's own login was made the day before.
        EXPECT_EQ(logIn(server, "mobile_request=guest")["dailyFirstin"], 1);
        EXPECT_EQ(logIn(server, "mobile_request=guest")["dailyFirstin"], 0);
    }
}

// A prize that is not chips pays what it is: props to throw, a VIP card whose grade the account takes, or a
// phone, sent to the contact details that only its winner may give.
TEST(StandInSite, EachWheelPrizePaysWhatItIs) {
    StandIn server;
    const WireClient guest(server, "guest");
    Account& account = guest.account();
    // One turn of a wheel and what it must bring. isLucky chooses between the two wheels, which
    // number their prizes separately: 8 is one prop on the first and two on the other. vip is the
    // grade held afterwards, not the grade of the card.
    struct Spin {
        const char* prize;
        bool isLucky;
        int reward;
        int throwables;
        int vip;
    };
    // The rows share one account and their order matters: the grade climbs 1, 2, 3, and the last
    // bronze card must leave it at 3 instead of lowering it to 1.
    for (const Spin& spin :
         {Spin{"a tomato", true, 8, 1, 0}, Spin{"two roses", false, 8, 2, 0},
          Spin{"the bronze card", true, 9, 0, 1}, Spin{"the silver card", false, 2, 0, 2},
          Spin{"the gold card", false, 12, 0, 3}, Spin{"the bronze card again", true, 9, 0, 3}}) {
        SCOPED_TRACE(spin.prize);
        const int throwablesBefore = guest.call("user/getUserFun").toInt();
        const Chips moneyBefore = account.money();
        if (spin.isLucky) {
            account.state.get<WheelState>().nextPrize = spin.reward;
            EXPECT_EQ(guest.call("dazhuanpan/moneyPlay").toInt(), spin.reward);
        } else {
            // The whole state is replaced, so packs is 6 again whatever an earlier turn has used.
            account.state.get<SpringState>() = {.packs = 6, .nextPrize = spin.reward};
            EXPECT_EQ(guest.call("spring/play").toInt(), spin.reward);
        }
        EXPECT_EQ(guest.call("user/getUserFun").toInt(), throwablesBefore + spin.throwables);
        EXPECT_EQ(account.vip, spin.vip);
        // At most the former sum, not exactly it: a turn may cost chips, but the prize must not
        // add more than that.
        EXPECT_LE(account.money(), moneyBefore) << "no chips";
    }

    const QString contact = "phoneNum=0912345678&email=an%40cardora.vn&id=8";
    EXPECT_EQ(guest.call("dazhuanpan/recordmsg", contact).toInt(), 0) << "no phone won yet";
    // Prize 3 of this wheel is the phone. The same contact details that were answered with 0
    // before the win are now taken with 1.
    account.state.get<WheelState>().nextPrize = 3;
    guest.call("dazhuanpan/moneyPlay");
    EXPECT_EQ(guest.call("dazhuanpan/recordmsg", contact).toInt(), 1);
    EXPECT_EQ(guest.call("dazhuanpan/recordmsg", "phoneNum=0987654321&id=8").toInt(), 1) << "a correction";
    // A winner's second message replaces the first, so one win leaves one contact, the corrected
    // one.
    EXPECT_EQ(account.state.get<BigPrizes>().contacts, QStringList{"0987654321"});
}

// A new guest holds the house's chips and nothing that nobody gave it: no props, gifts, tickets or letters.
// The e-mail account, made before any login, holds none of them either. What the newcomer reward's first step
// brings is then all it holds.
TEST(StandInSite, ANewAccountHoldsOnlyWhatItIsGiven) {
    StandIn server;
    // Set before the guest logs in, because the reward belongs to accounts that are new under this
    // setting.
    server.world().settings.offersNewcomerReward = true;
    const WireClient guest(server, "newcomer");
    // Gathers four readings as text, so that one comparison covers them: the props as JSON, the
    // gifts counted over the three lists a, b and c, the tickets and the letters.
    const auto holdings = [](const WireClient& client) {
        const Value gifts = client.call("user/getUserGiftNew");
        return QStringList{client.call("user/getUserProps").toJson(),
                           QString::number(gifts["a"].size() + gifts["b"].size() + gifts["c"].size()),
                           QString::number(client.call("ticket/get").toInt()),
                           QString::number(client.call("msg/get").size())};
    };
    EXPECT_EQ(guest.account().money(), STARTING_CHIPS);
    EXPECT_EQ(holdings(guest), (QStringList{"[]", "0", "0", "0"}));
    // Found by the address in the settings and not by a login, since a login could itself change
    // what the account holds.
    Account& email = *server.world().findAccount(
        [&](const Account& each) { return each.email == server.world().settings.email; });
    EXPECT_TRUE(email.props().empty());

    // The answer 2 marks a step that was paid; 1, seen in the next test, means that there is
    // nothing to claim.
    EXPECT_EQ(guest.call("registerReward/reward")["ret"], 2);
    EXPECT_EQ(guest.account().props(),
              (std::map<int, int>{{Prop::THROWABLE, 1}, {Prop::DOUBLE_EXPERIENCE, 1}}));
    // mid(1) drops the props, which the step has just changed, and compares the gifts, tickets and
    // letters that must still be zero.
    EXPECT_EQ(holdings(guest).mid(1), (QStringList{"0", "0", "0"}));
}

// A new account is offered a step of its newcomer reward on each of its first three days of logins, each
// paying what the first day showed for it. Such a day has no page of the daily reward; the daily reward
// follows, counting the days in a row whose steps were claimed.
TEST(StandInSite, ANewAccountIsOfferedItsNewcomerStepsADayAtATimeAndThenTheDailyReward) {
    StandIn server;
    server.world().settings.offersNewcomerReward = true;
    server.world().settings.grantsDailyReward = true;
    // Moves the calendar on to the given day after the start and logs in afresh, as the offers are
    // read from the login's record. Time runs forward only, so the days must be asked for in
    // rising order.
    const auto dayOf = [&](int day) {
        while (server.world().calendar.daysAhead() < day)
            server.advanceDay();
        return WireClient(server, "newcomer");
    };
    // What one day's login must offer and, where claims is set, what claiming must pay. A gift of
    // 0 means that the step brings none.
    struct Day {
        int day;
        bool claims;
        int step;
        /// The step's chips.
        Chips paid;
        /// The gift of the shop's catalogue that the step puts among the player's own.
        int gift = 0;
    };
    // Matches the id together with the newcomer text and an expiry date, so that the same
    // catalogue gift from another source is not counted.
    const auto newcomerGifts = [](const WireClient& guest, int id) {
        const Value owned = guest.call("user/getUserGiftNew");
        return std::ranges::count_if(owned["a"].items(), [&](const Value& gift) {
            return gift["id"].toInt() == id && gift["desc"].toString() == "Quà tân thủ" &&
                   gift["expire"].toLong() > 0;
        });
    };
    QStringList shownOnTheFirstDay;
    // Day 1 logs in without claiming, and step 2 is still the one on offer on day 2. The three
    // steps are thus claimed on days 0, 2 and 3, which also sets the streak checked at the end.
    for (const Day& day : {Day{0, true, 1, 20'000}, Day{1, false, 2, 0}, Day{2, true, 2, 50'000, 9},
                           Day{3, true, 3, 100'000, 15}}) {
        SCOPED_TRACE(day.day);
        const WireClient guest = dayOf(day.day);
        const Value described = guest.call("registerReward/text");
        // The day is part of the loop's condition, so the list is filled on day 0 alone. Step 1
        // lands at index 0, hence the step - 1 below.
        for (int step = 1; day.day == 0 && step <= NewcomerBook::STEPS; ++step)
            shownOnTheFirstDay.append(described[QString::number(step)].at(0).toString());
        EXPECT_EQ(guest.record["loginRewardStep"], day.step);
        // The step and the daily page exclude each other. The rows here all offer a step, so the
        // page must be missing on all four days.
        EXPECT_EQ(guest.record.has("loginReward"), day.step == 0)
            << "the daily reward once the steps are done";
        if (!day.claims)
            continue;
        EXPECT_EQ(described[QString::number(day.step)].at(0), chipsText(day.paid));
        EXPECT_EQ(shownOnTheFirstDay.at(day.step - 1), chipsText(day.paid)) << "as promised on the first day";
        const Chips before = guest.account().money();
        const int throwables = guest.call("user/getUserFun").toInt();
        EXPECT_EQ(guest.call("registerReward/reward")["ret"], 2);
        EXPECT_EQ(guest.call("registerReward/reward")["ret"], 1) << "one step a day";
        EXPECT_EQ(guest.account().money(), before + day.paid);
        EXPECT_EQ(guest.call("user/getUserFun").toInt(), throwables + 1) << "its prop";
        if (day.gift != 0) {
            EXPECT_EQ(newcomerGifts(guest, day.gift), 1) << "its gift, once";
        }
        // A login after the claim shows neither a step nor the daily page: the day's reward has
        // been had.
        const WireClient later(server, "newcomer");
        EXPECT_EQ(later.record["loginRewardStep"], 0) << "nothing more that day";
        EXPECT_FALSE(later.record.has("loginReward"));
    }
    const WireClient guest = dayOf(4);
    EXPECT_EQ(guest.record["loginRewardStep"], 0);
    const Value daily = Value::parse(guest.record["loginReward"].toString());
    // Day 1 went unclaimed and broke the row, so the count runs over days 2, 3 and 4, and day 4
    // pays the amount of a third day.
    EXPECT_EQ(daily["data"].at(0)["chips"], 30'000) << "the third day in a row that a reward paid";
    EXPECT_EQ(guest.call("registerReward/reward")["ret"], 1);
}

TEST(StandInSite, RunsTheActivitiesItIsGivenAndWithTheDiamondsTheirSkin) {
    // Reduces the list to pairs of an activity's number and its button code, in the order in which
    // the server lists them.
    const auto shown = [](const WireClient& guest) {
        QList<std::pair<int, int>> activities;
        const Value list = guest.call("act/list");
        for (const Value& activity : list.items())
            activities.append({activity["actid"].toInt(), activity["button_code"].toInt()});
        return activities;
    };
    StandIn usual;
    const WireClient first(usual, "guest");
    EXPECT_EQ(shown(first), (QList<std::pair<int, int>>{{1, 0}, {2, 2}, {3, 13}}));
    EXPECT_EQ(first.record["diamond"], 0);

    // Given as 19, 10, 17 and listed as 10, 17, 19: the order of the setting does not reach the
    // client.
    StandIn games(Settings{.activities = {19, 10, 17}});
    const WireClient player(games, "guest");
    EXPECT_EQ(shown(player), (QList<std::pair<int, int>>{{10, 10}, {17, 17}, {19, 19}}))
        << "each opens its game by its own number";
    EXPECT_EQ(player.record["diamond"], 1);
}

TEST(StandInSite, AQuickSeatFitsTheRequestAndThePurse) {
    StandIn server;
    WireClient guest(server, "guest");
    // The fields sent, then the small blind and the flag expected of the table. With no fields the
    // server chooses by itself; the last case names both values and must get exactly those.
    const std::vector<std::tuple<QString, Chips, int>> cases{
        {"", 50'000, 1}, {"field=3", MILLION, 1}, {"field=2&sb=200000&flag=2", 200'000, 2}};
    for (const auto& [fields, smallBlind, flag] : cases) {
        const Table& table = *server.world().table(guest.call("table/quickIn", fields)["tid"].toInt());
        EXPECT_EQ(table.rules.smallBlind, smallBlind);
        EXPECT_EQ(table.rules.flag, flag);
        EXPECT_TRUE(table.hasFreeSeat());
        // The guest has to sit at the table first, so that the same request afterwards counts as a
        // wish to change and must not lead back to it.
        guest.enter(table.id());
        EXPECT_NE(guest.call("table/quickIn", fields)["tid"].toInt(), table.id())
            << "a switch finds another table";
    }
}

TEST(StandInSite, RelaysInvitationsAndLoudspeakersAndCalculatesOdds) {
    StandIn server;
    const WireClient host(server, "host");
    server.grant(host.account(), {.props = {{Prop::BIG_LOUDSPEAKER, 1}}});
    const WireClient guest(server, "guest");
    const auto link = guest.open(BROADCAST_PORT);
    // The packet names its receiver first, then the kind of push, then the text. The server passes
    // it on unchanged, so the guest's copy is compared byte for byte.
    const Packet invitation =
        Packet(BroadcastCommand::FOR_ONE).i32(guest.uid()).i32(Push::INVITATION).string("{}");
    host.open(BROADCAST_PORT)->send(invitation);
    EXPECT_EQ(link->inbox.back().bytes(), invitation.bytes());
    // The content is form-encoded UTF-8, with a plus for the space. It has to come out of the
    // server as readable text inside JSON.
    EXPECT_EQ(host.call("lb/speak", "type=8198&content=Xin+ch%C3%A0o"), result(0));
    EXPECT_TRUE(link->inbox.back().body().contains("\"text\":\"Xin chào\""));

    // Of 46 rivers: one royal flush, eight flushes, three straights, one set, twelve two pairs.
    Packet request = Packet(SlotCommand::CALCULATE).i32(6);
    std::ranges::for_each(parseCards("Ad Kd Qd Jd 2c 2h"), [&](Card card) { request.i32(card); });
    const auto slot = guest.open(SLOT_PORT);
    slot->send(request);
    PacketReader odds = slot->await(SlotCommand::ODDS);
    // Hundredths of a percent, from the strongest hand down and cut to whole numbers: 1 of 46 is
    // 217, 8 of 46 are 1739, 3 of 46 are 652 and 12 of 46 are 2609. The three zeros are the
    // straight flush, four of a kind and the full house, which no river completes.
    for (const int expected : {217, 0, 0, 0, 1739, 652, 217, 2609}) {
        EXPECT_EQ(odds.i32(), expected);
    }
}

TEST(StandInSite, ServesFilesUnderTheirHashAndListsWhatItDoesNotKnow) {
    StandIn server;
    const QString address = server.site().file("gifts.xml", "<a/>");
    // The same name with other content gets another address, and the first address goes on serving
    // the first content.
    EXPECT_NE(server.site().file("gifts.xml", "<b/>"), address);
    EXPECT_EQ(fetch(server, address)->body, "<a/>");
    // The test takes a picture entry longer than five characters to name a photo that can be
    // fetched. At least one account must have such an entry, since the pointer is used directly.
    const Account* withPhoto =
        server.world().findAccount([](const Account& each) { return each.picture.size() > 5; });
    EXPECT_FALSE(
        QImage::fromData(fetch(server, server.world().settings.pictureAddress(withPhoto->picture))->body)
            .isNull());

    const WireClient guest(server, "guest");
    EXPECT_EQ(guest.post("no/such")->status, HttpReply::NOT_FOUND);
    // An unknown command is noted with its link's name and its number in hexadecimal, an unknown
    // operation by its path, both in order of arrival.
    guest.open(SLOT_PORT)->send(Packet(0x4242));
    EXPECT_EQ(server.journal().unknown(), (QStringList{"no/such", "slot 0x4242"}));
}

// A man's photo never wears the long hair that falls beside a woman's face, where the ground shows otherwise.
TEST(StandInSite, AResidentsPhotoWearsTheHairOfTheSexThatItsNameShows) {
    StandIn server;
    // Adds up the distances of the three colour channels and allows for small shifts of shade: 20
    // in each channel makes 60, which still counts as the same colour.
    const auto differs = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >
               60;
    };
    int men = 0;
    for (const auto& [uid, account] : server.world().accounts()) {
        if (!account.isBot || !account.isMale || account.picture.size() <= 5)
            continue;
        const QImage photo =
            QImage::fromData(fetch(server, server.world().settings.pictureAddress(account.picture))->body);
        ASSERT_FALSE(photo.isNull());
        // Positions are given for a photo 200 pixels wide and scaled to the real one. At a width
        // of 400 the unit is 2, and the point 60, 140 becomes pixel 120, 280.
        const double unit = photo.width() / 200.0;
        const QColor besideTheFace = photo.pixelColor(int(60 * unit), int(140 * unit));
        // A point near the left edge at the same height, where the ground shows. If the point
        // beside the face has its colour, no hair covers it.
        const QColor ground = photo.pixelColor(int(8 * unit), int(140 * unit));
        EXPECT_FALSE(differs(besideTheFace, ground)) << account.nick.toStdString();
        ++men;
    }
    // Without this count the test would pass even if the filter above let nobody through.
    EXPECT_GT(men, 3);
}

TEST(StandInSite, OverridesApplyInOrderAndThenGiveWay) {
    StandIn server;
    WireClient guest(server, "guest");
    server.grant(guest.account(), {.props = {{Prop::THROWABLE, 20}}});
    const QString name = "user/getUserFun";
    // Counted overrides are used up in the order they were set: two silences, then one drop. The
    // refuse() without a count never shows, because the reply(7) set after it takes its place.
    server.on(name).silence().times(2);
    server.on(name).drop().once();
    server.on(name).refuse();
    server.on(name).reply(7);
    // An empty first reply makes the || go on to the second post, so both silences are used up
    // here. A dropped request differs from silence: it does yield a reply, with the status
    // NO_CONNECTION.
    EXPECT_FALSE(guest.post(name) || guest.post(name));
    EXPECT_EQ(guest.post(name)->status, HttpReply::NO_CONNECTION);
    EXPECT_EQ(guest.call(name, "mark=last"), 7);
    // The journal keeps a request's fields even when an override answered it.
    EXPECT_EQ(server.journal().last(name).text("mark"), "last");
    server.restore(name);
    // The star covers any operation. The rubbish cannot be read as a Value, so the call comes back
    // absent, and the next one gets the server's own answer again.
    server.on("*").rubbish().once();
    EXPECT_TRUE(guest.call(name).isAbsent());
    EXPECT_EQ(guest.call(name), 20);

    const int tableId = server.stage().id();
    server.on(Link::Room, RoomRequest::LOGIN).refuse(0x9004).once();
    server.on(Link::Room, RoomRequest::LOGIN).delay(3s);
    EXPECT_EQ(guest.enter(tableId).await(RoomMessage::LOGIN_REFUSED).u16(), 0x9004);
    guest.enter(tableId).await(RoomMessage::SNAPSHOT);
    // The whole test has taken exactly the one delay of 3 seconds: awaiting the snapshot moved the
    // simulated clock that far, and nothing before it took any time.
    EXPECT_EQ(server.world().scheduler.now(), 3s);
}

TEST(StandInSite, JudgesKeysOnArrivalAndTakesReplacedOnesUntilARenewalHasBeenHeard) {
    StandIn server;
    const WireClient guest(server, "guest");
    // Sends with the keys that the client holds now, and keeps the reply for whenever it comes.
    const auto send = [&](const QString& operation) {
        // The reply may arrive long after this lambda has returned, during a later advance, so the
        // callback shares ownership of the place it writes to.
        const auto reply = std::make_shared<std::optional<HttpReply>>();
        const QString form =
            QString("mod=%1&act=%2&uid=%3&mtkey=%4&skey=%5")
                .arg(operation.section('/', 0, 0), operation.section('/', 1), guest.record["uid"].toString(),
                     guest.record["mtkey"].toString(), guest.record["skey"].toString());
        server.request({guest.record["CGI_ROOT"].toString(), form.toUtf8()},
                       [reply](const HttpReply& arrived) { *reply = arrived; });
        return reply;
    };
    const QString name = "user/getUserFun";
    // Three requests leave at second 0 with the same keys. The renewal is heard at second 1 and
    // this first answer at second 5, when its keys have long been replaced; it must still succeed,
    // as the keys were good on arrival.
    server.on(name).delay(5s).once();
    const auto heldBack = send(name);
    server.on("user/setmtkey").delay(1s).once();
    const auto renewal = send("user/setmtkey");
    const auto beforeTheRenewalIsHeard = send(name);
    server.world().scheduler.advance(5s);
    EXPECT_EQ(heldBack->value().status, HttpReply::OK);
    EXPECT_EQ(beforeTheRenewalIsHeard->value().status, HttpReply::OK);
    EXPECT_TRUE(server.journal().violations().isEmpty());

    server.world().scheduler.advance(5s);
    // The renewal's answer was not written into the record, so this sends the replaced keys once
    // more, now that the client has heard of the new ones.
    EXPECT_TRUE(endsTheLogin(*send(name)));
    EXPECT_FALSE(Value::parse(renewal->value().body)["mtkey"].toString().isEmpty());
}

// The inviter hears of the code at once and is paid at a login once the player it invited has reached the
// level that the code's reward names, once.
TEST(StandInSite, AnInviteCodePaysThePlayerAtOnceAndTheInviterOnceThePlayerHasReachedTheLevel) {
    StandIn server;
    WireClient inviter(server, "inviter");
    const auto link = inviter.open(BROADCAST_PORT);
    const WireClient invited(server, "invited");
    // A player's invite code is simply the uid. The answer 0 takes it, and 1 turns down both a
    // second use and one's own code.
    const QString code = "code=" + QString::number(inviter.uid());
    EXPECT_EQ(invited.call("invite/inviteCode", code)["ret"], 0);
    EXPECT_EQ(invited.call("invite/inviteCode", code)["ret"], 1);
    EXPECT_EQ(inviter.call("invite/inviteCode", code)["ret"], 1) << "nobody invites himself";

    // Reads the receiver's uid off the packet and checks it, which leaves the reader standing at
    // the kind of push.
    const auto nextPush = [&] {
        PacketReader push = link->await(BroadcastCommand::FOR_ONE);
        EXPECT_EQ(push.i32(), inviter.uid());
        return push;
    };
    PacketReader news = nextPush();
    // Other pushes may come first and are skipped. Testing the kind also consumes it, so after the
    // loop the next thing to read is the text.
    while (news.i32() != Push::MESSAGE_PROMPT)
        news = nextPush();
    const Value prompt = Value::parse(news.string());
    EXPECT_EQ(prompt["type"], 2);
    EXPECT_TRUE(prompt["msg"].toString().contains(invited.account().nick));
    EXPECT_EQ(inviter.account().money(), STARTING_CHIPS);
    EXPECT_EQ(invited.account().money(), STARTING_CHIPS + 50'000);

    // Calling this is itself a login of the inviter, and it is the login that pays. It adds up the
    // chips of the page's entries with id 4 and tag 0, so a second call shows whether the payment
    // is repeated.
    const auto invitationsPaid = [&] {
        const Value page = Value::parse(WireClient(server, "inviter").record["loginReward"].toString());
        Chips paid = 0;
        for (const Value& entry : page["data"].items())
            paid += entry["id"].toInt() == 4 && entry["tag"].toInt() == 0 ? entry["chips"].toLong() : 0;
        return paid;
    };
    EXPECT_EQ(invitationsPaid(), 0) << "before the level";
    // Enough experience to lift the invited player to the level that the reward asks for; the
    // inviter is paid at the login after it.
    server.world().addExperience(invited.account(), 520);
    EXPECT_EQ(invitationsPaid(), 200'000);
    EXPECT_EQ(inviter.account().money(), STARTING_CHIPS + 200'000);
    EXPECT_EQ(invitationsPaid(), 0) << "once";
}

TEST(StandInSite, TheLoginTellsTheClientToCountHandsForTheDollsWhileTheirCollectionRuns) {
    StandIn server;
    EXPECT_EQ(logIn(server, "mobile_request=one")["dollOpen"], 0);
    // Changed on the running server: the next login already reports it, without a restart.
    server.world().settings.activities = {1, 10};
    EXPECT_EQ(logIn(server, "mobile_request=one")["dollOpen"], 1);
}

TEST(StandInSite, ALocalPayPagePaysItsOrderOnceAndTellsTheClient) {
    StandIn server;
    const WireClient buyer(server, "buyer");
    const WireClient other(server, "other");
    const auto link = buyer.open(BROADCAST_PORT);
    const Chips before = buyer.account().money();
    // Counts the ledger's chip entries for the buyer, so that a double booking would show even if
    // the balance came out right.
    const auto moves = [&] {
        return std::ranges::count_if(server.world().ledger(), [&](const LedgerMove& move) {
            return move.uid == buyer.uid() && move.good == Good::Chips;
        });
    };
    const auto movesBefore = moves();
    EXPECT_EQ(buyer.call("morePay/url", "stab=nganhang&type=1&id=9")["ret"], -1) << "no such price row";
    // Asking for the address creates the order but pays nothing; the chips come when the page is
    // sent back with pay=1.
    const QString url =
        buyer.call("morePay/url", "tab=bank&payType=2&stab=nganhang&type=1&id=3")["url"].toString();
    const QString page = QString::fromUtf8(fetch(server, url)->body);
    // The row's 260,000 chips with the item discount of 15 %, more than its own 5 % and the bank's bonus.
    for (const char* shown : {"Ngân hàng", "55,000 VND", "299,000 chip", ">Thanh toán</button>"})
        EXPECT_TRUE(page.contains(shown)) << shown;

    // The order's number is taken from the page's own address and sent back as a form field, next
    // to the uid of whoever pays.
    const QString order = "order=" + QUrlQuery(QUrl(url)).queryItemValue("order");
    const auto pay = [&](const WireClient& payer) {
        return QString::fromUtf8(
            fetch(server, url, QString("%1&uid=%2&pay=1").arg(order).arg(payer.uid()))->body);
    };
    EXPECT_TRUE(pay(other).contains("Không tìm thấy đơn hàng")) << "the order is the buyer's";
    EXPECT_EQ(buyer.account().money(), before);
    EXPECT_TRUE(pay(buyer).contains("Thanh toán thành công"));
    // Paying again is answered with a page saying that the order is already paid, and the balance
    // and ledger below show that it added nothing.
    EXPECT_TRUE(pay(buyer).contains("đã được thanh toán"));
    EXPECT_EQ(buyer.account().money(), before + 299'000);
    EXPECT_EQ(moves(), movesBefore + 1);
    PacketReader push = link->await(BroadcastCommand::FOR_ONE);
    EXPECT_EQ(push.i32(), buyer.uid());
    EXPECT_EQ(push.i32(), Push::CHIP_UPDATE);
    // The push carries the new balance, not the amount bought, behind the uid and the kind of
    // push.
    EXPECT_EQ(Value::parse(push.string())["money"].toLong(), before + 299'000);
}

} // namespace cardora::devserver
