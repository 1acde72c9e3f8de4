/*
 * Tests the main page after login: its ranking strip, user bar, bank balance, tool bar,
 * drop-downs, activity banner and logout pop-up. Each test sets up the player and the server's
 * replies before arrive(), since the login and the page's first requests read them, and then works
 * the page by touch, by events or by writing to the model. Events that the page sends are gathered
 * in one list by listeners that run beside the program's own, so a pop-up that opens has to be
 * closed before the next tap. Several tests leave the page or log out midway, to see what is kept
 * for a visit, what for a login, and what starts anew.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "domain/notices/ChipsChange.h"
#include "domain/store/StoreRequest.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/codes/RewardCodePopUp.h"
#include "features/lobby/LoginOutPopUp.h"
#include "features/lobby/MainPageScreen.h"
#include "features/lobby/banner/ActivityContainer.h"
#include "features/lobby/banner/ActivityNewsPlayView.h"
#include "features/lobby/buttons/GameButtonGroup.h"
#include "features/lobby/dropdowns/BtnListPopUpPage.h"
#include "features/lobby/dropdowns/GameListPopUpPage.h"
#include "features/lobby/ranking/UserRanking.h"
#include "features/lobby/userbar/UserInfoGroup.h"
#include "features/ranking/popup/RankingPopUp.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PageIndicator.h"
#include "platform/widgets/ScreenNavigator.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

constexpr auto BANK = "mobileBank/bankClick";
constexpr auto RANKINGS = "rank/mfmoney";
constexpr auto ACTIVITIES = "act/list";

class MainPage : public Journey {
public:
    // Names of the events heard, in the order they came. Some tests also put in the page that a
    // request names.
    QStringList heard;

    /// Logs in and waits for the hostess, who comes last.
    void arrive() {
        logIn();
        advance(2s);
    }

    // Shows an empty screen in between, so the main page is left and entered again without a
    // logout.
    void leaveAndComeBack() {
        ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
        navigator.addScreen("elsewhere", make<Screen>());
        navigator.showScreen("elsewhere");
        waitForScreen("elsewhere");
        navigator.showScreen(ScreenNames::MAIN_PAGE);
        waitForScreen(ScreenNames::MAIN_PAGE);
    }

    // Notes the name and drops the payload, so it serves events of every kind.
    template <class... Payload>
    void listenFor(Event<Payload...> event) {
        context().addEventListener(event, {this, [this, event] { heard << QString::fromUtf8(event.name); }});
    }

    // Each list holds one player, so a single nick tells which list is on show. Only the next
    // request gets this answer; a test with two logins calls it before each.
    void answerRankings(const QString& world, const QString& friends) {
        const auto listOf = [](const QString& nick) {
            return Value::array({Value::object({{"uid", 9}, {"nick", nick}, {"img", "3"}})});
        };
        server.on(RANKINGS)
            .reply(Value::object({{"ret", "1"}, {"money", listOf(world)}, {"friends", listOf(friends)}})
                       .toJson())
            .once();
    }

    [[nodiscard]] QStringList rankedNicks() const { return textsIn(ofType<UserRanking>()); }

    void turnRanking(const QString& arrow) {
        tap(named(arrow));
        advance(0.5s);
    }

    void openDropDown(const QString& button) {
        tap(picture(button));
        advance(0.5s);
    }
};

Ref<TaskVO> task(const QString& name, int progress, int target,
                 TaskVO::Status status = TaskVO::STATUS_UNDER_WAY) {
    // The cast is needed because braces refuse to narrow an int to a double.
    return make<TaskVO>(
        TaskVO{.name = name, .progress = double(progress), .target = target, .status = status});
}

} // namespace

TEST_F(MainPage, ShowsThePlayerAndTurnsTheRankingToFriends) {
    server.player().nick = "Minh Anh";
    server.hold({.chips = 52'300'000});
    server.player().experience = 900;
    arrive();
    EXPECT_TRUE(sees(text("Minh Anh").within(ofType<UserInfoGroup>())));
    EXPECT_TRUE(sees(text("52.3M")));
    EXPECT_TRUE(sees(textOf("LOGIN.LEVEL_TEXT", userData()->level())));
    // At 0 the strip is fully out; a negative value means that it has slid off to the left.
    EXPECT_EQ(find<UserRanking>()->x(), 0);
    EXPECT_EQ(count(pictureStartingWith("rank_icon")), 3);
    shot("lobby/main-page");

    // The nicks are compared rather than spelled out, since they come from the server's own
    // players.
    const QStringList world = rankedNicks();
    turnRanking("turn right");
    EXPECT_TRUE(sees(picture("main_rank_hand_friends")));
    EXPECT_NE(rankedNicks(), world);
    shot("lobby/friends-ranking");
    turnRanking("turn left");
    EXPECT_EQ(rankedNicks(), world);
}

TEST_F(MainPage, TheRankingFollowsItsHeaderAndBelongsToOneLogin) {
    answerRankings("Tỷ phú", "Bạn cũ");
    arrive();
    turnRanking("turn right");
    leaveAndComeBack();
    // The header was left on friends, so the page must come back with the friends' list and not
    // the world's.
    EXPECT_EQ(rankedNicks(), QStringList{"Bạn cũ"});

    pressBack();
    waitFor(ofType<LoginOutPopUp>());
    shot("lobby/logout");
    tap(textOf("COMMON.CONFIRM_LOGIN_OUT"));
    advance(1s);
    // Neither the player nor the ranking may remain, or the next login would show the old player's
    // friends.
    EXPECT_FALSE(sees(ofType<LoginOutPopUp>()) || userData() ||
                 model().hasData(ModelKeys::MHOME_RANKING_DATA));

    // The next player's page is a new one, which shows the world's ranking first.
    answerRankings("Tỷ phú", "Bạn mới");
    arrive();
    EXPECT_EQ(rankedNicks(), QStringList{"Tỷ phú"});
    turnRanking("turn right");
    EXPECT_EQ(rankedNicks(), QStringList{"Bạn mới"});
    // One request for each login: the return to the page in between used the list it had.
    EXPECT_EQ(server.journal().count(RANKINGS), 2);
}

TEST_F(MainPage, TheStripSlidesBySwipeAndTabAndItsRowsOpenTheRankings) {
    arrive();
    listenFor(CommandEventNames::OPEN_RANKING_POP_UP);
    const auto strip = find<UserRanking>();
    // Beside the picture and not on it, so that the tap and the drags below start on the row
    // itself.
    const QPointF row = centerOf(picture("rank_icon2")) + at(90, 30);
    tapAt(row);
    waitFor(ofType<RankingPopUp>());
    tap(named("close"));
    advance(1s);

    const QPointF arrow = centerOf(picture("main_rank_btn_icon"));
    drag(arrow, arrow - QPointF(150, 0));
    advance(0.5s);
    EXPECT_EQ(strip->x(), 0) << "a swipe begun on one of the strip's buttons is the button's";

    drag(row, row - QPointF(100, 0));
    advance(0.5s);
    // Slid out, the strip leaves 38 units of its right side on the stage, and these serve as the
    // tab.
    EXPECT_DOUBLE_EQ(strip->bounds().right(), layoutScale(38));
    shot("lobby/strip-slid-out");
    const QPointF edge(10, row.y());
    drag(edge, edge + QPointF(100, 0));
    advance(0.5s);
    // Dragging the tab does not bring the strip back; only the tap below does.
    EXPECT_LT(strip->x(), 0);

    tapAt({10, stageHeight() / 2});
    advance(0.5s);
    EXPECT_EQ(strip->x(), 0);
    // Heard once, for the first tap: none of the drags counted as a tap on a row.
    EXPECT_EQ(heard, QStringList{"OPEN_RANKING_POP_UP"});
}

TEST_F(MainPage, TheBankIsAskedAgainForBadRepliesAndKeepsABalanceThatIsNotSent) {
    server.hold({.bank = 700});
    server.on(BANK).rubbish().times(4);
    arrive();
    // The first request and three more. All four bad replies are used up here, so the next login
    // meets only what is scripted for it.
    EXPECT_EQ(server.journal().count(BANK), 4);

    logOut();
    server.on(BANK).reply(R"({"tag":"1","token":"t"})").once();
    arrive();
    // The reply names no balance, so the 700 that the server holds for the player stays.
    EXPECT_EQ(userField("bank_money").toLong(), 700);
    EXPECT_EQ(userField("bank_password"), Value(true));
    EXPECT_EQ(userField("bank_token"), Value("t"));

    logOut();
    server.on(BANK).reply(R"({"bankmoney":"900"})").once();
    arrive();
    EXPECT_EQ(userField("bank_money").toLong(), 900);
    // Four, then one for each of the two logins since. Good replies are not asked for again, even
    // when they leave fields out.
    EXPECT_EQ(server.journal().count(BANK), 6);

    // These go into the JSON as they stand: the number 1 counts like the string "1" above, but
    // true and "1.0" do not.
    for (const auto tag : {R"(1)", R"(true)", R"("1.0")"}) {
        logOut();
        server.on(BANK).reply(QString(R"({"tag":%1})").arg(tag)).once();
        arrive();
        EXPECT_EQ(userField("bank_password"), Value(tag == QString("1"))) << tag;
    }
}

TEST_F(MainPage, TheUserBarFollowsTasksAndCreditedChips) {
    server.player().nick = "Nguyễn Hoàng Phương Uyên";
    server.player().picture = server.site().address("images/photos/7.png");
    // Only the small picture is served: the photo is `s_picture`, whatever else `m_picture` names.
    server.nextLogin("m_picture", server.site().address("images/photos/large-7.png"));
    server.hold({.chips = 1'000'000});
    arrive();
    model().setData(ModelKeys::TASK_SPECIAL, task("Thắng 5 ván liền", 2, 5));
    // Of the list, the task nearest its end is shown: 9/10 beats 2/4. The last has a target of
    // zero, and its share of 1/0 must not win.
    model().setData(ModelKeys::ALL_TASK_LIST, {task("Tố", 2, 4), task("Chơi bài", 9, 10), task("Cấp", 1, 0)});
    EXPECT_TRUE(sees(text("2/5")) && sees(text("9/10")) && sees(text("Chơi bài")));
    EXPECT_TRUE(sees(text("Thắng 5 ván liền"))) << "a long name is written smaller, not cut";
    model().setData(ModelKeys::ALL_TASK_LIST,
                    {task("Mở rương", 1, 1, TaskVO::STATUS_FINISHED), task("Chơi bài", 3, 5)});
    EXPECT_TRUE(sees(text("3/5")) && sees(text("Chơi bài")))
        << "a task whose reward was taken is done, not near";

    // A change that is not to be added leaves the money alone: the balance below is exactly
    // 1,000,000 + 500,000, without the 7.
    context().dispatchEventWith(CommandEventNames::USER_CHIPS_CHANGE, {.money = 7, .isAddUserMoney = false});
    waitForNo(text("+7"));
    context().dispatchEventWith(CommandEventNames::USER_CHIPS_CHANGE,
                                {.money = 500'000, .isAddUserMoney = true});
    advance(0.5s);
    EXPECT_TRUE(sees(text("+500,000")) && sees(text("1.5M")));
    EXPECT_EQ(userData()->money(), 1'500'000);
    shot("lobby/user-bar");

    listenFor(CommandEventNames::OPEN_USER_INFO_PAGE);
    tap(picture("main_user_image_cover"));
    // Tells the page that the player's details are closed, so that the second tap can ask for them
    // again.
    context().dispatchEventWith(CommandEventNames::HIDE_USER_INFO_PAGE);
    tap(picture("main_user_image_cover"));
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(MainPage, TheToolBarLeadsToItsFeaturesAndMarksUnreadMail) {
    arrive();
    // Two buttons open the store by the same event, so the page it asks for is noted instead of
    // its name.
    context().addEventListener(CommandEventNames::OPEN_STORE_POPUP,
                               {this, [this](const StoreRequest& request) { heard << request.page; }});
    listenFor(CommandEventNames::OPEN_FRIEND_POP_UP);
    listenFor(CommandEventNames::MESSAGE_POP_UP_OPENED);
    tap(picture("main_shop_btn_icon"));
    pressBack();
    advance(0.5s);
    tap(picture("main_friends_icon"));
    advance(0.5s);
    pressBack();
    advance(0.5s);
    tap(picture("main_email_btn_icon"));
    advance(0.5s);
    pressBack();
    advance(0.5s);
    openDropDown("main_btnList_btn_icon");
    tap(picture("main_pack_btn_icon"));
    EXPECT_EQ(heard, QStringList({StoreRequest::CHIPS_PAGE, "OPEN_FRIEND_POP_UP", "MESSAGE_POP_UP_OPENED",
                                  StoreRequest::OWNER_PROPS_PAGE}));

    const Query badge = picture("activity_home_num_background");
    // The cookie belongs to one player, so its key can be made only after the login, when the uid
    // is known.
    cookieService().writeBoolean(
        CookieKeys::forUser(CookieKeys::RECORD_MESSAGE_READ_STATUS, userData()->uid()), true);
    model().setData(ModelKeys::LATEST_NOT_READED_NUMBER, 1);
    EXPECT_TRUE(sees(badge));
    openDropDown("main_btnList_btn_icon");
    shot("lobby/button-list");
    // The same number again: once the list has been opened, it no longer brings up the badge.
    model().setData(ModelKeys::LATEST_NOT_READED_NUMBER, 1);
    EXPECT_FALSE(sees(badge));
}

TEST_F(MainPage, TheDropDownsTakeTurnsAndTheGamesTurnByPages) {
    arrive();
    const Query games = ofType<GameListPopUpPage>();
    openDropDown("main_btnList_btn_icon");
    openDropDown("main_game_btn_icon");
    EXPECT_FALSE(sees(ofType<BtnListPopUpPage>()));
    shot("lobby/games");

    // The reward code is on the second page of games, so the list has to be turned before the tap.
    drag(centerOf(text("Vé cào")), centerOf(text("Vé cào")) - at(200, 0));
    advance(1s);
    EXPECT_EQ(find<PageIndicator>()->selectedIndex(), 1);
    shot("lobby/games-second-page");
    tap(text("Mã thưởng"));
    advance(0.5s);
    EXPECT_TRUE(sees(ofType<RewardCodePopUp>()));
    EXPECT_FALSE(sees(games));
    pressBack();
    advance(0.5s);

    // The list closes by its own button and by a tap elsewhere on the page.
    for (const char* closer : {"main_game_btn_icon", "main_logo"}) {
        openDropDown("main_game_btn_icon");
        EXPECT_TRUE(sees(games));
        tap(picture(closer));
        EXPECT_FALSE(sees(games)) << closer;
    }
}

TEST_F(MainPage, TheTutorialIsOfferedOnlyWhileItsRewardCanBeEarned) {
    arrive();
    // Takes away the program's own listeners, so that a tap is only noted and no tutorial starts
    // over the page.
    context().removeEventListeners(CommandEventNames::USER_START_TUTORIA);
    context().removeEventListeners(CommandEventNames::FIRST_LODE_POP_UP_TUTORIA_DIALOG);
    listenFor(CommandEventNames::USER_START_TUTORIA);
    listenFor(CommandEventNames::FIRST_LODE_POP_UP_TUTORIA_DIALOG);
    // The course as the login may send it, whether its reward was taken, and the event expected.
    // The offer with a reward needs bit 0 and a reward not yet taken; an empty name means that
    // nothing may be sent.
    const std::tuple<Value, bool, QString> cases[] = {
        {Value(), false, "USER_START_TUTORIA"},
        {R"({"bit":"0"})", false, "FIRST_LODE_POP_UP_TUTORIA_DIALOG"},
        {R"({"bit":0})", true, "USER_START_TUTORIA"},
        {R"({"bit":1})", false, "USER_START_TUTORIA"},
        {R"({"bit":2})", false, ""},
        {"rubbish", false, ""},
    };
    for (const auto& [course, isRewarded, event] : cases) {
        userData()->set("newCourse", course);
        model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, isRewarded);
        openDropDown("main_btnList_btn_icon");
        tap(picture("main_teacher_icon"));
        // Empties the list for the next case. Joining the names makes an unwanted second event
        // fail the comparison as well.
        EXPECT_EQ(std::exchange(heard, {}).join(' '), event) << qPrintable(course.toString());
    }
}

TEST_F(MainPage, TheBannerRollsBesideTheStripAndOpensTheActivityInView) {
    arrive();
    const auto banner = find<ActivityNewsPlayView>();
    EXPECT_TRUE(QRectF(0, 0, stageWidth(), stageHeight()).contains(banner->stageBounds()));
    // The banner starts where the strip ends; one unit is allowed for rounding.
    EXPECT_GE(banner->stageBounds().left() + 1, find<UserRanking>()->stageBounds().right());
    EXPECT_FALSE(sees(picture("room_act_disable_icon")));

    std::optional<int> opened;
    context().addEventListener(UIEventNames::SHOW_ACT_NEWEST,
                               {this, [&](std::optional<int> tab) { opened = tab; }});
    // The banner starts at slide 0, so this order takes in the step from the last slide back to
    // the first.
    for (const int slide : {1, 2, 0}) {
        waitUntil([&] { return banner->nowLabelsID() == slide; }, "the next slide", 6s);
        tap(exactly(banner));
        EXPECT_EQ(opened, slide);
        // The activity centre opens over the page.
        pressBack();
        advance(0.5s);
    }
}

// A slide shows its whole description, wrapped at its own width; a tap during a roll opens the slide that is
// leaving, and after a new login or a return to the main page the rolling starts again from the first.
TEST_F(MainPage, TheBannerShowsWholeDescriptionsAndATapOpensTheSlideInView) {
    const QString longest =
        "Thắng 10 ván ở bất kỳ bàn nào trong tuần này để nhận 5,000,000 chip, một thẻ nhân "
        "đôi kinh nghiệm và một túi quà Vàng";
    const auto slide = [](int actid, const QString& desc) {
        return Value::object({{"actid", actid}, {"title", "Sự kiện"}, {"desc", desc}, {"img4", ""}});
    };
    // Without once(), so the return to the page and the new login below get the same three slides.
    server.on(ACTIVITIES).reply(Value::array({slide(1, longest), slide(2, "Đua top"), slide(3, "Giờ vàng")}));
    arrive();
    const auto banner = find<ActivityNewsPlayView>();
    const auto description = refCast<Label>(find(text(longest).within(exactly(banner))));
    EXPECT_GE(description->lineCount(), 3) << "no line of it is dropped";
    EXPECT_LE(description->width(), banner->width());

    // The tab that the banner asks for, before whatever the activity centre asks for itself.
    std::vector<std::optional<int>> asked;
    context().addEventListener(UIEventNames::SHOW_ACT_NEWEST,
                               {this, [&](std::optional<int> tab) { asked.push_back(tab); }});
    // Taps the banner, closes the centre that opens and gives the tab asked for, or none if no
    // event came. It finds the banner anew on each call, since the page may have been left or
    // rebuilt in between.
    const auto tapBanner = [&] {
        asked.clear();
        // Near the top of its window, which the rolling slides reach past.
        const auto shown = find<ActivityNewsPlayView>();
        tapAt(shown->localToGlobal({shown->width() / 2, layoutScale(20)}));
        advance(100ms);
        const std::optional<int> tab = asked.empty() ? std::nullopt : asked.front();
        waitFor(ofType<ActivityNewestPopupPage>());
        advance(1s);
        pressBack();
        waitForNo(ofType<ActivityNewestPopupPage>());
        return tab;
    };
    waitUntil([&] { return banner->nowLabelsID() == 1; }, "the second slide", 6s);
    // Long enough for the next roll to have begun but not ended, when both slides are partly in
    // the window.
    advance(4.7s);
    EXPECT_EQ(tapBanner(), 1) << "during the roll the leaving slide is still the one in view";

    leaveAndComeBack();
    EXPECT_EQ(tapBanner(), 0) << "back on the main page";

    // Logs out at once, without the pop-up that asks first.
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    arrive();
    EXPECT_EQ(tapBanner(), 0) << "after a new login";
}

TEST_F(MainPage, TheBannerOutlastsABadReplyButNotATimeOutAndPrefersARecommendation) {
    const auto entries = [] { return model().getData(ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE).size(); };
    arrive();
    server.on(ACTIVITIES).rubbish().once();
    leaveAndComeBack();
    // The three entries of the first visit are kept when the reply cannot be read.
    EXPECT_EQ(entries(), 3u);

    server.on(ACTIVITIES).silence().once();
    leaveAndComeBack();
    // With no answer at all, the banner goes once the request has timed out.
    waitForNo(ofType<ActivityContainer>());

    userData()->set("recommendAct", R"({"url":"http://cardora.example/","icon":""})");
    leaveAndComeBack();
    // The recommendation takes the place of the whole list, although the server answers again. Its
    // icon is empty, so the picture checked below is shown for it.
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(sees(picture("room_act_disable_icon")));
}

TEST_F(MainPage, TheLogoutPopUpOffersShortcutsAndTheSettingsOnlyAsk) {
    // The list must hold a 1 for the wheel to open. The login sends only a 2, so the first tap
    // gets a notice and no event.
    server.nextLogin("freeChipList", Value::array({2}));
    arrive();
    listenFor(UIEventNames::SHOW_ACT_WHEEL);
    const Query popUp = ofType<LoginOutPopUp>();
    pressBack();
    waitFor(popUp);
    tap(textOf("ACTIVITY.ACT_WHEEL_TITLE"));
    waitFor(textOf("MAIN.NO_OPEN"));
    userData()->set("freeChipList", Value::array({2, 1}));
    tap(textOf("ACTIVITY.ACT_WHEEL_TITLE"));
    EXPECT_EQ(heard, QStringList{"SHOW_ACT_WHEEL"});
    waitFor(ofType<ActivityWheelPopupPage>());
    pressBack();
    advance(0.5s);

    // Back on the main page brings up the pop-up, and back again closes it without logging out.
    pressBack();
    waitFor(popUp);
    pressBack();
    advance(0.5s);
    EXPECT_FALSE(sees(popUp));

    // A request from the settings gets a question with a plain confirm button in place of the
    // pop-up with shortcuts.
    context().dispatchEventWith(UIEventNames::REQUEST_LOGOUT, LogoutSource::Settings);
    waitFor(textOf("LOGIN.USER_LOGOUT_CONFIRM_MESSAGE"));
    tap(textOf("COMMON.CONFIRM"));
    EXPECT_FALSE(userData());
}

TEST_F(MainPage, TheEffectsPlayOffAndroidAndComeBackWithThePage) {
    // Set before the login, so that the page finds another system than Android when it is built.
    device().facts.operatingSystem = "Windows 10";
    // Glints occur elsewhere too; those of the halls lie in the upper half of the stage.
    const auto isOnAHall = [](const DisplayObject& object) {
        return object.shownPicture() == "glint" && object.stageBounds().top() < stageHeight() / 2;
    };
    const Query hallGlint = Query{"a hall's glint", isOnAHall}.within(ofType<GameButtonGroup>());
    arrive();
    // The second visit shows that the effects start again after the page was left.
    for (int visit = 0; visit < 2; ++visit) {
        advance(9s);
        waitFor(picture("mote"));
        waitFor(hallGlint);
        waitFor(picture("shop0004"));
        shot("lobby/effects");
        leaveAndComeBack();
    }
}

} // namespace cardora
