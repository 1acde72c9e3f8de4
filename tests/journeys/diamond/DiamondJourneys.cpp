/*
 * Follows diamonds from the hands that earn them to the tiers they are exchanged for, and on to
 * the daily rankings and their claims, in both the diamond and the golden key skin. The client
 * keeps its own tally in a cookie while the server counts played hands, and many tests compare the
 * two or count the requests between them. Skins, hands and failing answers are staged on the
 * server before the step that reads them, and yesterday's standings are put in place after login
 * through rankYesterday.
 */
#include "devserver/features/DiamondState.h"
#include "devserver/world/PlayedHands.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "features/diamond/DiamondManger.h"
#include "features/diamond/activity/ActDiamondWinner.h"
#include "features/diamond/activity/ActgoldenKeyPopUP.h"
#include "features/diamond/notices/ActDiamondRewardPopup.h"
#include "features/diamond/notices/ActgoldenRewardPopup.h"
#include "features/diamond/ranking/ActDiamondWinnerRankPopup.h"
#include "features/diamond/ranking/ActgoldenKeyRankPopup.h"
#include "features/diamond/ranking/DiamondRankRow.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Random.h"
#include "platform/display/AssetManager.h"
#include "platform/widgets/Button.h"
#include "protocol/CommonFunction.h"
#include "tests/journeys/diamond/DiamondDays.h"
#include "tests/support/TableJourney.h"
#include "ui/tabs/SteerableTabBar.h"
#include "ui/tips/TopTipView.h"

#include <functional>
#include <map>
#include <set>

namespace cardora {

namespace {

constexpr auto CHECK = "diamond/check";
constexpr auto SHOW = "diamond/show";
constexpr auto EXCHANGE = "diamond/reward";
constexpr auto RANKING = "diamond/rank";
constexpr auto CLAIM = "diamond/rankReward";
/// From a hand's end until the table has paid it out and reported it.
constexpr auto PAID_OUT = 8s;
/// The stand-in's first threshold, and what a hand at its 50K table earns.
constexpr int FIRST_THRESHOLD = 20;
// Divides the first threshold evenly, so five hands land exactly on 20. At 3 a hand the tally
// would go from 18 to 21 and step over it, and no check would be sent.
constexpr int PER_HAND = 4;
// Missing from the server's list of blinds, so hands played at it earn nothing.
constexpr qint64 UNLISTED_BLIND = 5'000;

const devserver::Stage HEADS_UP{.opponents = {{.seat = 2, .chips = 50'000'000}}};

class DiamondJourney : public TableJourney {
protected:
    // A reference to the server's live rules: writing the skin through it takes effect at once,
    // for every later answer in the test.
    devserver::DiamondRules& rules() { return server.world().state.get<devserver::DiamondRules>(); }

    void playHand() {
        callDown();
        waitForGameOver();
        advance(PAID_OUT);
    }

    /// The rank button's label keeps off the button's rounded ends.
    void expectRoomAround(const QString& labelId, const Query& popUp) const {
        const QRectF button = find(named("band-button").within(popUp))->stageBounds();
        const QRectF label = find(textOf(labelId).within(popUp))->stageBounds();
        // The 24 units are for both sides together, which is 12 at each end when the label is
        // centered.
        EXPECT_GE(button.width() - label.width(), 24) << labelId.toStdString();
    }

    // Reads the client's own count, not the server's. The key ends in the uid, so every account
    // has a separate tally and somebody has to be logged in.
    [[nodiscard]] static int tally() {
        return cookieService().readInteger(CookieKeys::ACTDIAMOND_NUMBER_RECORD_DATE +
                                           userField("uid").toString());
    }

    // Hidden rows are passed over, since they may still hold what they last showed.
    [[nodiscard]] std::vector<Ref<DiamondRankRow>> claimableRows() const {
        std::vector<Ref<DiamondRankRow>> rows;
        for (const Ref<DisplayObject>& row : findAll(ofType<DiamondRankRow>())) {
            const auto shown = std::dynamic_pointer_cast<DiamondRankRow>(row);
            if (shown->isVisible() && shown->isClaimable())
                rows.push_back(shown);
        }
        return rows;
    }

    /// Where the row at the place shows its diamonds.
    [[nodiscard]] QRectF countAt(int index) const {
        for (const Ref<DisplayObject>& row : findAll(ofType<DiamondRankRow>())) {
            if (std::dynamic_pointer_cast<DiamondRankRow>(row)->index() == index)
                return find(named("count").within(exactly(row)))->stageBounds();
        }
        // An empty rectangle tells that no row has this index. Indexes start at 0, so the second
        // place is row 1.
        return {};
    }

    /// The rivals in the rows shown, by place: nick and diamonds.
    [[nodiscard]] std::map<int, std::pair<QString, double>> shownRivals() const {
        std::map<int, std::pair<QString, double>> rivals;
        for (const Ref<DisplayObject>& row : findAll(ofType<DiamondRankRow>())) {
            const auto shown = std::dynamic_pointer_cast<DiamondRankRow>(row);
            const Ref<DiamondVO>& rival = shown->data();
            // The player's own row is left out, so that lists seen by different accounts can be
            // compared. The map keeps the others in order of place, with a gap where the own row
            // stood.
            if (shown->isVisible() && rival && rival->uid != userField("uid").toInt())
                rivals[shown->index()] = {rival->nick, rival->diamondNum};
        }
        return rivals;
    }

    /// After the login's own check, which would have told of the place in a notice.
    void placeYesterday(int place) {
        advance(5s);
        rankYesterday(server.world(), server.player(), place);
    }

    // The second covers both the slide of the highlight and the answer, as the day is asked for
    // after the slide has ended.
    void chooseYesterday() {
        tap(textOf("ACTIVITY.ACT_DIAMOND_WINNER_YESTERDAY_RANK"));
        advance(1s);
    }

    void openActivity() {
        context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_POPUP);
        waitFor(ofType<ActDiamondWinner>());
        advance(1s);
    }
};

} // namespace

TEST_F(DiamondJourney, HandsAtAListedBlindReachATierAndItsTipLeadsToTheExchange) {
    // Set before sitting down, so that the login already meets this skin.
    rules().skin = devserver::DiamondRules::DIAMONDS;
    sitAt(HEADS_UP);
    // Runs for hands 1 to 4, with tallies of 4, 8, 12 and 16; the fifth hand is played after the
    // loop because it alone reaches the threshold.
    for (int hand = 1; hand < FIRST_THRESHOLD / PER_HAND; ++hand) {
        playHand();
        EXPECT_EQ(tally(), hand * PER_HAND);
    }
    EXPECT_EQ(server.journal().count(CHECK), 0) << "no threshold yet";

    playHand();
    EXPECT_EQ(tally(), FIRST_THRESHOLD);
    EXPECT_EQ(server.journal().count(CHECK), 1);
    const Query tip = textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_TOP_TITLE_PROMPT", "20");
    waitFor(tip);
    shot("diamond/threshold-tip");

    // Narrowed to the tip, so that an exchange label elsewhere on the stage cannot be hit instead.
    tap(textOf("ACTIVITY.ACT_REWARD_CODE_EXCHANGE").within(ofType<TopTipView>()));
    waitFor(ofType<ActDiamondWinner>());
    advance(1s);
    EXPECT_EQ(server.journal().count(SHOW), 1);
    EXPECT_TRUE(sees(text("20").within(ofType<ActDiamondWinner>()))) << "the count and the first threshold";
    EXPECT_TRUE(sees(text("2,000,000 chip"))) << "the third tier's prize, as it pays";
    shot("diamond/activity");
    expectRoomAround("ACTIVITY.ACT_DIAMOND_WINNER_BUTTON_RANK_LABEL", ofType<ActDiamondWinner>());

    tap(named("exchange-1").within(ofType<ActDiamondWinner>()));
    waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_DIAMOND_EXCHANGE_SUCCEED"));
    // The number in the button's name is the tier's id that the request carries.
    EXPECT_EQ(server.journal().last(EXCHANGE).integer("id"), 1);
    EXPECT_EQ(tally(), 0) << "the threshold is taken off";
    EXPECT_EQ(server.journal().count(SHOW), 2) << "the view reloads";
    waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_FEED_TITLE", "50,000 chip"));
    advance(1s);
    shot("diamond/exchanged");
}

TEST_F(DiamondJourney, AnUnlistedBlindAddsNothingButATallyOnAThresholdStillAsks) {
    rules().skin = devserver::DiamondRules::DIAMONDS;
    sitAt({.rules = {.smallBlind = UNLISTED_BLIND}, .opponents = HEADS_UP.opponents});
    // Written after sitting down, because the key needs the uid of the logged-in player. The
    // server knows nothing of these 20 diamonds.
    cookieService().writeInteger(CookieKeys::ACTDIAMOND_NUMBER_RECORD_DATE + userField("uid").toString(),
                                 FIRST_THRESHOLD);
    playHand();
    // The hand added nothing, yet a check went out: what counts is that the tally stands on a
    // threshold after a hand, not that it has just moved there.
    EXPECT_EQ(tally(), FIRST_THRESHOLD);
    EXPECT_EQ(server.journal().count(CHECK), 1);
    advance(2s);
    EXPECT_FALSE(sees(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_TOP_TITLE_PROMPT", "20")))
        << "the server has no tier open for a player without diamonds";
}

TEST_F(DiamondJourney, TooFewDiamondsOnlyTipAndTheGoldenKeysTakeTheirOwnSkin) {
    rules().skin = devserver::DiamondRules::GOLDEN_KEYS;
    enterLobby();
    // The event opens the diamond page whatever the server's skin is, so both pages can be visited
    // in one login.
    openActivity();
    tap(named("exchange-2").within(ofType<ActDiamondWinner>()));
    waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_DIAMOND_NUMBER_INSUFFICIENT"));
    EXPECT_EQ(tally(), 0);
    // Without diamonds the player is outside the ranked places, which the page shows as ">200".
    EXPECT_TRUE(sees(text(">200").within(ofType<ActDiamondWinner>())));
    tap(named("close").within(ofType<ActDiamondWinner>()));
    advance(1s);

    context().dispatchEventWith(UIEventNames::GOLDEN_KEY_WINNER_REWARD_POPUP);
    waitFor(ofType<ActgoldenKeyPopUP>());
    advance(1s);
    shot("diamond/golden-keys");
    expectRoomAround("ACTIVITY.ACT_GK_BUTTON_RANK_LABEL", ofType<ActgoldenKeyPopUP>());
    tap(named("exchange-3").within(ofType<ActgoldenKeyPopUP>()));
    waitFor(textOf("ACTIVITY.ACT_GK_WINNER_GK_NUMBER_INSUFFICIENT"));
}

TEST_F(DiamondJourney, AFailingShowIsAskedThreeTimesMoreAndLeavesTheButtonsDisabled) {
    enterLobby();
    // Lacks once(), so the retries fail as well: the first request and three more make the four
    // counted below.
    server.on(SHOW).rubbish();
    openActivity();
    advance(5s);
    EXPECT_EQ(server.journal().count(SHOW), 4);
    EXPECT_TRUE(sees(text(">200").within(ofType<ActDiamondWinner>())));
    for (const char* button : {"exchange-1", "exchange-2", "exchange-3"})
        EXPECT_FALSE(
            dynamic_cast<const Button&>(*find(named(button).within(ofType<ActDiamondWinner>()))).isEnabled());
}

TEST_F(DiamondJourney, TheRankingShowsTodayAndLetsYesterdaysSecondPlaceClaimOnce) {
    rules().skin = devserver::DiamondRules::DIAMONDS;
    enterLobby();
    // Gives the player 450 diamonds, between the house players' 500 and 400.
    placeYesterday(2);
    openActivity();
    tap(named("band-button").within(ofType<ActDiamondWinner>()));
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(1s);
    EXPECT_FALSE(sees(ofType<ActDiamondWinner>())) << "the activity page has closed";
    // Type 0 asks for today and type 1 for yesterday.
    EXPECT_EQ(server.journal().last(RANKING).integer("type"), 0);
    EXPECT_TRUE(sees(text(">200").within(ofType<ActDiamondWinnerRankPopup>()))) << "place 201";
    EXPECT_TRUE(claimableRows().empty()) << "today's rows carry no claim";
    shot("diamond/ranking-today");

    chooseYesterday();
    EXPECT_EQ(server.journal().last(RANKING).integer("type"), 1);
    // Keeps hold of the row itself, so that the failing claims below all go to the same button.
    const auto rows = claimableRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->index(), 1) << "only the second row";
    const QRectF claim =
        find(named("claim").within(exactly(Ref<DisplayObject>(rows.front()))))->stageBounds();
    EXPECT_EQ(countAt(1).left(), countAt(0).left()) << "the own count stands in everyone's column";
    EXPECT_NEAR(countAt(1).center().y(), claim.center().y(), 1) << "beside the button, not under the name";
    EXPECT_LT(countAt(1).right(), claim.left());
    EXPECT_TRUE(sees(text("2").within(ofType<ActDiamondWinnerRankPopup>())));
    shot("diamond/ranking-yesterday");

    // A claim whose answer never comes, is empty or cannot be read says nothing and leaves the button to tap
    // again.
    int tips = 0;
    // Counts every tip, whatever it says, because the three failures below have to stay silent.
    context().addEventListener(UIEventNames::SHOW_TOP_TIP, {this, [&tips] { ++tips; }});
    for (const auto& [what, answer] :
         std::vector<std::pair<const char*, std::function<void(devserver::Override&)>>>{
             {"an HTTP failure", [](devserver::Override& next) { next.refuse(); }},
             {"an empty answer", [](devserver::Override& next) { next.reply(Value("")); }},
             {"an answer that is not JSON", [](devserver::Override& next) { next.rubbish(); }}}) {
        SCOPED_TRACE(what);
        // Arms the failure for one request, so it has to come before the tap. Each round uses up
        // its own, and the next starts clean.
        answer(server.on(CLAIM).once());
        tap(named("claim").within(exactly(Ref<DisplayObject>(rows.front()))));
        advance(1s);
        EXPECT_TRUE(sees(named("claim").within(exactly(Ref<DisplayObject>(rows.front())))));
        EXPECT_EQ(tips, 0);
        // The shared state must not take the failed claim for a paid one.
        EXPECT_EQ(DiamondVO::shared().rankStatus, 0);
    }
    // One request for each tap: a failed claim is not retried by itself.
    EXPECT_EQ(server.journal().count(CLAIM), 3);

    // Unlike the three answers before, this one can be read and says no, so the player is told.
    server.on(CLAIM).reply(devserver::result(0)).once();
    tap(named("claim").within(exactly(Ref<DisplayObject>(rows.front()))));
    waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_FAIL"));
    EXPECT_TRUE(claimableRows().front()->isClaimable()) << "the claim is still owed";

    // Going to today and back has the rows drawn again, which is what brings the button back after
    // the refusal.
    tap(textOf("ACTIVITY.ACT_DIAMOND_WINNER_TODAY_RANK"));
    advance(1s);
    chooseYesterday();
    ASSERT_EQ(claimableRows().size(), 1u) << "the button is back at the next drawing";
    tap(named("claim").within(exactly(Ref<DisplayObject>(claimableRows().front()))));
    waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_SUCCEED"));
    // The claim names the place, 2, and not the row's index, 1.
    EXPECT_EQ(server.journal().last(CLAIM).integer("id"), 2);
    waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_FEED_TITLE", "2,000,000 chip"));
    advance(1s);
    EXPECT_TRUE(claimableRows().empty());
    shot("diamond/ranking-claimed");
}

TEST_F(DiamondJourney, YesterdaysRankingIsItsOwnListAndStaysTheSame) {
    enterLobby();
    // With 0 the player earns nothing, so the lists hold house players alone.
    placeYesterday(0);
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(1s);
    const auto today = shownRivals();
    // An empty map would make the calls to begin() below invalid, so the test stops here if
    // nothing is shown; the same goes for yesterday's list.
    ASSERT_FALSE(today.empty());

    chooseYesterday();
    const auto yesterday = shownRivals();
    ASSERT_FALSE(yesterday.empty());
    EXPECT_NE(yesterday.begin()->second, today.begin()->second) << "another day's leader and count";
    EXPECT_NE(yesterday, today);
    // Starts at the second row and compares each with the one before it; equal counts are allowed.
    for (auto row = std::next(yesterday.begin()); row != yesterday.end(); ++row)
        EXPECT_GE(std::prev(row)->second.second, row->second.second) << "row " << row->first;
    shot("diamond/ranking-yesterday-own-list");

    tap(named("close").within(ofType<ActDiamondWinnerRankPopup>()));
    advance(1s);
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // Another value here makes the next login a different account. It has to be written between
    // the logout and the login that reads it.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    logIn();
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(1s);
    chooseYesterday();
    EXPECT_EQ(shownRivals(), yesterday) << "the same list for the whole run";
}

TEST_F(DiamondJourney, ALateReplyForTheDayLeftBehindLeavesTheOtherDaysRows) {
    enterLobby();
    // First place, with 550 diamonds, gives yesterday's list a claimable row. Today's list has
    // none, so that row tells which of the two days is shown.
    placeYesterday(1);
    // Holds back today's answer, the first one asked for. Yesterday is chosen after half a second
    // and answered at once, and the four further seconds let the late answer arrive.
    server.on(RANKING).delay(3s).once();
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(0.5s);
    chooseYesterday();
    ASSERT_EQ(claimableRows().size(), 1u);
    advance(4s);
    EXPECT_EQ(claimableRows().size(), 1u) << "today's late rows did not replace yesterday's";

    tap(named("close").within(ofType<ActDiamondWinnerRankPopup>()));
    advance(1s);
    // Counted after closing, so that a request made by the reopening would stand out.
    const int asked = server.journal().count(RANKING);
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    advance(1s);
    EXPECT_EQ(server.journal().count(RANKING), asked) << "the kept ranking shows what it had";
    EXPECT_EQ(claimableRows().size(), 1u);
}

// An answer that the servers meant as a failure empties the list and says so; one that cannot be read empties
// it in silence; a request that failed on the way leaves the rows that were shown.
TEST_F(DiamondJourney, EachKindOfFailedRankingEmptiesOrKeepsTheRowsAsItShould) {
    // Each case pairs an answer with its outcome: whether the rows shown before stay, and whether
    // the player is told.
    struct Case {
        const char* what;
        std::function<void(devserver::Override&)> answer;
        bool keepsRows;
        bool tips;
    };
    const Case cases[] = {
        {"an unknown ret",
         [](devserver::Override& next) {
             next.reply(Value::object({{"ret", 7}}));
         },
         false, true},
        {"an empty answer", [](devserver::Override& next) { next.reply(Value("")); }, false, true},
        {"an answer that is not JSON", [](devserver::Override& next) { next.rubbish(); }, false, false},
        {"an HTTP failure", [](devserver::Override& next) { next.refuse(); }, true, false},
    };
    int badNetworkTips = 0;
    context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                               {this, [&](const TopTipRequest& tip) {
                                    // Other tips may pass through the same event, so only this
                                    // message counts.
                                    if (tip.message == Localization::getText("COMMON.BAD_NETWORK"))
                                        ++badNetworkTips;
                                }});
    enterLobby();
    placeYesterday(0);
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(1s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts from a today list that has loaded properly, which gives the case rows
        // to keep or to lose.
        tap(textOf("ACTIVITY.ACT_DIAMOND_WINNER_TODAY_RANK"));
        advance(1s);
        const auto today = shownRivals();
        ASSERT_FALSE(today.empty());
        // The counter runs on through all cases, so each is judged by its own increase.
        const int tipsBefore = badNetworkTips;
        // Armed after today's rows have arrived; any earlier and today's request would use up the
        // failure meant for yesterday's.
        c.answer(server.on(RANKING).once());
        chooseYesterday();
        // When the rows are kept, yesterday's tab goes on showing today's list.
        EXPECT_EQ(shownRivals(), c.keepsRows ? today : decltype(today){});
        EXPECT_EQ(badNetworkTips - tipsBefore, c.tips ? 1 : 0);
    }
}

// In either skin the day tabs stand one tab width apart from the strip's left end, named by their index, and
// a second choice while the highlight slides cuts the first slide short: only the last day is asked for.
TEST_F(DiamondJourney, TheDayTabsStandOnTheirGridAndOnlyTheLastChoiceLoads) {
    enterLobby();
    const auto openDiamonds = [this] {
        context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    };
    // The skin changes when this is called and not when it is defined, so the diamond round before
    // it still runs in its own skin. The ranking is then reached through the button on the golden
    // key page.
    const auto openGoldenKeys = [this] {
        rules().skin = devserver::DiamondRules::GOLDEN_KEYS;
        context().dispatchEventWith(UIEventNames::GOLDEN_KEY_WINNER_REWARD_POPUP);
        waitFor(ofType<ActgoldenKeyPopUP>());
        advance(1s);
        tap(named("band-button").within(ofType<ActgoldenKeyPopUP>()));
    };
    for (const auto& [open, popUp] :
         {std::pair{std::function<void()>(openDiamonds), ofType<ActDiamondWinnerRankPopup>()},
          std::pair{std::function<void()>(openGoldenKeys), ofType<ActgoldenKeyRankPopup>()}}) {
        open();
        waitFor(popUp);
        advance(1s);
        const auto bar = find(ofType<SteerableTabBar>().within(popUp));
        // The strip holds two tabs, so each takes half of it: on a strip 300 wide, tab 1 starts
        // 150 from the left end.
        const double tabWidth = bar->width() / 2;
        for (const int index : {0, 1}) {
            const QRectF tab = find(named(QString::number(index)).within(exactly(bar)))->stageBounds();
            EXPECT_NEAR(tab.left() - bar->stageBounds().left(), index * tabWidth, 1) << index;
            EXPECT_NEAR(tab.top() - bar->stageBounds().top(), layoutScale(2), 1) << index;
        }
        EXPECT_NEAR(find(named("band-button").within(popUp))->width(), layoutScale(160), 1);

        // Taken after the popup has loaded its first day, so the difference counts the two taps
        // alone.
        const int asked = server.journal().count(RANKING);
        tap(textOf("ACTIVITY.ACT_DIAMOND_WINNER_YESTERDAY_RANK").within(popUp));
        // Short enough that the highlight is still sliding when the second tab is tapped.
        advance(100ms);
        tap(textOf("ACTIVITY.ACT_DIAMOND_WINNER_TODAY_RANK").within(popUp));
        advance(1s);
        EXPECT_EQ(server.journal().count(RANKING), asked + 1) << "the slide towards yesterday was cut short";
        // The one request is for today, the day chosen last.
        EXPECT_EQ(server.journal().last(RANKING).integer("type"), 0);
        tap(named("close").within(popUp));
        advance(1s);
    }
}

// The ranking's button leads back to the page it came from; the golden key page has to return
// here, not the diamond one.
TEST_F(DiamondJourney, TheGoldenKeyRankingLeadsBackToItsOwnPage) {
    rules().skin = devserver::DiamondRules::GOLDEN_KEYS;
    enterLobby();
    context().dispatchEventWith(UIEventNames::GOLDEN_KEY_WINNER_REWARD_POPUP);
    waitFor(ofType<ActgoldenKeyPopUP>());
    advance(1s);
    tap(named("band-button").within(ofType<ActgoldenKeyPopUP>()));
    waitFor(ofType<ActgoldenKeyRankPopup>());
    advance(1s);
    shot("diamond/golden-ranking");
    tap(named("band-button").within(ofType<ActgoldenKeyRankPopup>()));
    waitFor(ofType<ActgoldenKeyPopUP>());
    EXPECT_FALSE(sees(ofType<ActgoldenKeyRankPopup>()));
}

TEST_F(DiamondJourney, ASecondPlaceNoticeLeadsToTheRankingOfItsSkin) {
    rules().skin = devserver::DiamondRules::DIAMONDS;
    // Entered in the books before the login, as the login's own check is what finds it and brings
    // up the notice.
    server.player().state.get<devserver::DiamondBook>().yesterdayPlace = 2;
    enterLobby();
    // Shows that the notice has to get its pictures loaded first; with the folder already there,
    // the wait below would prove less.
    ASSERT_FALSE(assets().findTexture("act-common-diamond-reward-background-icon"))
        << "the folder is not loaded";
    waitFor(ofType<ActDiamondRewardPopup>());
    EXPECT_EQ(server.journal().count("diamond/checkRank"), 1) << "the login's check found the place";
    advance(1s);
    EXPECT_TRUE(sees(picture("act-common-diamond-top2-icon")));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_POPUP_BUTTON_TOP2")));
    shot("diamond/notice");
    // Leaving by the back key must not count as pressing the notice's button, which would open the
    // ranking.
    pressBack();
    advance(1s);
    EXPECT_FALSE(sees(ofType<ActDiamondRewardPopup>()));
    EXPECT_FALSE(sees(ofType<ActDiamondWinnerRankPopup>())) << "the back key opens nothing";

    // The number is the place that the notice is for. Dispatching the event brings the notice back
    // without another login.
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP, 2);
    waitFor(ofType<ActDiamondRewardPopup>());
    advance(1s);
    tap(named("notice-button"));
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    EXPECT_FALSE(sees(ofType<ActDiamondRewardPopup>()));
}

TEST_F(DiamondJourney, BeingTakenFromTheTableClosesTheActivityButNotYesterdaysNotice) {
    rules().skin = devserver::DiamondRules::DIAMONDS;
    enterLobby();
    openActivity();
    // Opened while the activity page is still up, so that the forced leave meets both at once.
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP, 1);
    waitFor(ofType<ActDiamondRewardPopup>());
    advance(1s);

    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, false);
    advance(1s);
    EXPECT_FALSE(sees(ofType<ActDiamondWinner>()));
    EXPECT_TRUE(sees(ofType<ActDiamondRewardPopup>()));
    // The notice has to work as well as stay: its button still opens the ranking.
    tap(named("notice-button"));
    waitFor(ofType<ActDiamondWinnerRankPopup>());
}

TEST_F(DiamondJourney, TheGoldenKeyNoticeOpensAGoldenRankingAndItsCloseButtonNothing) {
    // Staged before the login whose answer carries it. The same event that shows the diamond
    // notice elsewhere brings up the golden one here.
    server.nextLogin("diamond", 2);
    enterLobby();
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP, 2);
    waitFor(ofType<ActgoldenRewardPopup>());
    advance(1s);
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_POPUP_BUTTON_TOP2")));
    shot("diamond/golden-notice");
    // Closing comes first and the button second, each on a notice of its own, because either one
    // takes the notice away.
    tap(named("close").within(ofType<ActgoldenRewardPopup>()));
    advance(1s);
    EXPECT_FALSE(sees(ofType<ActgoldenRewardPopup>()));
    EXPECT_FALSE(sees(ofType<ActgoldenKeyRankPopup>()));

    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP, 2);
    waitFor(ofType<ActgoldenRewardPopup>());
    advance(1s);
    tap(named("notice-button"));
    waitFor(ofType<ActgoldenKeyRankPopup>());
}

TEST_F(DiamondJourney, TheNextAccountSeesOnlyItsOwnDiamondsAndStanding) {
    rules().skin = devserver::DiamondRules::DIAMONDS;
    // Five hands at 4 diamonds each make the 20 that the page shows. The 450 that placeYesterday
    // adds are also booked as spent, so they leave this count alone.
    server.player().state.get<devserver::PlayedHands>().bySmallBlind[50'000] = 5;
    enterLobby();
    placeYesterday(2);
    openActivity();
    EXPECT_TRUE(sees(text("20").within(ofType<ActDiamondWinner>())));
    // Holding the first page keeps it alive, so its address cannot be reused and the comparison
    // with the second page means what it says.
    const auto first = std::dynamic_pointer_cast<ActDiamondWinner>(find(ofType<ActDiamondWinner>()));
    tap(named("band-button").within(ofType<ActDiamondWinner>()));
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(1s);
    chooseYesterday();
    ASSERT_EQ(claimableRows().size(), 1u);

    // Remembered to make sure that the new login really is another account; the rest of the test
    // would prove nothing otherwise.
    const QString firstUid = userField("uid").toString();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    logIn();
    ASSERT_NE(userField("uid").toString(), firstUid);
    EXPECT_EQ(tally(), 0) << "each account keeps its own tally";

    // With no answer from the server, the page can show only what the client already has, so
    // anything left over from the last player would come to light.
    server.on(SHOW).silence().once();
    openActivity();
    const auto second = std::dynamic_pointer_cast<ActDiamondWinner>(find(ofType<ActDiamondWinner>()));
    EXPECT_NE(second, first) << "a fresh page for the next player";
    EXPECT_FALSE(sees(text("20").within(ofType<ActDiamondWinner>())));
    for (const char* button : {"exchange-1", "exchange-2", "exchange-3"}) {
        EXPECT_FALSE(
            dynamic_cast<const Button&>(*find(named(button).within(ofType<ActDiamondWinner>()))).isEnabled());
    }
    tap(named("close").within(ofType<ActDiamondWinner>()));
    advance(1s);

    // In the same login a reopened ranking asks for nothing, so the one new request shows that the
    // rows went with the old login.
    const int asked = server.journal().count(RANKING);
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
    waitFor(ofType<ActDiamondWinnerRankPopup>());
    advance(1s);
    EXPECT_EQ(server.journal().count(RANKING), asked + 1) << "the kept ranking was forgotten with the login";
    chooseYesterday();
    EXPECT_TRUE(claimableRows().empty()) << "the last player's claim is not the next one's";
    shot("diamond/next-account-ranking");
}

// The tally follows the server's count through many hands at tables of mixed blinds, moving from table to
// table with exchanges between them, and asks exactly when it lands on a threshold.
TEST_F(DiamondJourney, OverManyHandsAndExchangesTheTallyFollowsTheServer) {
    constexpr int HANDS = 200;
    constexpr int EXCHANGE_EVERY = 17;
    constexpr std::array<qint64, 4> BLINDS{10'000, 20'000, 50'000, UNLISTED_BLIND};
    rules().skin = devserver::DiamondRules::DIAMONDS;
    // The offer of higher stakes would stand over the action bar at the cheaper tables.
    cookieService().writeInteger(CookieKeys::TO_HIGH_LEVEL_TABLE, 3);
    // A fixed seed makes every run draw the same blinds and stints, so a failure can be repeated.
    Random chance(260017);
    const auto serverDiamonds = [this] { return devserver::diamondsOf(server.world(), server.player()); };
    // The first call finds no room and sits down from outside. Later calls stage the next table
    // before playNow, so that the quick seat finds it, and wait until both the server and the
    // client have the player seated.
    const auto moveTo = [this](qint64 blind) {
        const devserver::Stage next{.rules = {.smallBlind = blind}, .opponents = HEADS_UP.opponents};
        if (!model().getData(ModelKeys::USER_LOGINED_ROOM))
            return void(sitAt(next));
        // From the table itself, as its own quick seat moves the player on.
        stageTable(next);
        CommonFunction::playNow();
        waitUntil([this] { return table().seatOf(server.player().uid) && SeatManager::selfInSeat(); },
                  "the next table");
    };
    // A reference into the live rules, so it follows them if they change.
    const auto& thresholds = rules().thresholds;
    int expectedChecks = 0;
    int stintLeft = 0;
    std::set<qint64> blindsPlayed;
    for (int hand = 1; hand <= HANDS; ++hand) {
        // The zero start makes the first hand pick a table. Comparing before the decrement means
        // that a draw of 3 keeps the table for four hands: the one that follows the move and three
        // more.
        if (stintLeft-- == 0) {
            moveTo(chance.pick(BLINDS));
            // Records the blind of the table reached, not the one drawn, so the final count speaks
            // for tables really played at.
            blindsPlayed.insert(table().rules.smallBlind);
            stintLeft = chance.between(1, 8);
        }
        playHand();
        ASSERT_EQ(tally(), serverDiamonds()) << "after hand " << hand;
        // Goes by where the tally stands, not by whether it moved: a hand at the unlisted blind
        // that leaves it on a threshold is expected to ask again.
        if (std::ranges::find(thresholds, tally()) != thresholds.end())
            ++expectedChecks;
        ASSERT_EQ(server.journal().count(CHECK), expectedChecks) << "after hand " << hand;
        // The first tier costs thresholds[0], so with less the success message would not come.
        // Multiples of 17 up to 200 give eleven chances, of which at least five must end in an
        // exchange.
        if (hand % EXCHANGE_EVERY == 0 && tally() >= thresholds[0]) {
            openActivity();
            tap(named("exchange-1").within(ofType<ActDiamondWinner>()));
            waitFor(textOf("ACTIVITY.ACT_DIAMOND_WINNER_DIAMOND_EXCHANGE_SUCCEED"));
            advance(1s);
            tap(named("close").within(ofType<ActDiamondWinner>()));
            advance(1s);
            // Compared again before the next hand, so that a mismatch caused by the exchange is
            // not blamed on that hand.
            ASSERT_EQ(tally(), serverDiamonds()) << "after the exchange at hand " << hand;
        }
    }
    // These totals guard the test itself: a run that missed a blind or rarely met a threshold
    // would pass the loop while checking little.
    EXPECT_EQ(blindsPlayed.size(), BLINDS.size()) << "the run sat at every blind, the unlisted one too";
    EXPECT_GE(expectedChecks, 5) << "the run landed on thresholds";
    EXPECT_GE(server.journal().count(EXCHANGE), 5);
}

} // namespace cardora
