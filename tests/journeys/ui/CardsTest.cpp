/*
 * Drives the cards that rise at the bottom of the screen, the buttons that share, join or
 * register, and the pushed tip. Events and model switches go in, taps follow, and the feeds that
 * come out are gathered from SOCIAL_SHARE in posts, which tells a card that was only closed from
 * one that was shared. The two kinds of card are single instances showing their waiting entries in
 * turn, so many checks measure the time from one card to the next. In the card tests the login
 * type is written before a tap is expected to post.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "domain/notices/ShareCard.h"
#include "domain/room/EnterRoomData.h"
#include "features/room/broadcast/Announcements.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/display/Image.h"
#include "tests/journeys/ui/UiJourney.h"
#include "ui/cards/RoomFeedPopUp.h"
#include "ui/cards/RoomMessageNotice.h"
#include "ui/match/JoinMatchButton.h"
#include "ui/match/RegisterButton.h"
#include "ui/sharing/ShareButton.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

class Cards : public UiJourney {
public:
    // Feeds in the order they were posted, whether a card or a button sent them.
    std::vector<ShareFeed> posts;

    void SetUp() override {
        UiJourney::SetUp();
        // push_back copies the feed as it is at the moment of the event, after a filler has edited
        // it.
        context().addEventListener(SOCIAL_SHARE,
                                   {this, [this](const ShareFeed& feed) { posts.push_back(feed); }});
    }

    static void logInThroughTheSocialNetwork() {
        cookieService().writeString(CookieKeys::LOGIN_TYPE, LoginTypes::LOGIN_TYPE_FACEBOOK);
    }

    // Goes through the event and not straight to the card, so the listener between the two is
    // tested as well. Without a fill, callBack is an empty FeedFiller.
    static void share(const QString& title, const QString& feedId = "cardType",
                      const CardPicture& image = QString("flush"), const FeedFiller& fill = {}) {
        context().dispatchEventWith(ROOM_FACEBOOK_SHARE,
                                    {.title = title, .feedId = feedId, .image = image, .callBack = fill});
    }

    // The y of a card that has finished rising, with its lower edge 8 scaled units above the
    // bottom of the stage. At scale 1, a stage 720 high and a card 100 high give 720 - 100 - 8 =
    // 612.
    static double restingY(const BottomCard& card) { return stageHeight() - card.height() - layoutScale(8); }

    /// Until the share card with that title has risen to its place.
    double secondsUntilUp(const QString& title) {
        const Duration start = Clock::now();
        const auto& card = RoomFeedPopUp::instance();
        // The height alone would not do, because the card before may still be resting in the same
        // place; the title tells them apart. The comparison is exact, so it holds only once the
        // movement has ended on the value restingY computes.
        waitUntil([&] { return card.y() == restingY(card) && sees(text(title)); }, title, 20s);
        return Seconds(Clock::now() - start).count();
    }
};

TEST_F(Cards, SharesShowOneAfterAnotherEachForItsOwnStay) {
    logInThroughTheSocialNetwork();
    share(Localization::getText("SOCIAL.GOOD_HAND_SHARE_TITLE", "Thùng phá sảnh"), "cardType",
          QString("straightFlush"));
    share("Bạn vừa thắng 5 ván liền!", "winningStreak", QString("fiveWinningStreak"));
    // The picture name leads to nothing, and the card must still take its turn, only without a
    // picture.
    share("Bạn nhận được 3 bao lì xì!", "newYearRedPack", QString("no-such-picture"));
    advance(1.1s);
    const auto& card = RoomFeedPopUp::instance();
    EXPECT_TRUE(sees(named("picture").within(ofType<RoomFeedPopUp>())));
    EXPECT_EQ(card.y(), restingY(card));
    EXPECT_EQ(card.x(), layoutScale(8));
    EXPECT_TRUE(sees(textOf("SOCIAL.SHARE")));
    shot("ui/share-card");

    // Counted from the share itself, the second card rests after 9 s: 1 s for the first to rise,
    // then 8 s until its successor is in place. The 1.1 s already advanced are taken off. The
    // third has only the 8 s before it.
    EXPECT_NEAR(secondsUntilUp("Bạn vừa thắng 5 ván liền!"), 9 - 1.1, 0.05);
    EXPECT_NEAR(secondsUntilUp("Bạn nhận được 3 bao lì xì!"), 8, 0.05);
    EXPECT_FALSE(sees(named("picture").within(ofType<RoomFeedPopUp>())));
    shot("ui/share-card-without-picture");
    // With no card waiting, the last one goes down by itself, and 7.5 s after it came to rest its
    // movement is over too.
    advance(7.5s);
    EXPECT_FALSE(card.isOpen());
    EXPECT_FALSE(card.isPlaying());
}

TEST_F(Cards, ACardClosedEarlyLeavesTheNextItsWholeStay) {
    share("Thứ nhất");
    share("Thứ hai");
    advance(2s);
    tap(named("close").within(ofType<RoomFeedPopUp>()));
    // A change of cards takes 1.5 s, of which the rise is 1 s, as the lone card after a new login
    // shows.
    EXPECT_NEAR(secondsUntilUp("Thứ hai"), 1.5, 0.05);
    // Left alone, the first card would have begun to leave about 7.5 s after its share. The second
    // rests at 2 + 1.5 = 3.5 s, so this check falls at 9.5 s, and a timer left over from the first
    // would already have taken the second down.
    advance(6s);
    const auto& card = RoomFeedPopUp::instance();
    EXPECT_EQ(card.y(), restingY(card)) << "the first card's time is over, not the second's";
    advance(1.1s);
    EXPECT_FALSE(card.isOpen());

    share("Thứ ba");
    advance(1.1s);
    RoomFeedPopUp::instance().hide();
    // Repeated while the card is already on its way out. It must neither start the closing again
    // nor disturb the card shared next, which would alter the 1.5 s measured below.
    RoomFeedPopUp::instance().hide();
    share("Thứ tư");
    EXPECT_NEAR(secondsUntilUp("Thứ tư"), 1.5, 0.05) << "a second hide changes nothing";
    EXPECT_TRUE(posts.empty());
}

TEST_F(Cards, TheLoginsEndTakesTheCardsThatAreUpAndDropsThoseThatWait) {
    share("Của người trước");
    share("Cũng của người trước");
    RoomMessageNotice::instance().show("Thông báo cũ", QString("iniviteCodeImage"));
    RoomMessageNotice::instance().show("Thông báo cũ nữa", QString("iniviteCodeImage"));
    advance(1.1s);
    // At this point each kind has one card up and one waiting, so both the closing and the
    // dropping are put to the test.
    endTheLogin();
    EXPECT_FALSE(RoomFeedPopUp::instance().isOpen());
    EXPECT_FALSE(RoomMessageNotice::instance().isOpen());
    advance(10s);
    EXPECT_FALSE(sees(text("Cũng của người trước")) || sees(text("Thông báo cũ nữa")));

    share("Của người sau");
    // One second is the bare rise. Anything left in the queue from the former login would come
    // first and make this longer.
    EXPECT_NEAR(secondsUntilUp("Của người sau"), 1, 0.05);
}

TEST_F(Cards, OnlyASocialPlayerSharesAndTheFeedIsFilledIn) {
    share("Khách", "collectGift", QString("collectGift"));
    advance(1.1s);
    // The guest's card has a confirm button where the social player's has a share button, so the
    // label looked for here is part of the check.
    tap(textOf("COMMON.CONFIRM").within(ofType<RoomFeedPopUp>()));
    EXPECT_TRUE(posts.empty()) << "a guest only closes the card";
    advance(0.6s);

    logInThroughTheSocialNetwork();
    int fills = 0;
    // The filler edits the feed in place through the pointer, before it is posted. The counter
    // shows how often it was really asked.
    const FeedFiller fill{this, [&fills](ShareFeed* feed) {
                              ++fills;
                              feed->message.replace("{0}", "Gấu bông");
                          }};
    share("Bạn vừa sưu tầm được Gấu bông!", "collectGift", QString("collectGift"), fill);
    // No feed is known by this id, so the filler is not called and the feed goes out with its
    // message and name empty. That is why fills ends at 1 for two posts.
    share("Không có trong bảng", "noSuchFeed", make<Image>("rank_icon1"), fill);
    context().dispatchEventWith(ROOM_LEFT_BOTTOM_MESSAGE_NOTICE,
                                {.title = "Bạn Lan vừa nhập mã mời của bạn. Bạn nhận 20K chip!",
                                 .image = QString("iniviteCodeImage")});
    advance(1.1s);
    shot("ui/share-and-notice-cards");
    EXPECT_TRUE(RoomMessageNotice::instance().isOpen()) << "both kinds are up at once, the later on top";
    tap(textOf("COMMON.CONFIRM").within(ofType<RoomMessageNotice>()));
    advance(0.6s);
    EXPECT_FALSE(RoomMessageNotice::instance().isOpen());
    tap(textOf("SOCIAL.SHARE").within(ofType<RoomFeedPopUp>()));
    // Covers the 1.5 s change to the second share card, whose button has the same label.
    advance(1.6s);
    tap(textOf("SOCIAL.SHARE").within(ofType<RoomFeedPopUp>()));

    // Stops the test here if a post is lacking, since indexing past the end of the vector is
    // undefined.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].feedId, "collectGift");
    EXPECT_EQ(posts[0].platforms, QStringList{"FACEBOOK"});
    // The message is the feed's own text with {0} replaced, not the title shown on the card.
    EXPECT_EQ(posts[0].message, "Mình vừa sưu tầm được Gấu bông tại Cardora!");
    EXPECT_FALSE(posts[0].link.isEmpty());
    EXPECT_EQ(posts[1].feedId, "noSuchFeed");
    EXPECT_TRUE(posts[1].message.isEmpty() && posts[1].name.isEmpty());
    EXPECT_EQ(fills, 1);
}

TEST_F(Cards, AShareButtonFollowsTheSwitchesAndPostsItsFeed) {
    model().setData(ModelKeys::SOCIAL_SHARE_ENABLED, false);
    // Created while sharing is switched off, so it starts invisible and has to follow the model
    // from then on.
    const auto button =
        put<ShareButton>({200, 300}, "gloryGot",
                         FeedFiller{this, [](ShareFeed* feed) { feed->message.replace("{0}", "Cao thủ"); }},
                         layoutScale(120.0), layoutScale(60.0));
    EXPECT_EQ(button->alpha(), 0);
    model().setData(ModelKeys::SOCIAL_SHARE_ENABLED, true);
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_EQ(button->height(), layoutScale(60));
    model().setData(ModelKeys::SOCIAL_SHARE_BUSY, true);
    // The same tap is made twice: while the busy flag is up it posts nothing, and once the flag is
    // down it posts one feed.
    tap(textOf("SOCIAL.SHARE"));
    EXPECT_TRUE(posts.empty());
    frames(1);
    shot("ui/share-button-busy");
    model().setData(ModelKeys::SOCIAL_SHARE_BUSY, false);
    frames(1);
    shot("ui/share-button");
    tap(textOf("SOCIAL.SHARE"));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].message, "Mình vừa đạt thành tích \"Cao thủ\" tại Cardora!");
    EXPECT_FALSE(posts[0].description.isEmpty());
}

TEST_F(Cards, TheJoinButtonLeadsToTheTournamentFromTheLobbyOnly) {
    QStringList entries;
    // Takes away the listeners already there, so that a tap ends in the list below and does not
    // start a real entry into a room.
    context().removeEventListeners(PREPARE_LOGIN_ROOM);
    context().addEventListener(PREPARE_LOGIN_ROOM, {this, [&](const EnterRoomData& entry) {
                                                        entries += QString("%1:%2 from %3")
                                                                       .arg(entry.roomInfo->ip)
                                                                       .arg(entry.roomInfo->port)
                                                                       .arg(int(entry.enterFrom));
                                                    }});
    const MatchEntry entry{.ip = "127.0.0.1", .port = 8481, .time = "20:30"};
    for (const auto id : {ScreenNames::KNOCKOUT_HALL, ScreenNames::MAIN_PAGE, ScreenNames::GAME_ROOM}) {
        showBlankScreen(id);
        put<JoinMatchButton>({600, 300}, "Vào giải", entry, layoutScale(120.0), layoutScale(60.0));
        tap(text("Vào giải"));
    }
    // Three screens and three taps, but a single entry: on the other two screens the button asks
    // for no room.
    EXPECT_EQ(entries, QStringList{"127.0.0.1:8481 from 1"});
    const auto offered = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    // Checked first, because std::get throws when the variant holds another type.
    ASSERT_TRUE(std::holds_alternative<Ref<MatchEntry>>(offered));
    EXPECT_EQ(std::get<Ref<MatchEntry>>(offered)->time, "20:30");

    const auto tournament = make<TournamentVO>();
    Ref<TournamentVO> applied;
    context().addEventListener(UIEventNames::SHOW_TOURNAMENT_APPLY,
                               {this, [&](const Ref<TournamentVO>& run) { applied = run; }});
    put<RegisterButton>({600, 450}, "Đăng ký", tournament);
    // Set by putting the button up, before any tap. The value is a string, not a bool.
    EXPECT_EQ(tournament->push, "true");
    frames(1);
    shot("ui/match-buttons");
    tap(text("Đăng ký"));
    EXPECT_EQ(applied, tournament);
}

TEST_F(Cards, APushedTipCarriesTheButtonThatActsOnIt) {
    // The match travels as JSON text inside the push, so it has to be parsed a second time before
    // the button can use it.
    const QString entry = R"({"ip":"127.0.0.1","port":8481,"time":"20:30"})";
    Announcements::showPush(Value::object({{"Mt", 2},
                                           {"Msg", "Giải Tết sắp bắt đầu lúc 20:30. Vào bàn ngay!"},
                                           {"Bmg", "Vào giải"},
                                           {"Mdata", entry}}));
    advance(1.5s);
    shot("ui/tip-join-match");
    EXPECT_TRUE(sees(text("Vào giải").within(ofType<JoinMatchButton>())));
}

} // namespace

} // namespace cardora
