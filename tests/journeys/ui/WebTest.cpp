/*
 * Drives the game's two web page holders, the view that covers most of the screen and the zooming
 * window, against a recorded browser that notes what it is asked to load and lets a test finish or
 * fail that load. A test opens a page, plays the page's part by calling callAS or navigating, and
 * then checks what is left open and which game events followed. Listeners added in the set-up
 * write those events as short strings into one shared list, so order, extras and omissions all
 * show in a single comparison.
 */
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/notices/WebPageRequest.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/RoomMove.h"
#include "domain/store/StoreRequest.h"
#include "framework/Layout.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/journeys/ui/UiJourney.h"
#include "tests/support/RecordedBrowser.h"
#include "ui/effects/Juhua.h"
#include "ui/web/WebAddresses.h"
#include "ui/web/WebView.h"
#include "ui/web/WebWindow.h"

namespace cardora {

namespace {

using namespace UIEventNames;

constexpr char ACTIVITY[] = "http://127.0.0.1:8470/act/wheel.html";
// The query gathers the awkward cases for the form: a field that is also a default, an empty pair
// between two ampersands, a value with its own equals sign, a name without a value, and markup
// that has to be escaped.
constexpr char PAYMENT[] = "http://127.0.0.1:8470/pay/card.php?item=5&&odd=a=b&flag&note=<b>\"";

class Web : public UiJourney {
public:
    QStringList events;

    // The listeners go on after the base set-up, which launches the game and shows the blank
    // screen.
    void SetUp() override {
        UiJourney::SetUp();
        context().addEventListener(SHOW_ACT_WHEEL, {this, [this] { events += "wheel"; }});
        context().addEventListener(SHOW_ACT_Centre,
                                   {this, [this](const QString& tail) { events += "centre " + tail; }});
        context().addEventListener(
            CommandEventNames::OPEN_STORE_POPUP,
            {this, [this](const StoreRequest& store) {
                 // Absent parts stay visible in the text: an empty type is written as a dash, and
                 // below a missing move or field as -1. A request with neither page nor type
                 // therefore reads "store", two spaces and a dash.
                 events +=
                     QString("store %1 %2").arg(store.page).arg(store.type.isEmpty() ? "-" : store.type);
             }});
        context().addEventListener(USER_DIRECT_LEAVE_ROOM, {this, [this] { events += "leave"; }});
        context().addEventListener(USER_STAND_UP_AND_LEAVE_ROOM,
                                   {this, [this](const std::optional<RoomMove>& move) {
                                        events += QString("stand up %1 %2")
                                                      .arg(move ? int(move->type) : -1)
                                                      .arg(move && move->field ? *move->field : -1);
                                    }});
        context().addEventListener(CommandEventNames::PREPARE_SET_NORMAL_HALL_TAB_INDEX,
                                   {this, [this](int tab) { events += QString("tab %1").arg(tab); }});
    }

    static void showPage(const QString& url = ACTIVITY) {
        context().dispatchEventWith(SHOW_WEB_PAGE, {.url = url});
    }

    static bool hasPage() { return !browser().pages.empty(); }
    // The first argument is the code that selects the action; the rest is what the page passes
    // along with it.
    static void call(const Value::Array& arguments) { browser().page().call("callAS", arguments); }
};

TEST_F(Web, APageShowsWhenLoadedAndClosesWithTheEventOfTheCodeItCalls) {
    showPage();
    ASSERT_TRUE(hasPage());
    RecordedPage& page = browser().page();
    EXPECT_TRUE(page.loads.value(0).startsWith(QString(ACTIVITY) + "?___rad=0."))
        << page.loads.value(0).toStdString();
    EXPECT_EQ(page.bridgeFunctions, QStringList{"callAS"});
    EXPECT_EQ(page.bridgedHosts, QStringList{"127.0.0.1"}) << "the servers' hosts alone may call";
    const QSizeF screen(stageWidth(), stageHeight());
    EXPECT_EQ(page.area, QRectF(QPointF(screen.width(), screen.height()) * 0.05, screen * 0.9).toRect())
        << "nine tenths of the screen, in the middle";
    EXPECT_FALSE(page.visible);
    // The spinner stays invisible for its first second, so 1.2 seconds is just enough to see it.
    advance(1.2s);
    EXPECT_TRUE(sees(ofType<Juhua>()));

    page.finishLoading();
    EXPECT_TRUE(page.visible);
    EXPECT_FALSE(sees(ofType<Juhua>()));
    EXPECT_EQ(stage().overlay().numChildren(), 1) << "the cover beside the page";
    shot("ui/web-view");

    const QString first = page.loads.value(0);
    // False means that the game took the address for itself instead of letting the page follow it.
    // Its own addresses are matched whatever their case and with a query behind them; an ordinary
    // address is let through and adds no load.
    EXPECT_FALSE(page.navigateTo("CARDORA://Reload-Last?again"));
    EXPECT_TRUE(page.navigateTo("http://127.0.0.1:8470/act/rules.html"));
    EXPECT_EQ(page.loads, QStringList({first, first})) << "the same random parameter";

    // An unknown code leaves the page open, whereas code 3 closes it and raises the wheel event.
    call({15});
    EXPECT_TRUE(hasPage()) << "a code that the game does not know";
    call({3});
    EXPECT_FALSE(hasPage());
    EXPECT_FALSE(WebView::instance().isOpen());
    EXPECT_EQ(stage().overlay().numChildren(), 0);
    EXPECT_EQ(events, QStringList{"wheel"});
}

TEST_F(Web, EachCodeOpensWhatItNamesWithWhatThePageGave) {
    // Code 2 reaches the VIP page only when the type is "vip" and a "stab" is given; lacking
    // either, the store opens with an empty request. A code may come as text, as "25" does. Text
    // that is no number, and 0, close the page without an event, unlike the unknown 15 above.
    const std::pair<Value::Array, const char*> CALLS[] = {
        {{2, Value::object({{"type", "vip"}, {"stab", 3}})}, "store STORE_POP_UP_VIP_PAGE 3"},
        {{2, Value::object({{"type", "vip"}})}, "store  -"},
        {{2, Value::object({{"type", "hat"}, {"stab", 1}})}, "store  -"},
        {{"25", "tet"}, "centre tet"},
        {{"no number"}, nullptr},
        {{0}, nullptr},
    };
    for (const auto& [arguments, event] : CALLS) {
        events.clear();
        showPage();
        call(arguments);
        EXPECT_FALSE(hasPage()) << Value::array(arguments).toJson().toStdString();
        EXPECT_EQ(events, event ? QStringList{event} : QStringList())
            << Value::array(arguments).toJson().toStdString();
    }
}

TEST_F(Web, AtTheTableAPageAsksBeforeLeavingAHandAndKeepsAPlayerAtATableOfItsField) {
    // The blank screen takes the table's id, so the game behaves as it does at the table, while
    // supplySelfInGame decides whether a hand is being played.
    showBlankScreen(ScreenNames::GAME_ROOM);
    supplySelfInGame([] { return true; });
    showPage();
    call({5, 1});
    tap(textOf("COMMON.CANCEL"));
    EXPECT_TRUE(events.isEmpty());

    supplySelfInGame([] { return false; });
    // Outside a hand nothing is asked: the player leaves first and the hall tab is chosen after
    // that.
    showPage();
    call({5, 1});
    EXPECT_EQ(events, QStringList({"leave", "tab 1"}));

    // The event's own field, and another one.
    events.clear();
    const auto table = make<LoginSuccData>();
    table->tableLevel = LoginSuccData::ROOM_LEVEL_INTERMEDIATE;
    model().setData(ModelKeys::ROOM_LOGIN_SUCC_DATA, table);
    for (const int field : {3, 4}) {
        showPage();
        call({4, field});
    }
    // The table's level matches field 3, so that call moves nobody; only field 4 asks for a move,
    // and it passes its own number on.
    EXPECT_EQ(events,
              QStringList{QString("stand up %1 4").arg(int(RoomMove::ROOM_TO_ROOM_PLAY_NOW_BIG_FIELD))});
    supplySelfInGame([] { return true; });
    showPage();
    call({4, 3});
    waitFor(textOf("ACTIVITY.ROOM_IN_ACT_ROOM_AND_JOIN_ACTIVITY_TIPS"));
}

TEST_F(Web, AnUnreachablePageCanBeClosedAndTheNextOneOpens) {
    showPage("http://127.0.0.1:1/gone.html");
    // A failed load does not close the page: the spinner stays up and the player has to close it.
    browser().page().failToLoad("http://127.0.0.1:1/gone.html");
    advance(1.2s);
    EXPECT_TRUE(sees(ofType<Juhua>()));
    shot("ui/web-view-unreachable");
    pressBack();
    EXPECT_FALSE(hasPage());
    // The page used up the back key, so the screen beneath never acted on it.
    EXPECT_EQ(screen->ownBackActions, 0);

    showPage();
    ASSERT_TRUE(hasPage());
    browser().page().finishLoading();
    EXPECT_TRUE(browser().page().visible);
    // The page starts a twentieth of the stage in from each edge, so this point falls on the cover
    // around it.
    tapAt(at(20, 20));
    EXPECT_FALSE(hasPage()) << "a tap beside the page";
    EXPECT_EQ(popUpManager().topPopUp(), nullptr);
}

TEST_F(Web, TheWindowZoomsInPostsItsFormAndClosesOnTheCloseAddress) {
    // Default parameters join the fields of the form: uid comes through unchanged, while item
    // gives way to the 5 in the address.
    httpService().addDefaultParams("uid", "7");
    httpService().addDefaultParams("item", "0");
    WebWindow::instance().openAndGo(PAYMENT);
    frames(2);
    EXPECT_NEAR(WebWindow::instance().scaleX(), 0.1, 0.02);
    ASSERT_TRUE(hasPage());
    EXPECT_TRUE(browser().page().loads.isEmpty()) << "nothing loads during the zoom";
    advance(0.3s);
    shot("ui/web-window-zooming");
    // Together the waits make 0.7 seconds, enough for the zoom to end and the held-back load to
    // start.
    advance(0.4s);

    RecordedPage& page = browser().page();
    ASSERT_EQ(page.loads.size(), 1);
    const QString form = page.loads[0];
    // The frame keeps 44 design pixels from the screen's edges, the page 8 from the frame's and 32 from its
    // top.
    const QRectF frame = QRectF(0, 0, stageWidth(), stageHeight()) - layoutScale(paddingOf(44));
    // Were the stage 1280 by 720 at scale 1, the frame would span 1192 by 632 from (44, 44), and
    // the page 1176 by 592 from (52, 76).
    const QRectF expected = frame - layoutScale(Padding{8, 32, 8, 8});
    const QRectF shown = page.area;
    // Each rectangle, grown by a pixel, has to contain the other. One direction alone would accept
    // a page that is far too large or too small.
    EXPECT_TRUE(shown.adjusted(-1, -1, 1, 1).contains(expected) &&
                expected.adjusted(-1, -1, 1, 1).contains(shown))
        << "within a pixel of " << testing::PrintToString(expected) << ": " << testing::PrintToString(shown);
    EXPECT_TRUE(page.visible);
    EXPECT_TRUE(form.contains(R"(<form action="http://127.0.0.1:8470/pay/card.php" method="POST">)"))
        << form.toStdString();
    // A part that does not split into one name and one value, such as "odd=a=b" or "flag", is sent
    // whole as both.
    for (const char* field : {R"(name="uid" value="7")", R"(name="item" value="5")",
                              R"(name="odd=a=b" value="odd=a=b")", R"(name="flag" value="flag")",
                              R"(name="note" value="&lt;b&gt;&quot;")", R"(name="___rad" value="0.)"})
        EXPECT_TRUE(form.contains(field)) << field;
    // The closing quote matters: the random parameter's value also begins with 0, but goes on with
    // a point.
    EXPECT_FALSE(form.contains(R"(value="0")")) << "the address's field replaces the default";
    shot("ui/web-window");

    EXPECT_FALSE(page.navigateTo(QString(WebAddresses::RELOAD_LAST_URL) + "/now"));
    EXPECT_EQ(page.loads, QStringList({form, form}));
    EXPECT_FALSE(page.navigateTo("Cardora://Close-Window?paid=1"));
    EXPECT_FALSE(hasPage());
    EXPECT_FALSE(WebWindow::instance().isOpen());
    EXPECT_EQ(stage().overlay().numChildren(), 0);
}

TEST_F(Web, AWindowClosedWhileZoomingLoadsNothingAndAnUnreachableCloseAddressStillCloses) {
    // Opened with these arguments, the window loads the address as it stands, with neither a form
    // nor a random parameter.
    WebWindow::instance().openAndGo("http://127.0.0.1:8470/fanpage.html", false, 600.0, 400.0, {}, {}, false);
    advance(0.3s);
    pressBack();
    EXPECT_FALSE(hasPage());
    // Read after closing: the scale stays where the zoom was stopped, and the next opening starts
    // from there.
    const double halfway = WebWindow::instance().scaleX();
    EXPECT_GT(halfway, 0.1);
    EXPECT_LT(halfway, 1);

    WebWindow::instance().openAndGo("http://127.0.0.1:8470/fanpage.html", false, 600.0, 400.0, {}, {}, false);
    frames(2);
    EXPECT_NEAR(WebWindow::instance().scaleX(), halfway, 0.05) << "the zoom goes on from where it stopped";
    advance(0.7s);
    EXPECT_EQ(browser().page().loads, QStringList{"http://127.0.0.1:8470/fanpage.html"});
    EXPECT_EQ(browser().page().area.size(), QSize(600, 400));
    // Failing to load the close address counts as reaching it, whereas any other failed load in
    // the view above leaves the page open.
    browser().page().failToLoad("cardora://close-window");
    EXPECT_FALSE(hasPage());
}

} // namespace

} // namespace cardora
