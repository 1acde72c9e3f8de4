/*
 * Drives the activity centre from the main page's banner through its tabs, its claims and the
 * places its buttons lead to. The server's reply to the list fills the tabs, so a test that needs
 * its own activities scripts that reply before it opens the centre. An activity's button can send
 * a claim, raise an event or open a web address. A claim's reply can in turn change the progress
 * and the label, offer another claim or lead elsewhere.
 */
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityEntry.h"
#include "domain/store/StoreRequest.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/centre/NewestContent.h"
#include "features/activity/centre/NewestTabBar.h"
#include "features/activity/centre/NewestTabBarButton.h"
#include "features/activity/ranking/ActivityRankingPopUp.h"
#include "features/lobby/banner/ActivityContainer.h"
#include "features/lobby/banner/ActivityNewsPlayView.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ProgressBar.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr auto LIST = "act/list";
constexpr auto CLAIM = "act/claim";
/// The main page's activity banner, in design pixels.
constexpr double BANNER_HEIGHT = 160;
/// The least room between a button's ends and its label, in design pixels.
constexpr double LABEL_ROOM = 8;

class ActivityCentreJourney : public ActivityJourney {
public:
    const Query centre = ofType<ActivityNewestPopupPage>();
    const Query dialog = ofType<Dialog>();

    void openCentre(std::optional<int> tab = 0) {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, tab);
        advance(1s);
    }

    [[nodiscard]] Ref<ActivityNewestPopupPage> page() const { return find<ActivityNewestPopupPage>(); }

    // Looks the page up at every call, so a test may close and reopen the centre in between.
    [[nodiscard]] const NewestTabBarButton& tab(int index) const { return *page()->tabBar().button(index); }

    void tapTab(int index) {
        tapAt(tab(index).stageBounds().center());
        advance(0.5s);
    }

    void pressAction(const QString& label) {
        tap(text(label).within(ofType<NewestContent>()));
        advance(0.5s);
    }

    void answerDialog(const QString& textId) {
        tap(textOf(textId).within(dialog));
        advance(0.5s);
    }

    /// An activity list of one activity with that button.
    void listOne(int code, const Value& extra = Value::object()) {
        // The label is made from the code, such as "Mã 16" for 16, so that a test can press the
        // button by its code.
        Value activity =
            Value::object({{"actid", 7},
                           {"title", "Thử nút"},
                           {"button", 1},
                           {"button_code", code},
                           {"button_cont", QString("Mã %1").arg(code)},
                           {"button_url", server.site().address("api.php?mod=act&act=claim&actid=1")}});
        // Set after the defaults, so an extra member can replace one of them as well as add to
        // them.
        for (const auto& [key, value] : extra.members())
            activity.set(key, value);
        server.on(LIST).reply(Value::array({activity}).toJson());
    }
};

} // namespace

TEST_F(ActivityCentreJourney, TheBannerOpensTheCentreAtTheTabInView) {
    logIn();
    const auto banner = find<ActivityNewsPlayView>();
    waitUntil([&] { return banner->nowLabelsID() == 1; }, "the second slide", 6s);
    tap(exactly(banner));
    advance(1s);
    waitFor(centre);
    EXPECT_TRUE(tab(1).selected());
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_NEWEST_ATTENDED"))) << "a text 0 counts as taken part";
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACTIVITY_RANKING_TITLE")));
    EXPECT_TRUE(sees(text("Mua VIP")));
    // The ranking's label keeps room at both ends of its button.
    const auto label = find(textOf("ACTIVITY.ACTIVITY_RANKING_TITLE").within(centre));
    // The gap between label and button is measured at both ends. LABEL_ROOM is in design pixels
    // and the bounds are on the stage, hence layoutScale.
    const QRectF button = label->parent()->stageBounds();
    const QRectF words = label->stageBounds();
    EXPECT_TRUE(words.left() - button.left() >= layoutScale(LABEL_ROOM) &&
                button.right() - words.right() >= layoutScale(LABEL_ROOM))
        << "the label spans " << words.left() << ".." << words.right() << " of the button's " << button.left()
        << ".." << button.right();
    shot("activity/centre-ranked");

    tapTab(0);
    EXPECT_TRUE(sees(text("0 / 10"))) << "a new player has won no hand yet";
    EXPECT_TRUE(sees(text("01/03 - 31/03"))) << "the month under way on the servers' calendar";
    EXPECT_TRUE(sees(text("Tuần lễ vàng")));
    EXPECT_FALSE(sees(textOf("ACTIVITY.ACT_NEWEST_ATTENDED")));
    const QRectF panel =
        find(picture("activity_center_page_big_activity_image_background").within(centre))->stageBounds();
    const QRectF bar = find(ofType<ProgressBar>().within(centre))->stageBounds();
    EXPECT_TRUE(panel.left() < bar.left() && bar.right() < panel.right())
        << "the bar spans " << bar.left() << ".." << bar.right() << " of the picture's frame " << panel.left()
        << ".." << panel.right();
    shot("activity/centre-progress");

    listenFor(CommandEventNames::OPEN_ACTIVITY_RANKING);
    tap(textOf("ACTIVITY.ACTIVITY_RANKING_TITLE"));
    EXPECT_EQ(heard, QStringList{"OPEN_ACTIVITY_RANKING"});
    advance(0.5s);
    // Both popups have a control named close, so each search is kept to its own popup.
    tap(named("close").within(ofType<ActivityRankingPopUp>()));
    advance(0.5s);
    EXPECT_TRUE(sees(centre)) << "the centre waits under its ranking";
    tap(named("close").within(centre));
    advance(0.5s);
    EXPECT_FALSE(sees(centre));
}

// A tap opens the tab of the slide that the player reads: while a roll is under way the leaving one, and the
// first once the main page is back or the next login has filled the banner afresh.
TEST_F(ActivityCentreJourney, TheBannerOpensTheLeavingSlideDuringARollAndTheFirstAfterAReturnOrALogin) {
    logIn();
    const auto banner = [this] { return find<ActivityNewsPlayView>(); };
    // Opens the centre from the banner, reads the selected tab and closes the centre again, so
    // that one test can ask repeatedly. It gives -1 when none of the three tabs is selected.
    const auto tabOpened = [&] {
        tap(exactly(banner()));
        waitFor(centre);
        advance(1s);
        int selected = -1;
        for (int index = 0; index < 3; ++index)
            selected = tab(index).selected() ? index : selected;
        tap(named("close").within(centre));
        advance(0.5s);
        return selected;
    };
    // Gets the banner off its first slide, so that finding slide 0 afterwards proves a reset and
    // not a banner that had never moved.
    const auto untilLaterSlide = [&] {
        waitUntil([&] { return banner()->nowLabelsID() != 0; }, "a later slide", 20s);
    };

    // A slide on its way is neither in its place nor parked out of sight.
    const auto isRolling = [&] {
        // A slide at y 0 is in place and one at least a banner's height away is parked; between
        // the two it is moving. With a height of 160 design pixels, 80 above or below counts as
        // rolling.
        for (const auto& slide : findAll(ofType<ActivityContainer>())) {
            if (slide->y() != 0 && std::abs(slide->y()) < layoutScale(BANNER_HEIGHT))
                return true;
        }
        return false;
    };
    // Once the second slide has come to rest, the next roll is the one that takes it away, so the
    // tab expected is 1.
    waitUntil([&] { return banner()->nowLabelsID() == 1 && !isRolling(); }, "the second slide in place", 6s);
    waitUntil(isRolling, "the next roll", 6s);
    EXPECT_EQ(tabOpened(), 1) << "during the roll";

    untilLaterSlide();
    tap(picture("main_normalgame_btn_icon"));
    waitForScreen(ScreenNames::NORMAL_HALL);
    advance(1s);
    tap(picture("backBtn"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    advance(1s);
    EXPECT_EQ(banner()->nowLabelsID(), 0);
    EXPECT_EQ(tabOpened(), 0) << "after a return to the main page";

    untilLaterSlide();
    logInAsAnotherPlayer();
    advance(1s);
    EXPECT_EQ(tabOpened(), 0) << "after the next login";
}

TEST_F(ActivityCentreJourney, TabsWithoutAnActivityAreLockedAndSelectNothing) {
    logIn();
    const Value two =
        Value::parse(R"([{"actid":1,"title":"Một","button":0},{"actid":2,"title":"Hai","button":0}])");
    server.on(LIST).reply(two.toJson());
    openCentre(2);
    // Two activities fill tabs 0 and 1 of three. Asking for the third keeps its index in the bar,
    // as checked below, yet no button is selected and no content is shown.
    EXPECT_FALSE(tab(0).selected() || tab(1).selected() || tab(2).selected());
    EXPECT_FALSE(sees(ofType<NewestContent>()));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_NEWEST_EMPTY").within(exactly(page()->tabBar().button(2)))));
    shot("activity/centre-locked-tab");
    tapAt(tab(2).stageBounds().center());
    EXPECT_EQ(page()->tabBar().selectedIndex(), 2) << "a locked tab takes no touch";
    tapTab(1);
    EXPECT_TRUE(sees(text("Hai")));

    page()->hide();
    advance(0.5s);
    server.on(LIST).reply("[]");
    openCentre(std::nullopt);
    EXPECT_FALSE(sees(ofType<NewestContent>()));
    EXPECT_TRUE(model().getData(ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE).empty());
    page()->hide();
    advance(0.5s);
    // The empty list still opened a centre, without content. Now that the model holds no
    // activities either, the next opening brings a tip instead.
    openCentre(std::nullopt);
    expectTip("ACTIVITY.ACT_NEWEST_EMPTY");
}

TEST_F(ActivityCentreJourney, TheActionButtonClaimsAndFollowsTheReplysDialog) {
    logIn();
    listenFor(UIEventNames::SHOW_ACT_WHEEL);
    openCentre(0);
    // A claim's reply carries the new progress and the next label: 4 of 10 and "Nhận tiếp" replace
    // what the tab showed.
    server.on(CLAIM)
        .reply(R"({"message":"Bạn đã thắng 4 / 10 ván.","count":4,"target":10,"nextTar":"Nhận tiếp"})")
        .once();
    pressAction("Nhận thưởng");
    waitFor(dialog);
    EXPECT_TRUE(sees(text("Bạn đã thắng 4 / 10 ván.")));
    shot("activity/centre-claim-dialog");
    answerDialog("COMMON.CONFIRM");
    EXPECT_TRUE(sees(text("4 / 10")));
    EXPECT_TRUE(sees(text("Nhận tiếp")));

    // A confirm code of 3 makes the dialog's confirm button ask for the wheel, and the centre
    // closes.
    server.on(CLAIM).reply(R"({"message":"Quay vòng quay nhé!","confirmCode":3})").once();
    pressAction("Nhận tiếp");
    answerDialog("COMMON.CONFIRM");
    EXPECT_EQ(heard, QStringList{"SHOW_ACT_WHEEL"});
    EXPECT_FALSE(sees(centre));

    ++server.player().wins;
    openCentre(0);
    EXPECT_TRUE(sees(text("Nhận thưởng"))) << "a new list brings the server's label again";
    const QString again = server.site().address("api.php?mod=act&act=claim&actid=1");
    // Two replies are queued and used in turn. The first has an address to confirm, so confirming
    // sends another claim with the type "double", and that claim gets the second reply.
    server.on(CLAIM)
        .reply(Value::object({{"message", "Nhận thêm?"},
                              {"confirmCode", 0},
                              {"confirmUrl", again},
                              {"confirmType", "double"}})
                   .toJson())
        .once();
    server.on(CLAIM)
        .reply(R"({"message":"Nhận gấp đôi!","count":5,"target":10,"nextTar":"Nhận tiếp"})")
        .once();
    pressAction("Nhận thưởng");
    answerDialog("COMMON.CONFIRM");
    waitFor(dialog);
    EXPECT_EQ(server.journal().last(CLAIM).text("type"), "double");
    answerDialog("COMMON.CONFIRM");

    // HTML is no JSON reply: it ends in a network tip without a dialog, and the button keeps its
    // label so that the next press finds it.
    server.on(CLAIM).reply("<html><body>502</body></html>").once();
    pressAction("Nhận tiếp");
    expectTip("COMMON.BAD_NETWORK");
    EXPECT_FALSE(sees(dialog));
    // A target of 0 leaves nothing to reach, so the button gives way to the note of having taken
    // part.
    server.on(CLAIM).reply(R"({"target":0,"message":"Xong!"})").once();
    pressAction("Nhận tiếp");
    answerDialog("COMMON.CONFIRM");
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_NEWEST_ATTENDED")));
    EXPECT_FALSE(sees(text("Nhận tiếp")));
    // The first claim, the wheel, the offer, its doubled claim, the HTML reply and the last one
    // make six.
    EXPECT_EQ(server.journal().count(CLAIM), 6);
    shot("activity/centre-attended");
}

TEST_F(ActivityCentreJourney, OtherCodesLeadToTheStoreTheFriendsAndTheBrowser) {
    logIn();
    context().addEventListener(
        CommandEventNames::OPEN_STORE_POPUP,
        {this, [this](const StoreRequest& store) {
             // The dash stands for an empty type. The page is written as it is, so a request with
             // neither reads "store  -" with two spaces.
             heard << QString("store %1 %2").arg(store.page).arg(store.type.isEmpty() ? "-" : store.type);
         }});
    listenFor(CommandEventNames::OPEN_FRIEND_POP_UP);
    openCentre(1);
    pressAction("Mua VIP");
    EXPECT_FALSE(sees(centre));

    listOne(2, Value::object({{"local", Value::object({{"type", "chip"}})}}));
    openCentre(0);
    pressAction("Mã 2");
    listOne(12);
    openCentre(0);
    pressAction("Mã 12");
    // One entry for each press so far: the VIP page from the second tab, the store without a page
    // for code 2, and the friends for code 12.
    EXPECT_EQ(heard, QStringList({"store STORE_POP_UP_VIP_PAGE 3", "store  -", "OPEN_FRIEND_POP_UP"}));

    // Code 16 opens commentUrl and code 50 updateUrl, though their activities carry a gotoURL too;
    // code 21 is the one here that follows gotoURL.
    userData()->set("commentUrl", "https://cardora.example/review");
    userData()->set("updateUrl", "https://cardora.example/update");
    for (const int code : {16, 21, 50}) {
        listOne(code, Value::object({{"gotoURL", "https://cardora.example/rules"}}));
        openCentre(0);
        pressAction(QString("Mã %1").arg(code));
        EXPECT_EQ(sees(centre), code != 50) << code;
        // Code 50 closes the centre by itself; after the other two it is hidden here before the
        // next activity is opened.
        if (code != 50)
            page()->hide();
        advance(0.5s);
    }
    EXPECT_EQ(device().openedUrls(),
              QStringList({"https://cardora.example/review", "https://cardora.example/rules",
                           "https://cardora.example/update"}));
    listOne(23);
    openCentre(0);
    pressAction("Mã 23");
    EXPECT_TRUE(sees(centre)) << "a code that the game does not know";
}

TEST_F(ActivityCentreJourney, TheNextPlayerGetsACentreOfTheirOwnWhileAClaimIsUnanswered) {
    logIn();
    openCentre(0);
    // One claim stays without an answer, so the claiming state is still on when the other player
    // logs in. The silence covers that one alone, and the second player's claim is answered.
    server.on(CLAIM).silence().once();
    pressAction("Nhận thưởng");
    EXPECT_TRUE(page()->content().isClaiming());
    logInAsAnotherPlayer();
    openCentre(0);
    EXPECT_FALSE(page()->content().isClaiming());
    EXPECT_TRUE(sees(text("0 / 10"))) << "the other player's own progress";
    pressAction("Nhận thưởng");
    waitFor(dialog);
    EXPECT_TRUE(sees(text("Bạn đã thắng 0 / 10 ván. Thắng đủ 10 ván để nhận 5,000,000 chip.")))
        << "a claim before the wins only says how far the player has come";
}

} // namespace cardora
