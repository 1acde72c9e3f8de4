/*
 * Plays through the tournament hall as a player does, with taps, swipes and the back key, and
 * checks both the screen and the requests in the server's journal. The fixture opens the hall from
 * the lobby and gives access to the server's runs, whose start times, entrants and fees decide
 * what a tile shows and where a tap on it leads. Such changes are made before the list is loaded,
 * because the tiles are built from the list as it was answered. A second fixture repeats the
 * checks of the rules button and the price buttons on several screen sizes.
 */
#include "devserver/features/TournamentBook.h"
#include "domain/ScreenNames.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/GameRoomScreen.h"
#include "features/tournaments/bar/CupContainer.h"
#include "features/tournaments/bar/MatchBottom.h"
#include "features/tournaments/detail/TournamentDetailsPopUp.h"
#include "features/tournaments/detail/TournamentUserItemRender.h"
#include "features/tournaments/mtt/TournamentRulePopUp.h"
#include "features/tournaments/mtt/list/MTTListContainer.h"
#include "features/tournaments/mtt/tile/MTTListRender.h"
#include "features/tournaments/mtt/tile/MTTStartTime.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/motion/MovieClip.h"
#include "tests/support/TableJourney.h"
#include "ui/effects/Juhua.h"
#include "ui/popups/Dialog.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using devserver::ScheduledRun;
using devserver::TournamentBook;
using std::chrono::minutes;

// The run that can be paid for in chips or in points, used where the player has to choose between
// the two.
constexpr int TWO_FEES = 105;
// In the order of the tabs: index 0 is the one the hall opens on and asks the server for type 1,
// so the type is the index plus one.
constexpr const char* TABS[] = {"MTTHALL.MTTHALL_NORMAL_LIST", "MTTHALL.MTTHALL_HOT_LIST",
                                "MTTHALL.MTTHALL_OVER_LIST"};

class MttHall : public TableJourney {
protected:
    // Long enough for a list to load and for fades and scrolling to come to rest before anything
    // is measured or tapped.
    static constexpr Duration SETTLE = 3s;

    // Leaves the hall open on its first tab and at rest. Anything that the first list should show,
    // such as a start time or an entrant, has to be set before this call.
    void openHall() {
        enterLobby();
        advance(1500ms);
        tap(picture("main_mtt_btn_icon"));
        waitForScreen(ScreenNames::MTTHall);
        advance(SETTLE);
    }

    TournamentBook& book() { return server.world().state.get<TournamentBook>(); }
    // Dereferences the book's answer at once, so the number must be that of a run in the book.
    ScheduledRun& run(int mid) { return *book().run(mid); }

    /// Moves a run's start to that long from now.
    void startIn(int mid, Duration wait) { run(mid).start = server.world().scheduler.now() + wait; }

    // Finds a tile by the run it shows now and not by the object, so the query still holds after
    // scrolling or a reload. A tile that has no data yet is passed over.
    [[nodiscard]] static Query tileOf(int mid) {
        return {"the tile of " + QString::number(mid), [mid](const DisplayObject& object) {
                    const auto* tile = dynamic_cast<const MTTListRender*>(&object);
                    return tile && tile->data() && tile->data()->mid == mid;
                }};
    }

    // Both ends lie at the same height, so the list does not scroll; moving left, as from 900 to
    // 500, brings the next tab.
    void swipe(double from, double to) { drag(at(from, 420), at(to, 420)); }
};

TEST_F(MttHall, ThreeTabsOfTilesFadeInBesideTheirDayAndNightMarkers) {
    enterLobby();
    advance(1500ms);
    tap(picture("main_mtt_btn_icon"));
    waitForScreen(ScreenNames::MTTHall);
    advance(SETTLE);
    EXPECT_EQ(server.journal().last("match/listNew").integer("type"), 1);
    EXPECT_GE(count(ofType<MTTListRender>()), 6);
    EXPECT_TRUE(sees(picture("mttList-moon-icon")));
    EXPECT_TRUE(sees(picture("mttList-logo-week")));
    // Kept for the whole test, so that the bar's place can be compared before and after the list
    // is scrolled.
    const auto bar = find<MatchBottom>();
    EXPECT_NEAR(bar->stageBounds().bottom(), stageHeight(), 1);
    // The bar hides the rows beneath it from its top edge: a ribbon of the row below does not show through.
    const QImage backdrop =
        std::dynamic_pointer_cast<Image>(find(picture("match_bottom-bg").within(exactly(bar))))
            ->texture()
            ->pixels();
    // The middle pixel of the picture's top row must be fully opaque, 255 being the highest alpha.
    EXPECT_EQ(qAlpha(backdrop.pixel(backdrop.width() / 2, 0)), 255);
    EXPECT_EQ(server.journal().last("match/matchPointRank").text("type"), "1");
    shot("tournaments/mtt-hall");

    // The morning's rows lie further down, and the bar follows the list out of view.
    flick(at(640, 600), at(640, 200));
    advance(SETTLE);
    EXPECT_TRUE(sees(picture("mttList-sun-icon")));
    // At rest the bar's top lies its scaled height above the stage's lower edge; any greater value
    // means that it has moved down.
    EXPECT_GT(bar->stageBounds().top(), stageHeight() - layoutScale(MatchBottom::BAR_HEIGHT));
    shot("tournaments/mtt-hall-morning");

    swipe(900, 500);
    advance(SETTLE);
    EXPECT_EQ(server.journal().last("match/listNew").integer("type"), 2);
    swipe(900, 500);
    advance(SETTLE);
    EXPECT_EQ(server.journal().last("match/listNew").integer("type"), 3);
    EXPECT_TRUE(sees(picture("headCrown_1")));
    shot("tournaments/mtt-hall-finished");

    // Every visit opens on the first tab.
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);
    tap(picture("main_mtt_btn_icon"));
    waitForScreen(ScreenNames::MTTHall);
    advance(SETTLE);
    EXPECT_EQ(server.journal().last("match/listNew").integer("type"), 1);

    // Each list that is ready lets the ranking twinkle once; the bar keeps only the last few twinkles.
    for (int tab : {1, 2, 0, 1, 2, 0}) {
        tap(textOf(TABS[tab]));
        advance(1s);
    }
    advance(SETTLE);
    // The signed size keeps the subtraction below from wrapping round.
    const auto clips = [this](const Query& within) {
        return std::ssize(findAll(ofType<MovieClip>().within(within)));
    };
    // Clips inside the cup are not twinkles of the ranking and are taken off. Six lists have come
    // since the hall opened, so without a limit more than three clips would be left.
    EXPECT_LE(clips(ofType<MatchBottom>()) - clips(ofType<CupContainer>()), 3);
}

// Half a second after the hall has come, every row, the first tile's countdown and the bar are there, and no
// glint stands over the bar before it plays.
TEST_F(MttHall, TheHallIsWholeHalfASecondAfterItCame) {
    // At least two seconds pass between here and the check, so the countdown stands just under
    // four minutes and its minutes read 03.
    startIn(101, minutes(4));
    enterLobby();
    advance(1500ms);
    tap(picture("main_mtt_btn_icon"));
    waitForScreen(ScreenNames::MTTHall);
    // Shorter than the usual settling time on purpose: this test is about how the hall looks so
    // soon after its arrival.
    advance(500ms);
    shot("tournaments/mtt-hall-half-a-second");
    const auto tiles = findAll(ofType<MTTListRender>());
    ASSERT_GE(std::ssize(tiles), 6);
    for (const auto& tile : tiles)
        EXPECT_EQ(tile->alpha(), 1) << "a row still fading";
    EXPECT_TRUE(sees(text("03").within(tileOf(101)))) << "the minutes of the countdown";
    EXPECT_NEAR(find<MatchBottom>()->stageBounds().bottom(), stageHeight(), 1);
    EXPECT_FALSE(sees(ofType<MovieClip>().within(ofType<MatchBottom>()))) << "a glint before its time";
    EXPECT_TRUE(sees(text("Giải Song Hành"))) << "a long name is whole";
}

TEST_F(MttHall, ASecondChoiceSignsUpInPointsAndTheTileTurnsBlue) {
    // Points alone are set, to an amount that the fee can be subtracted from afterwards.
    server.hold({.points = 1000});
    openHall();
    tap(tileOf(TWO_FEES));
    waitFor(ofType<TournamentApplyPopUp>());
    advance(500ms);
    // The choice has to be tapped, since the pop-up does not open with points selected for this
    // run.
    tap(textOf("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", run(TWO_FEES).points));
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
    const auto& signUp = server.journal().last("match/applyNewW");
    // 3 is the pay type for points; the run that offers points first sends the same number below.
    EXPECT_EQ(signUp.integer("payType"), 3);
    EXPECT_EQ(signUp.text("push"), "false");
    waitForNo(ofType<TournamentApplyPopUp>());
    advance(SETTLE);
    EXPECT_EQ(server.player().points(), 1000 - run(TWO_FEES).points);
    EXPECT_TRUE(sees(picture("mttList-bg-blue").within(tileOf(TWO_FEES))));
    EXPECT_TRUE(sees(textOf("MTTHALL.MTTHALL_SIGNED").within(tileOf(TWO_FEES))));
    shot("tournaments/mtt-hall-signed");

    // A tap on a signed tile before its entry opens gives a tip and must not offer the sign-up
    // again.
    tap(tileOf(TWO_FEES));
    waitFor(textOf("MTTHALL.MTTHALL_CANNOT_ENTER_NOW"));
    EXPECT_FALSE(sees(ofType<TournamentApplyPopUp>()));
}

// A run that takes no chips shows the fee that its sign-up offers first, and a run that takes chips shows
// those; the sign-up offers the tile's fee, and a sign-up with its first choice pays it.
TEST_F(MttHall, EachTileShowsAFeeThatItsSignUpOffersAndThatASignUpPays) {
    // Both balances are filled so that the sign-up at the end can show that points were taken and
    // that the gold stayed at 100.
    server.hold({.gold = 100, .points = 1000});
    openHall();
    // Chips are compared in their formatted form, as the tile writes them, while gold and points
    // are shown as plain numbers.
    const auto chips = [this](int mid) { return Amount(run(mid).chips).text(); };
    const auto gold = [this](int mid) { return QString::number(run(mid).mirrun); };
    const auto points = [this](int mid) { return QString::number(run(mid).points); };
    // A run with a single fee sets the fee's text inside a sentence. With several fees, each
    // choice shows its fee text alone, which is why some cases below do without this.
    const auto oneFee = [](const char* fee, const QString& amount) {
        return Localization::getText("HALL.TOURNAMENT_APPLY_1_FEE", Localization::getText(fee, amount));
    };
    // The tile's icon and amount beside the text that the sign-up must show for the same fee.
    struct Case {
        int mid;
        const char* icon;
        QString tileFee;
        QString signUpFee;
    };
    const Case cases[] = {
        {102, "mttList-chip-icon", chips(102), oneFee("HALL.TOURNAMENT_APPLY_2_FEE_CHIP", chips(102))},
        {103, "mttList-gold-icon", gold(103), oneFee("HALL.TOURNAMENT_APPLY_2_FEE_VX", gold(103))},
        {106, "mttList-gold-icon", gold(106),
         Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_VX", gold(106))},
        {107, "mttList-chip-icon", chips(107),
         Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_CHIP", chips(107))},
        {109, "mttList-point-icon", points(109),
         Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", points(109))},
        {111, "mttList-ticket-icon", "1",
         Localization::getText("HALL.TOURNAMENT_APPLY_1_FEE",
                               Localization::getText("STORE.STORE_USER_PRO_INVITE_CARD"))},
    };
    for (const Case& each : cases) {
        const std::string name = std::to_string(each.mid);
        // A tile in the lowest quarter is brought up before it is tapped; on a stage 720 high that
        // means a centre below 540. The cases run in rising order, so the list only ever has to
        // move one way.
        if (centerOf(tileOf(each.mid)).y() > stageHeight() * 3 / 4) {
            flick(at(640, 560), at(640, 160));
            advance(SETTLE);
        }
        EXPECT_TRUE(sees(picture(each.icon).within(tileOf(each.mid)))) << name;
        EXPECT_TRUE(sees(text(each.tileFee).within(tileOf(each.mid)))) << name;
        tap(tileOf(each.mid));
        waitFor(ofType<TournamentApplyPopUp>());
        advance(500ms);
        EXPECT_TRUE(sees(text(each.signUpFee))) << name;
        if (each.mid == 109)
            shot("tournaments/sign-up-points-first");
        // Closes the pop-up without signing up, so no balance changes while the fees are compared.
        pressBack();
        waitForNo(ofType<TournamentApplyPopUp>());
    }
    shot("tournaments/mtt-hall-fees");

    tap(tileOf(109));
    waitFor(ofType<TournamentApplyPopUp>());
    advance(500ms);
    // No choice is tapped first, so the fee paid is the one the pop-up opens with.
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("payType"), 3);
    EXPECT_EQ(server.player().points(), 1000 - run(109).points);
    EXPECT_EQ(server.player().gold(), 100);
}

TEST_F(MttHall, TheReloadTenMinutesOutOpensTheEntryAndATapSeatsThePlayer) {
    // The extra thirty seconds put the first list before the ten-minute mark. Opening the hall
    // takes at least 4.5 of them, so the advance of 30 further down leaves under 9:56 and the mark
    // has been crossed.
    startIn(101, minutes(10) + 30s);
    // Enters the player directly in the server's book, so the first list already shows the run as
    // signed.
    run(101).entrants.insert(server.player().uid);
    openHall();
    // Counted after the hall has opened, so that a higher number later can only come from a
    // reload.
    const int lists = server.journal().count("match/listNew");
    EXPECT_TRUE(sees(textOf("MTTHALL.MTTHALL_SIGNED").within(tileOf(101))));
    tap(tileOf(101));
    waitFor(textOf("MTTHALL.MTTHALL_CANNOT_ENTER_NOW"));
    advance(30s);
    EXPECT_GT(server.journal().count("match/listNew"), lists);
    // The entry's opening asks the player to the table; the tile leads there too.
    waitFor(textContaining(Localization::getText("COMMON.ENTER_MATCH_ROOM_TIP", "").left(20)));
    // Declining the invitation keeps the player in the hall, so that the tap on the tile is what
    // leads to the table.
    tap(textOf("COMMON.CANCEL").within(ofType<Dialog>()));
    advance(1s);
    tap(tileOf(101));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
    EXPECT_EQ(screen().loginSuccData()->roomType, LoginSuccData::ROOM_TYPE_TOURNAMENT);
    shot("tournaments/mtt-table");
}

TEST_F(MttHall, ThirdWithGoodsGivesTheContactAndLandsBackInTheHall) {
    constexpr int USER_OUT_T = 0x7005;
    // Six minutes lies inside the ten-minute entry time, so the tile leads straight to the table.
    startIn(101, minutes(6));
    run(101).entrants.insert(server.player().uid);
    // Goods in the prize are what make the result ask for contact details, so the prize is set
    // before the player comes to the table.
    book().prize = devserver::TournamentPrize{.desc = "1M Chip", .goods = QString::fromUtf8("Điện thoại")};
    openHall();
    tap(tileOf(101));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
    // The end of the player's run is pushed by hand instead of being played out. The values carry
    // no names on the wire, so their order and widths must be kept; the first is the place, here
    // third.
    server.push(devserver::Link::Room,
                devserver::Packet(USER_OUT_T).i32(3).i64(0).i32(0).i32(0).string("").i32(0));
    waitFor(textOf("ROOM.USER_CONFIRM_INFO"));
    advance(3s);
    shot("tournaments/mtt-third-goods");
    tap(textOf("ROOM.USER_CONFIRM_INFO"));
    waitFor(ofType<TournamentResult>());

    // Submitting with both fields empty must send nothing, so the count is checked before anything
    // is typed.
    tap(textOf("COMMON.SUBMIT"));
    advance(500ms);
    EXPECT_EQ(server.journal().count("match/email"), 0);
    // The fields are found by their hint texts, and each is tapped before typing so that the text
    // goes into it.
    tap(textOf("ROOM.TOURNAMENT_RESULT_PHONE_TIP"));
    type("0901234567");
    tap(textOf("ROOM.TOURNAMENT_RESULT_EMAIL_TIP"));
    type("an@cardora.example");
    tap(textOf("COMMON.SUBMIT"));
    waitForScreen(ScreenNames::MTTHall);
    EXPECT_EQ(server.journal().last("match/email").integer("mid"), 101);
    EXPECT_FALSE(sees(ofType<TournamentResult>()));
}

TEST_F(MttHall, ATileScrolledBackCountsOnFromTheListAndReloadsAtTheStart) {
    // The runs start half an hour apart, 101 in 6 minutes, 102 in 36 and 111 in 306. Only the
    // first can start during this test, so a reload at the end belongs to it.
    for (int mid = 101; mid <= 111; ++mid)
        startIn(mid, minutes(6) + minutes(mid - 101) * 30);
    openHall();
    EXPECT_TRUE(sees(text(run(101).name)));
    flick(at(640, 620), at(640, 100));
    advance(SETTLE);
    flick(at(640, 620), at(640, 100));
    advance(SETTLE);
    // The tile must really have left the view, or its return would say nothing about how the
    // countdown is taken up again.
    EXPECT_FALSE(sees(text(run(101).name)));
    // The two pauses above already took 6 seconds, so 54 more complete the minute.
    advance(minutes(1) - 2 * SETTLE);
    flick(at(640, 200), at(640, 700));
    advance(SETTLE);
    flick(at(640, 200), at(640, 700));
    advance(SETTLE);
    // Six minutes out when listed, a minute and the scrolling later.
    const Duration left = minutes(6) - minutes(1) - 2 * SETTLE;
    // 360 seconds less 60 and 6 leaves 294, which is 4 whole minutes, so the tile has to read 04.
    // A countdown that began again at its return would show more.
    const int seconds = int(left / 1s);
    const QString shown = QStringLiteral("%1").arg(seconds / 60, 2, 10, QChar('0'));
    EXPECT_TRUE(sees(text(shown).within(tileOf(101)))) << shown.toStdString();
    shot("tournaments/mtt-hall-countdown");
    const int lists = server.journal().count("match/listNew");
    // Runs two seconds past the start; exactly one more list may be asked for by then.
    advance(left + 2s);
    EXPECT_EQ(server.journal().count("match/listNew"), lists + 1);
}

TEST_F(MttHall, FinishedAndRunningTournamentsShowTheirPlayersAndAWatchLeadsToATable) {
    openHall();
    tap(textOf("MTTHALL.MTTHALL_OVER_LIST"));
    advance(SETTLE);
    tap(tileOf(201));
    waitFor(ofType<TournamentDetailsPopUp>());
    advance(SETTLE);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_RESULT_TITLE")));
    EXPECT_TRUE(sees(picture("ranking_1st")));
    EXPECT_TRUE(sees(text("04")));
    // A finished run has nothing left to watch, so its result comes without that button.
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_WATCH")));
    shot("tournaments/mtt-result");
    pressBack();
    waitForNo(ofType<TournamentDetailsPopUp>());

    // A failed detail ends the spinner and leaves no rows of the result before.
    startIn(101, -minutes(30));
    tap(textOf("MTTHALL.MTTHALL_NORMAL_LIST"));
    advance(SETTLE);
    // Serves one request only: the first tap on the tile fails, and the second, after the pop-up
    // is closed, gets the real detail.
    server.on("match/detail").refuse().once();
    tap(tileOf(101));
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(sees(ofType<Juhua>().within(ofType<TournamentDetailsPopUp>())));
    EXPECT_EQ(count(ofType<TournamentUserItemRender>()), 0);
    pressBack();
    waitForNo(ofType<TournamentDetailsPopUp>());

    tap(tileOf(101));
    waitFor(textOf("HALL.TOURNAMENT_DETAIL_TITLE"));
    advance(SETTLE);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_WATCH")));
    shot("tournaments/mtt-detail");

    // A player who is at no table: the tip, and the pop-up stays.
    server.on("match/track").reply(Value(0)).once();
    tap(textOf("HALL.TOURNAMENT_WATCH"));
    waitFor(textOf("HALL.TOURNAMENT_TRACK_ERROR"));
    EXPECT_TRUE(sees(ofType<TournamentDetailsPopUp>()));

    advance(SETTLE);
    tap(textOf("HALL.TOURNAMENT_WATCH"));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
    EXPECT_FALSE(sees(ofType<TournamentDetailsPopUp>()));
    // Which player is watched is the client's choice, so the uid is read back from its request.
    // The table number sent at the room login must then be the one where that player sits.
    const auto* watched = server.world().account(server.journal().last("match/track").integer("trackUid"));
    ASSERT_NE(watched, nullptr);
    EXPECT_EQ(server.journal().last(devserver::Link::Room, devserver::RoomRequest::LOGIN).i32(),
              watched->tableId);
}

TEST_F(MttHall, AnUnreadableListShowsTheNotFoundTextAndASilentOneTakesTouchesAgain) {
    openHall();
    server.on("match/listNew").rubbish().once();
    tap(textOf("MTTHALL.MTTHALL_HOT_LIST"));
    // The pause is also needed for the count of tiles, which must be zero once the old tab's rows
    // have gone.
    advance(SETTLE);
    EXPECT_TRUE(sees(textOf("HALL.CAN_NOT_FIND_MATCH")));
    EXPECT_EQ(count(ofType<MTTListRender>()), 0);
    shot("tournaments/mtt-not-found");

    server.on("match/listNew").silence().once();
    tap(textOf("MTTHALL.MTTHALL_OVER_LIST"));
    advance(SETTLE);
    // The text belonged to the tab before and must not stay while the new tab waits for its
    // answer.
    EXPECT_FALSE(sees(textOf("HALL.CAN_NOT_FIND_MATCH")));
    // An unanswered request fails only after its time limit, so this wait is given up to 25
    // seconds.
    waitFor(textOf("COMMON.BAD_NETWORK"), 25s);
    EXPECT_FALSE(sees(ofType<Juhua>()));
    tap(textOf("MTTHALL.MTTHALL_NORMAL_LIST"));
    advance(SETTLE);
    // The pop-up opening from a tile shows that the hall takes touches again after the failure.
    tap(tileOf(102));
    waitFor(ofType<TournamentApplyPopUp>());
}

TEST_F(MttHall, WithoutPointsGoNowSeatsThePlayerAtAPointsTable) {
    // Run 104 is paid for in points, so an empty balance leads to the refusal that offers a table
    // instead.
    server.hold({.points = 0});
    openHall();
    tap(tileOf(104));
    waitFor(ofType<TournamentApplyPopUp>());
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitFor(textOf("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_SCORE"));
    shot("tournaments/mtt-no-points");
    tap(textOf("COMMON.GO_NOW"));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
    EXPECT_FALSE(sees(ofType<TournamentApplyPopUp>()));
}

TEST_F(MttHall, TheRulesOpenOverTheHallAndTheBackKeyClosesThemFirst) {
    openHall();
    tap(picture("HelpBtn"));
    waitFor(ofType<TournamentRulePopUp>());
    shot("tournaments/mtt-rules");
    // The first press closes only the pop-up and the hall stays; it takes the second to leave for
    // the main page.
    pressBack();
    waitForNo(ofType<TournamentRulePopUp>());
    EXPECT_EQ(activeScreen(), ScreenNames::MTTHall);
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);
}

/// The hall on each screen size, where the rules button stands at the lower right over the list.
class MttHallAtEachScreen : public MttHall, public testing::WithParamInterface<QSize> {
protected:
    // Set in the constructor because googletest calls SetUp only afterwards, so the screen has its
    // size before the journey begins.
    MttHallAtEachScreen() { device().facts.screenSize = GetParam(); }

    /// Leaves the evening's runs up to the one given in the normal list, and shows that list again.
    void listUpTo(int lastMid) {
        // Finished runs are kept. The others are removed for good, so calls within one test must
        // go from the higher number to the lower.
        std::erase_if(book().runs,
                      [lastMid](const ScheduledRun& run) { return run.mid > lastMid && !run.isEnd; });
        // The visit to the other tab makes the hall ask for the list again; the tiles on show
        // still come from the old answer.
        tap(textOf("MTTHALL.MTTHALL_HOT_LIST"));
        advance(SETTLE);
        tap(textOf("MTTHALL.MTTHALL_NORMAL_LIST"));
        advance(SETTLE);
    }

    // Two long flicks reach the end of the full list, and on a list that fits the screen they end
    // where it comes to rest.
    void scrollToTheEnd() {
        for (int flicks = 0; flicks < 2; ++flicks) {
            flick(at(640, 560), at(640, 160));
            advance(SETTLE);
        }
    }

    /// The runs whose price button shows under the rules button, while it shows.
    [[nodiscard]] QStringList pricesUnderTheRules() const {
        QStringList covered;
        const auto rules = findAll(picture("HelpBtn"));
        // With the button out of sight nothing can lie under it, so the answer is empty and the
        // caller's check passes.
        if (rules.empty())
            return covered;
        for (const auto& object : findAll(ofType<MTTListRender>())) {
            const auto& tile = static_cast<const MTTListRender&>(*object);
            // Only the price picture counts, as the button may lie over other parts of a tile; a
            // tile without that picture is skipped.
            const auto price = findAll(picture("mttList-signBtn-bg").within(tileOf(tile.data()->mid)));
            if (!price.empty() && price.front()->stageBounds().intersects(rules.front()->stageBounds()))
                covered << QString::number(tile.data()->mid);
        }
        return covered;
    }

    // Goes into the names of the pictures, such as 1280x720, so that the sizes do not overwrite
    // one another's.
    [[nodiscard]] QString screenName() const {
        return QString("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    }
};

// From the list's top, through every place where a slow drag leaves it, to its end and back over the top.
TEST_P(MttHallAtEachScreen, TheRulesLieOverNoPriceButtonAtAnyPlaceOfTheList) {
    openHall();
    EXPECT_TRUE(sees(picture("HelpBtn")));
    EXPECT_EQ(pricesUnderTheRules(), QStringList()) << "at the top";
    shot("tournaments/mtt-hall-" + screenName() + "-top");
    // The negative step pulls the list down beyond its top. The positive ones add up to 600, in
    // small steps at first, so that the list comes to rest at many places and not only at its
    // ends.
    for (const double step : {-24.0, 24.0, 16.0, 40.0, 40.0, 40.0, 60.0, 60.0, 120.0, 200.0}) {
        drag(at(640, 400), at(640, 400 - step));
        advance(SETTLE);
        EXPECT_EQ(pricesUnderTheRules(), QStringList()) << "after a drag of " << step;
    }
    // Back towards the top, where the button has to be visible and take a tap.
    flick(at(640, 200), at(640, 600));
    advance(SETTLE);
    EXPECT_TRUE(sees(picture("HelpBtn")));
    tap(picture("HelpBtn"));
    waitFor(ofType<TournamentRulePopUp>());
}

// The last row of a long list and of a short one that fits the screen can be brought clear of the rules
// button and the bar, so that each tile's price button takes a tap to its very corner.
TEST_P(MttHallAtEachScreen, TheLastRowsPriceButtonsLieClearOfTheRules) {
    openHall();
    // The longer list comes first because the runs cut away are not put back.
    for (const int lastMid : {109, 106}) {
        listUpTo(lastMid);
        scrollToTheEnd();
        const QString name = QString::number(lastMid);
        // Measured after the scrolling, so that the tap below goes to where the button finally
        // rests.
        const QRectF price = find(picture("mttList-signBtn-bg").within(tileOf(lastMid)))->stageBounds();
        EXPECT_EQ(pricesUnderTheRules(), QStringList()) << name.toStdString();
        shot("tournaments/mtt-hall-" + screenName() + "-last-row-" + name);
        // Two units inside the corner on both axes, so a corner at 900, 650 is tapped at 898, 648.
        // Had the rules button covered it, the rules would open instead of the sign-up.
        tapAt(price.bottomRight() - QPointF(2, 2));
        waitFor(ofType<TournamentApplyPopUp>());
        EXPECT_FALSE(sees(ofType<TournamentRulePopUp>())) << name.toStdString();
        pressBack();
        waitForNo(ofType<TournamentApplyPopUp>());
    }
}

// Two sizes of the same 16:9 shape, a wider 20:9 and a narrower 4:3, so both the scale and the
// shape of the screen vary.
INSTANTIATE_TEST_SUITE_P(
    Screens, MttHallAtEachScreen,
    testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(2400, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        // Only letters, digits and underscores are allowed in a test's name, so the size is joined
        // with an x.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

} // namespace

} // namespace cardora
