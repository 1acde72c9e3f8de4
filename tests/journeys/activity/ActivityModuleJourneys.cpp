/*
 * Follows the activity features that a login sets up: the tiles of the drop-down, the wheel's
 * lamps, the pages that open by themselves and the activity that replaces the centre. Each case
 * prepares the server's login fields or spin count first and logs in afterwards, because the login
 * is what brings them to the client. Logging in as another player within one test separates what
 * belongs to a login from what lasts for the whole run. Web pages are observed through a recorded
 * browser, whose list holds the pages that are open at the moment.
 */
#include "domain/UIEventNames.h"
#include "features/lobby/dropdowns/GameListPopUpPage.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/support/RecordedBrowser.h"
#include "ui/web/WebView.h"

namespace cardora {

namespace {

constexpr auto SPINS = "dazhuanpan/GetCanPlayTimes";

class ActivityModuleJourney : public ActivityJourney {
public:
    /// The lamps of the wheel that are lit: all of them while it rests, one at a time while it turns.
    [[nodiscard]] int litLamps() const {
        // Counts by picture name, so the tests can tell a resting wheel (8 lit) from a turning one
        // (1 lit) without looking at its timing.
        return count(Query{"a lit lamp", [](const DisplayObject& each) {
                               return each.shownPicture().startsWith("act-icon-wheel-flash-") &&
                                      each.shownPicture().endsWith("-light");
                           }});
    }

    void answerSpins(int times) { server.on(SPINS).reply(QString(R"({"times":%1})").arg(times)).once(); }

    // Gives the first address that each open page loaded, cut at the question mark so that added
    // parameters don't matter. A closed page drops out of the list.
    [[nodiscard]] static QStringList pagesLoaded() {
        QStringList loads;
        for (const RecordedPage* page : browser().pages)
            loads << page->loads.value(0).section('?', 0, 0);
        return loads;
    }

    [[nodiscard]] QString pageAddress(int page) {
        return server.site().address(QString("act/pages/%1.html").arg(page));
    }

    [[nodiscard]] QString popList(int pages) {
        Value list = Value::array();
        // Pages are numbered from 1, so popList(3) names pages 1, 2 and 3 in the order they should
        // open.
        for (int page = 1; page <= pages; ++page)
            list.append(
                Value::object({{"url", pageAddress(page)}, {"viewScale", 0.5}, {"viewScale_h", 0.5}}));
        return list.toJson();
    }
};

} // namespace

TEST_F(ActivityModuleJourney, TheTilesOfTheFirstLoginStayForTheRun) {
    // The middle entry is a text among numbers. It must be passed over, which the missing wheel
    // title shows.
    server.nextLogin("freeChipList", Value::array({2, "1", 4}));
    logIn();
    const auto expectTiles = [this] {
        openDropDown("main_game_btn_icon");
        EXPECT_FALSE(sees(textOf("ACTIVITY.ACT_WHEEL_TITLE"))) << "a text names no tile";
        EXPECT_LT(centerOf(text("Vé cào")).x(), centerOf(text("Mã thưởng")).x());
        shot("activity/tiles");
        // The last tile lies outside the view at first. Dragging 200 to the left moves the row far
        // enough to hide the first tile and bring up the last.
        drag(centerOf(text("Mã thưởng")), centerOf(text("Mã thưởng")) - at(200, 0));
        advance(1s);
        EXPECT_FALSE(sees(text("Vé cào")));
        tap(text("Điểm danh"));
        expectTip("MAIN.NO_OPEN");
    };
    expectTiles();

    // The next player's main page is a new one, whose drop-down opens at its start on the run's tiles.
    logInAsAnotherPlayer();
    // This login brought no list of its own, so the tiles seen next can only come from the first
    // one.
    EXPECT_FALSE(userField("freeChipList").exists());
    openDropDown("main_game_btn_icon");
    EXPECT_EQ(textsIn(ofType<GameListPopUpPage>()), QStringList({"Vé cào", "Mã thưởng"}));
    drag(centerOf(text("Mã thưởng")), centerOf(text("Mã thưởng")) - at(200, 0));
    advance(1s);
    EXPECT_EQ(textsIn(ofType<GameListPopUpPage>()), QStringList({"Mã thưởng", "Điểm danh"}));
}

TEST_F(ActivityModuleJourney, TheWheelTurnsWhileSpinsAreLeftAndAgainAtMidnight) {
    answerSpins(0);
    logIn();
    openDropDown("main_game_btn_icon");
    EXPECT_EQ(litLamps(), 8) << "no spins left";

    // A negative count turns the wheel too; it is the zero that stops it.
    answerSpins(-1);
    logInAsAnotherPlayer();
    openDropDown("main_game_btn_icon");
    EXPECT_EQ(litLamps(), 1);
    shot("activity/wheel-turning");

    answerSpins(0);
    logInAsAnotherPlayer();
    openDropDown("main_game_btn_icon");
    EXPECT_EQ(litLamps(), 8);
    // The last count was 0 and the wheel stood still, so the change to one lit lamp is due to the
    // event.
    context().dispatchEventWith(FrameworkEventTypes::DAY_PASSED);
    advance(0.1s);
    EXPECT_EQ(litLamps(), 1) << "a new day's spins";

    // The request is never answered. The tip shows that the client has given up waiting, and only
    // then is the wheel looked at.
    server.on(SPINS).silence().once();
    logInAsAnotherPlayer();
    expectTip("COMMON.BAD_NETWORK");
    openDropDown("main_game_btn_icon");
    EXPECT_EQ(litLamps(), 1) << "a failed count lets it turn";
}

TEST_F(ActivityModuleJourney, AutoPagesOpenOneByOneAndALogoutStopsTheNext) {
    server.nextLogin("popList", popList(3));
    logIn();
    advance(2.5s);
    // Stops the test here if no page is open, since the lines below use the current page.
    ASSERT_EQ(pagesLoaded(), QStringList{pageAddress(1)});
    const QRect area = browser().page().area;
    // The width is 0.5 of the stage, and the height is 0.5 of that width, not of the stage's
    // height: a stage 1200 wide gives 600 by 300.
    EXPECT_NEAR(area.width(), stageWidth() / 2, 1);
    EXPECT_NEAR(area.height(), stageWidth() / 4, 1);
    browser().page().finishLoading();
    shot("activity/auto-page");

    // The page closes itself through its own call, which is the way of closing that moves the
    // queue on to the next page.
    browser().page().call("callAS", {24});
    advance(1s);
    EXPECT_EQ(pagesLoaded().size(), 0u) << "the next one waits a little";
    // Two checks at once open the next page once.
    context().dispatchEventWith(UIEventNames::CHECK_AUTO_HTML_PAGE);
    advance(2.5s);
    EXPECT_EQ(pagesLoaded(), QStringList{pageAddress(2)});
    // Closed from outside, without the page's call. Page 3 is still queued, yet it must not open.
    WebView::instance().close();
    advance(3s);
    EXPECT_TRUE(browser().pages.empty()) << "a page closed otherwise leaves the queue waiting";

    server.nextLogin("popList", popList(2));
    logInAsAnotherPlayer();
    // Leaves before the first page is due. The 3s that follow exceed the 2.5s in which page 1
    // opened above, so an opening that was still pending would show.
    logOut();
    advance(3s);
    EXPECT_TRUE(browser().pages.empty()) << "nothing opens over the login screen";
}

TEST_F(ActivityModuleJourney, ARecommendedActivityTakesTheCentresPlace) {
    const QString page = server.site().address("act/recommended.html");
    server.nextLogin("recommendAct", Value::object({{"url", page}, {"w", 600}, {"h", 300}}).toJson());
    logIn();
    // No tab, the first tab and a later one all have to lead to the same page. Each round closes
    // it, so the next one starts with no page open.
    for (const std::optional<int> tab :
         {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, tab);
        ASSERT_EQ(pagesLoaded(), QStringList{page});
        EXPECT_EQ(browser().page().area.size(), QSize(600, 300));
        WebView::instance().close();
    }
    context().dispatchEventWith(UIEventNames::SHOW_ACT_Centre, QString("?tab=2"));
    ASSERT_FALSE(browser().pages.empty());
    // Only the beginning is compared, because the loaded address may carry more parameters after
    // the suffix.
    EXPECT_TRUE(browser().page().loads.value(0).startsWith(page + "?tab=2"));
    WebView::instance().close();

    // With this field set the page goes to the device's browser, not to the web view, and both
    // events hand over the plain address.
    server.nextLogin("recommendAct", Value::object({{"url", page}, {"tage", 1}}).toJson());
    logInAsAnotherPlayer();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, std::nullopt);
    context().dispatchEventWith(UIEventNames::SHOW_ACT_Centre, QString("?tab=2"));
    EXPECT_EQ(device().openedUrls(), QStringList({page, page})) << "the browser takes no suffix";
    EXPECT_TRUE(browser().pages.empty());

    // Text that cannot be parsed counts as no recommendation, so the centre opens as usual and
    // reports its empty list.
    server.nextLogin("recommendAct", "{not a page");
    server.on("act/list").reply("[]");
    logInAsAnotherPlayer();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, std::nullopt);
    expectTip("ACTIVITY.ACT_NEWEST_EMPTY");
}

} // namespace cardora
