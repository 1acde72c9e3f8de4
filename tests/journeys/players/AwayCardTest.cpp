/*
 * Opens the card of another player away from any table and checks what it shows and where its
 * buttons lead. The fixture logs in before a test starts, the card is opened through a command
 * event carrying a uid, and the dev server supplies the profile, either from a staged account or
 * from fields scripted per uid. After that the tests read the screen, the events sent on and the
 * server's journal. The last test opens no card and puts the fields straight to the function that
 * words the player's whereabouts.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/room/EnterRoomData.h"
#include "features/players/cards/CommonUserInfoPage.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "tests/support/Journey.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

const Query CARD = ofType<CommonUserInfoPage>();

// Takes the small blind alone and doubles it for the big one, so blinds(5000) joins the formatted
// texts of 5000 and 10000 with a slash.
QString blinds(qint64 smallBlind) {
    return Formatter::formatBigNumber(smallBlind) + "/" + Formatter::formatBigNumber(2 * smallBlind);
}

class AwayCard : public Journey {
public:
    void SetUp() override {
        launch();
        logIn();
    }

    // Does not close a card that is already open, so a second call in one test shows the next
    // player over the last. The half second leaves time for the server's answer to be drawn.
    void openCard(int uid) {
        context().dispatchEventWith(CommandEventNames::OPEN_USER_INFO_POP_UP, {.uid = uid});
        advance(500ms);
    }

    /// A player at a table, who is the player's friend.
    devserver::Account& seatedFriend() {
        // Seat 2 has to be taken in the default staging, as its account is dereferenced unchecked.
        // The friendship is entered on the player's side alone, which is the side that decides the
        // card's gift button.
        devserver::Account& other = *server.stage({}).seat(2)->account;
        server.player().friends.insert(other.uid);
        other.vip = 2;
        return other;
    }

    /// The server answers for these players, by uid, with exactly these fields.
    void answerFor(std::map<int, Value> players) {
        // The map is captured by value because the handler runs at later requests, when the
        // argument of answerFor is gone. A uid outside the map gets an answer without any player's
        // fields.
        server.site().operation("user/othermain", [players](const devserver::Call& call) {
            const auto player = players.find(call.form.integer("puid"));
            return player == players.end() ? Value("") : player->second;
        });
    }

    // The level is part of the picture's name, so level 2 looks for vip_icon_2.
    [[nodiscard]] bool seesVip(int level) const { return sees(picture(QString("vip_icon_%1").arg(level))); }
    [[nodiscard]] bool followIsEnabled() const { return refCast<Button>(find(named("follow")))->isEnabled(); }
};

TEST_F(AwayCard, ShowsTheServersProfileAndFollowsThePlayerToTheTable) {
    const devserver::Account& other = seatedFriend();
    openCard(other.uid);
    ASSERT_TRUE(sees(CARD));
    EXPECT_TRUE(sees(text(other.nick)));
    EXPECT_TRUE(sees(text(QString("UID:%1").arg(other.uid))));
    EXPECT_TRUE(sees(textOf("ROOM.PRESENT_GIFT"))) << "a friend is given a gift, not asked again";
    EXPECT_TRUE(sees(textContaining(Localization::getText("ROOM.USERINFO_RANKING", ""))));
    EXPECT_TRUE(seesVip(2));
    EXPECT_TRUE(followIsEnabled());
    shot("players/away-card");

    // Both listeners append to one string, which lets a single comparison check that each event
    // came once and in order: for table 7 it must read "hide 7", while the reverse order would
    // begin with the number.
    QString opened;
    context().addEventListener(CommandEventNames::HIDE_RANKING_POP_UP, {this, [&] { opened += "hide "; }});
    context().addEventListener(
        CommandEventNames::PREPARE_LOGIN_ROOM,
        {this, [&](const EnterRoomData& entry) { opened += QString::number(entry.roomInfo->tid); }});
    // No time is advanced between this tap and the next check, so the card has to close at once
    // and not after the room has loaded.
    tap(textOf("FRIEND.TRACK_BUTTON"));
    EXPECT_FALSE(sees(CARD));
    EXPECT_EQ(opened, QString("hide %1").arg(other.tableId));
    waitForScreen(ScreenNames::GAME_ROOM);
}

TEST_F(AwayCard, AnotherPlayerInTheSameCardKeepsNothingOfTheLast) {
    // Player 101 fills every part of the card, while 102 leaves out most fields. Whatever 102
    // lacks must fall back to a default instead of showing 101's value. One win and two losses
    // make 1/3, shown as 33.3.
    answerFor({{101, Value::object({{"nick", "Lan Anh"},
                                    {"sex", "f"},
                                    {"img", "3"},
                                    {"money", 48'600'000},
                                    {"level", 27},
                                    {"score", 1520},
                                    {"win", 1},
                                    {"lose", 2},
                                    {"vip", 3},
                                    {"fri", 0},
                                    {"tab", 1},
                                    {"fld", "3"},
                                    {"sb", 5000},
                                    {"tid", 7},
                                    {"ip", "127.0.0.1"},
                                    {"port", 0},
                                    {"rankMoney", 7}})},
               {102, Value::object({{"nick", "Khoa"}, {"vip", 9}, {"tab", 1}, {"fld", "5"}})}});
    openCard(101);
    EXPECT_TRUE(sees(textOf("ROOM.USERINFO_RANKING", 7)));
    EXPECT_TRUE(sees(textOf("ROOM.USERINFO_WINRATE", "33.3")));
    EXPECT_TRUE(sees(textOf("ROOM.ADD_FRIEND")));
    EXPECT_TRUE(sees(text(Formatter::formatChips(48'600'000))));
    const QString field = Localization::getText("FRIEND.USER_FRIEND_STATUE_MIDDLE_LEVEL", blinds(5000));
    EXPECT_TRUE(sees(text(field)));
    EXPECT_TRUE(seesVip(3));
    EXPECT_FALSE(followIsEnabled()) << "a port of 0 leads nowhere";
    shot("players/away-card-busy");

    // The first card is still open here, which is what could let its texts and pictures survive.
    // Without a rankMoney the rank reads as beyond 10000, and without any rounds the win rate is
    // 0.
    openCard(102);
    EXPECT_TRUE(sees(text("Khoa")));
    EXPECT_TRUE(sees(textOf("ROOM.USERINFO_RANKING", ">10000")));
    EXPECT_FALSE(sees(text(field)));
    EXPECT_FALSE(seesVip(3)) << "a level without a picture shows none, not the last player's";
    EXPECT_TRUE(sees(textOf("ROOM.USERINFO_WINRATE", "0")));

    // The request has to name 102, the player now shown, although the same card was opened for 101
    // before.
    tap(textOf("ROOM.ADD_FRIEND"));
    EXPECT_FALSE(sees(CARD));
    EXPECT_EQ(server.journal().last("friend/setPoker").integer("fuid"), 102);
}

TEST_F(AwayCard, TheBoxOnTheFollowButtonSaysWhereThePlayerIs) {
    // Folds the three outcomes into one comparable string: a hidden box, a shown box with a text,
    // and a shown box that comes without a text of its own. Visibility is looked at first, so a
    // text in a hidden status would not count.
    const auto say = [](Value::Object fields) {
        const auto status = CommonUserInfoPage::whereabouts(Value::object(std::move(fields)));
        return status.isShown ? status.text.value_or("(kept)") : QString("(hidden)");
    };
    const auto text = [](const char* id, auto... args) { return Localization::getText(id, args...); };
    EXPECT_EQ(say({{"tab", 2}, {"fld", "1"}, {"sb", 500}}),
              text("FRIEND.USER_FRIEND_STATUE_PRIMARY_LEVEL", blinds(500)));
    EXPECT_EQ(say({{"tab", 1}, {"fld", "4"}, {"sb", 50000}}),
              text("FRIEND.USER_FRIEND_STATUE_HIGH_LEVEL", blinds(50'000)));
    EXPECT_EQ(say({{"tab", 1}, {"fld", "5"}}), "(kept)");
    EXPECT_EQ(say({{"tab", 4}, {"fld", "1"}}), Localization::getArrayText("HALL.MATCH_HALL_FIELDS", 1));
    // The offline days are given too, yet a tab of 6 hides the box, so the tab takes precedence
    // over them.
    EXPECT_EQ(say({{"tab", 6}, {"fld", "1"}, {"od", 3}}), "(hidden)");
    EXPECT_EQ(say({}), "(hidden)");
    // The days stand on both sides of most changes of unit, and the counts are whole divisions: 29
    // / 7 gives 4 weeks, 359 / 30 gives 11 months, and 360 is already 1 year and not 12 months.
    const std::vector<std::pair<int, QString>> offline{
        {0, text("FRIEND.OFF_LINE_TODAY")},     {6, text("FRIEND.OFF_LINE_DAYS", 6)},
        {7, text("FRIEND.OFF_LINE_WEEKS", 1)},  {29, text("FRIEND.OFF_LINE_WEEKS", 4)},
        {30, text("FRIEND.OFF_LINE_MONTH", 1)}, {359, text("FRIEND.OFF_LINE_MONTH", 11)},
        {360, text("FRIEND.OFF_LINE_YEARS", 1)}};
    for (const auto& [days, shown] : offline)
        EXPECT_EQ(say({{"od", days}}), shown) << days;
}

} // namespace

} // namespace cardora
