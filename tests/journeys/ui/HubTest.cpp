/*
 * Drives the interface's event handlers the way a player would meet them: dialogs, kept pop-ups,
 * top tips, invitations, feature callbacks, the version check and the tutorial. A test dispatches
 * an event on context(), moves time on with frames(), advance() or a wait, and then queries the
 * stage by text, type or name. What comes back through callbacks is gathered in a string list, so
 * one comparison checks which callbacks ran, how often and in what order. Dialogs made by
 * question() share the fixture's answers list for this, while the later tests keep lists of their
 * own.
 */
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/notices/WebPageRequest.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/TableUserData.h"
#include "domain/social/Invitations.h"
#include "features/room/broadcast/Announcements.h"
#include "framework/Layout.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/journeys/ui/UiJourney.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hub/KeptPopUp.h"
#include "ui/popups/DefaultPopUp.h"
#include "ui/popups/NetWorkDialog.h"
#include "ui/tips/TopTip.h"
#include "ui/tips/TopTipWithButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/Version.h"

namespace cardora {

namespace {

using namespace UIEventNames;

/// The dialog's 540 less its padding of 36 on each side, and more than any one word of the tips takes, in
/// design pixels.
constexpr double MESSAGE_WIDTH = 468;
constexpr double LONGEST_WORD = 120;

class Hub : public UiJourney {
public:
    /// Such as "upper CLOSE", in the order reported.
    QStringList answers;

    // Builds a request that leaves its trace in answers: the name is both the message and the
    // first word of the entry. Callers may overwrite the message afterwards and the entry keeps
    // the name, because the lambda holds its own copy.
    DialogRequest question(const QString& name, const QString& cancel = {}) {
        const auto note = [this, name](DialogCallback answer) {
            // The answer's numeric value picks the word, so this list must stay in the order of
            // DialogCallback's enumerators: 0 confirms, 1 cancels, 2 closes.
            answers += name + QStringList{" CONFIRM", " CANCEL", " CLOSE"}[int(answer)];
        };
        return {.message = name, .cancel = cancel, .callback = {this, note}};
    }

    // A point near the lower left corner, in design pixels, that must stay clear of the centred
    // dialogs for the tap to count as one beside them.
    void tapOverlay() { tapAt(at(40, 680)); }

    /// The message wraps at the dialog's width less its padding on each side, centred on the dialog: a word
    /// goes down only when it does not fit on its line.
    void expectWrappedAtTheDialogsWidth(const QString& message) const {
        const auto label = refCast<Label>(find(text(message)));
        const double wrapWidth = layoutScale(MESSAGE_WIDTH);
        // A message on a single line could be far narrower than the wrap width, so the checks
        // below mean something only once the text has wrapped.
        ASSERT_GT(label->lineCount(), 1);
        EXPECT_EQ(label->width(), wrapWidth);
        // In design pixels the text must be wider than 468 - 120 = 348 and at most 468. Narrower
        // text would mean that a line broke although the next word still had room.
        EXPECT_GT(label->textWidth(), wrapWidth - layoutScale(LONGEST_WORD));
        EXPECT_LE(label->textWidth(), wrapWidth);
        EXPECT_NEAR(label->stageBounds().center().x(), find<Dialog>()->stageBounds().center().x(), 1);
    }

    static void tip(const TopTipRequest& request) { context().dispatchEventWith(SHOW_TOP_TIP, request); }

    /// How long it takes from now until that has left the screen, in seconds.
    double secondsUntilGone(const Query& query) {
        const Duration start = Clock::now();
        waitForNo(query);
        return Seconds(Clock::now() - start).count();
    }
};

// Ignores dismiss(), which is how a back press or a tap on the overlay asks a pop-up to go.
// Closing all pop-ups must work without its consent.
class StubbornPopUp : public DefaultPopUp {
public:
    void dismiss() override {}
};

TEST_F(Hub, StackedDialogsCloseFromTheTopByBackAndByATapButNotADrag) {
    context().dispatchEventWith(OPEN_DIALOG, question("lower"));
    context().dispatchEventWith(OPEN_DIALOG, question("upper"));
    // The tip is on the stage while back is pressed, and the press must still go to the upper
    // dialog. The last check of the test finds the tip untouched.
    Utils::showTopTip("A banner is not in the way");
    pressBack();
    EXPECT_EQ(answers, QStringList{"upper CLOSE"});

    // The drag begins on the overlay and moves 100 design pixels, so it must not count as a tap
    // there. The tap after it lands on the dialog's own message, which must not close it either.
    drag(at(40, 680), at(140, 680));
    tap(text("lower"));
    EXPECT_TRUE(sees(text("lower")));

    tapOverlay();
    EXPECT_EQ(answers, QStringList({"upper CLOSE", "lower CLOSE"}));
    // A press that closed a dialog is used up and does not reach the screen. Only the next one,
    // with no dialog left, runs the screen's own back action.
    EXPECT_EQ(screen->ownBackActions, 0);
    pressBack();
    EXPECT_EQ(screen->ownBackActions, 1);
    EXPECT_TRUE(sees(ofType<TopTip>()));
}

TEST_F(Hub, ADialogReportsItsButtonsAndGrowsWithItsMessage) {
    // An empty message with no button words gives nothing to show, so no dialog opens.
    context().dispatchEventWith(OPEN_DIALOG, QString());
    EXPECT_FALSE(sees(ofType<Dialog>()));
    // A dialog that says nothing but its button's word still opens: the word is its message.
    for (const DialogRequest& wordOnly : {DialogRequest{.confirm = "OK"}, DialogRequest{.cancel = "Thôi"}}) {
        context().dispatchEventWith(OPEN_DIALOG, wordOnly);
        frames(1);
        ASSERT_TRUE(sees(ofType<Dialog>())) << (wordOnly.confirm + wordOnly.cancel).toStdString();
        // Closes this dialog so that the next pass cannot find it in place of its own. These
        // requests carry no callback, so answers stays empty for the comparison further down.
        pressBack();
        frames(1);
    }

    const QString cancel = Localization::getText("COMMON.CANCEL");
    for (const Query& button : {textOf("COMMON.CONFIRM"), text(cancel), named("close")}) {
        // The request names a cancel word but no confirm word, and the confirm button is still
        // found by the common text. Although the message is replaced on the next line, the entries
        // read "exit".
        auto request = question("exit", cancel);
        request.message = Localization::getText("COMMON.ANDROID_EXIT_CONFIRM_MESSAGE");
        context().dispatchEventWith(OPEN_DIALOG, request);
        frames(1);
        // Half the stage is the least height: this short message gets exactly that, while the
        // joined tips below must push the dialog beyond it.
        EXPECT_EQ(find<Dialog>()->height(), stageHeight() / 2);
        expectWrappedAtTheDialogsWidth(request.message);
        shot("ui/dialog");
        tap(button);
    }
    EXPECT_EQ(answers, QStringList({"exit CONFIRM", "exit CANCEL", "exit CLOSE"}));

    const QString tips = Localization::getStringArray("COMMON.TIPS_TEXT_ARR").join(' ');
    context().dispatchEventWith(OPEN_DIALOG, tips);
    frames(1);
    EXPECT_GT(find<Dialog>()->height(), stageHeight() / 2);
    // A dialog that grows does so equally upwards and downwards, so its middle stays at the middle
    // of the stage, within a pixel.
    EXPECT_NEAR(find<Dialog>()->bounds().center().y(), stageHeight() / 2, 1);
    shot("ui/dialog-long");

    expectWrappedAtTheDialogsWidth(tips);
}

TEST_F(Hub, ThereIsOneNetworkDialogAtATimeAndClosingItCancels) {
    const auto lose = [this](const QString& name) {
        auto request = question(name, "Rời bàn");
        request.message = Localization::getText("COMMON.CONNECT_ROOM_FAIL");
        request.confirm = Localization::getText("COMMON.RETRY");
        context().dispatchEventWith(OPEN_NETWORK_DIALOG, {request, "common-network-dialog-icon"});
        frames(1);
    };
    // The second request arrives while the first dialog is open and is dropped with its callback,
    // so "second" never appears in answers. The third opens because the overlay tap has closed the
    // first by then.
    lose("first");
    lose("second");
    shot("ui/network-dialog");
    tapOverlay();
    lose("third");
    tap(named("close"));
    // Both the overlay and the close button report CANCEL here, where a plain dialog reports
    // CLOSE.
    EXPECT_EQ(answers, QStringList({"first CANCEL", "third CANCEL"}));
    EXPECT_FALSE(sees(ofType<Dialog>()));
}

TEST_F(Hub, APopUpMayStayForBackButNotWhenAllAreClosed) {
    make<StubbornPopUp>()->open();
    pressBack();
    tapOverlay();
    EXPECT_TRUE(sees(ofType<StubbornPopUp>()));
    // The back press is used up by the open pop-up even though that pop-up refused to go.
    EXPECT_EQ(screen->ownBackActions, 0);

    // A dialog that a closing dialog opens goes in the same sweep.
    const auto askAgain = [this] { context().dispatchEventWith(OPEN_DIALOG, question("follow-up")); };
    context().dispatchEventWith(OPEN_DIALOG, {.message = "first", .callback = {this, askAgain}});
    // Closing "first" runs askAgain, which opens "follow-up" while the sweep is still under way.
    // The sweep has to look again for open pop-ups instead of working from a list made at its
    // start.
    context().dispatchEventWith(REMOVE_ALL_POPUP);
    // "first" leaves no entry of its own, since its callback is askAgain and not the one from
    // question().
    EXPECT_EQ(answers, QStringList{"follow-up CLOSE"});
    EXPECT_EQ(popUpManager().topPopUp(), nullptr);
}

TEST_F(Hub, AKeptPopUpLastsUntilLogout) {
    const auto first = keptPopUp<DefaultPopUp>();
    first->open();
    // Within one login each request for the type yields the same object. The logout closes it even
    // while it is open, and the next request gets another.
    EXPECT_EQ(keptPopUp<DefaultPopUp>(), first);
    endTheLogin();
    EXPECT_FALSE(first->isOpen());
    EXPECT_NE(keptPopUp<DefaultPopUp>(), first);
}

TEST_F(Hub, TipsQueueWithoutRepeatsAndAKeyedTipChangesInPlace) {
    // Leaves the queue as bad network, "waiting", "last". The second bad network notice repeats
    // one already there and is dropped, and "waiting" takes over the place of "old" because both
    // have the key "box".
    Utils::badNetworkHandler();
    tip({.message = "old", .key = "box"});
    Utils::badNetworkHandler();
    tip({.message = "last"});
    tip({.message = "waiting", .key = "box"});
    advance(1s);
    shot("ui/tip");
    EXPECT_EQ(textsIn(ofType<TopTip>()), QStringList{Localization::getText("COMMON.BAD_NETWORK")});

    waitForNo(textOf("COMMON.BAD_NETWORK"));
    advance(2s);
    EXPECT_TRUE(sees(text("waiting")));
    // The tip with this key is now on show, so its text changes on the banner itself. About 1.4
    // seconds of its stay are left, and a stay that began anew would overrun the 0.3 allowed.
    tip({.message = "showing", .key = "box"});
    EXPECT_NEAR(secondsUntilGone(text("showing")), 1.4, 0.3) << "the change does not lengthen the stay";

    // "last" must follow within a second, which leaves no room for a repeated notice between the
    // two. Four seconds later the banner is closed, so nothing was queued behind it either.
    waitFor(text("last"), 1s);
    advance(4s);
    EXPECT_FALSE(TopTip::instance().isOpen());
}

TEST_F(Hub, ALongLoudspeakerLineScrollsWithItsTagsAsPlainCharacters) {
    const QString words = "<font size=\"90\">Bàn 1024 đang thiếu người</font> & chờ các cao thủ vào so tài, "
                          "ai thắng ba ván liền mình tặng một triệu chip!<br>Nhanh chân nhé";
    Announcements::showBigLoudspeaker(Value::object({{"nick", "<b>Minh</b>"}, {"text", words}}));
    Announcements::showServerNotice("Máy chủ bảo trì lúc <font color=\"#ffffff\">2:00</font> sáng mai.");
    advance(1s);
    // The whole line, nick included, is found with its tags and ampersand as typed, which shows
    // that a player's text is not read as markup.
    const auto line = find(text("<b>Minh</b> : " + words));
    const QRectF banner = find<TopTip>()->stageBounds();
    const double start = line->x();
    // The line has to be longer than the banner, or it would have no reason to scroll.
    EXPECT_GT(line->stageBounds().right(), banner.right());
    shot("ui/tip-loudspeaker");

    advance(1500ms);
    // The line moves left, so x falls: by 110 to 130 design pixels in a second and a half, an
    // average of about 80 a second.
    EXPECT_NEAR(start - line->x(), layoutScale(120), layoutScale(10));
    // The scroll ends with the line's end 20 design pixels inside the banner, and 19.9 leaves room
    // for rounding. The two seconds measured next are the rest before the tip leaves.
    waitUntil([&] { return line->stageBounds().right() <= banner.right() - layoutScale(19.9); },
              "the line's end");
    EXPECT_NEAR(secondsUntilGone(textContaining("Minh")), 2, 0.3);

    advance(1s);
    EXPECT_TRUE(sees(text("Máy chủ bảo trì lúc 2:00 sáng mai."))) << "an operator's notice keeps its markup";
    shot("ui/tip-notice");
}

TEST_F(Hub, ATipWithAButtonStaysLongerAndLeavesAtAPress) {
    const auto button =
        make<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel("Chia sẻ", textStyles().smallLightTextFormat);
    button->setSize(layoutScale(QSizeF(120, 60)));
    tip({.message = Localization::getText("COMMON.GET_NEW_GLORY"),
         .image = make<Image>("rank_icon1"),
         .button = button});
    // After five seconds the button must still be there for the tap below. A tip without one is
    // gone sooner.
    advance(5s);
    shot("ui/tip-reward");
    tap(text("Chia sẻ"));
    advance(400ms);
    EXPECT_FALSE(TopTip::instance().isOpen());

    // A button acts for the account that saw it, so a logout takes such tips away, and only those.
    tip({.message = "Giải đấu sắp bắt đầu", .button = make<DynamicHitAreaButton>()});
    // This one is still queued at the logout while the first is on show, so both places are
    // checked. The plain tip behind them must survive and take the banner.
    tip({.message = "Giải thứ hai", .button = make<DynamicHitAreaButton>()});
    tip({.message = "Hẹn gặp lại"});
    advance(1s);
    endTheLogin();
    advance(1s);
    EXPECT_TRUE(sees(text("Hẹn gặp lại")));
    EXPECT_FALSE(sees(text("Giải đấu sắp bắt đầu")) || sees(text("Giải thứ hai")));
}

// The tip on show goes with the logout, and its button with it; the banner plays the next tip without one.
TEST_F(Hub, ALeavingTipsButtonNoLongerActs) {
    int presses = 0;
    const auto button =
        make<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel("Nhận", textStyles().smallLightTextFormat);
    button->setSize(layoutScale(QSizeF(120, 60)));
    button->triggered.add({button.get(), [&] { ++presses; }});
    tip({.message = Localization::getText("COMMON.GET_NEW_GLORY"), .button = button});
    advance(1s);
    endTheLogin();
    // The button is off the stage as soon as the logout returns, with no time passed for the
    // banner to slide away.
    EXPECT_FALSE(button->isOnStage());
    tip({.message = "Hẹn gặp lại"});
    advance(1s);
    EXPECT_TRUE(sees(text("Hẹn gặp lại")));
    EXPECT_FALSE(sees(text("Nhận")));
    EXPECT_EQ(presses, 0);
}

TEST_F(Hub, AnInvitationLeadsToTheTableFromTheScreenThatIsActiveAtThePress) {
    QStringList events;
    // Takes away the listeners that would start the real entry into a room, so that the one added
    // below only records it.
    context().removeEventListeners(CommandEventNames::PREPARE_LOGIN_ROOM);
    context().addEventListener(
        CommandEventNames::PREPARE_LOGIN_ROOM,
        {this, [&](const EnterRoomData& entry) {
             events += QString("enter %1 from %2").arg(entry.roomInfo->tid).arg(int(entry.enterFrom));
         }});
    const auto invite = [this] {
        context().dispatchEventWith(SHOW_FRIENDS_INVITE, {"Thu Hà", {.tid = 77}});
        advance(600ms);
    };
    const auto acceptOn = [&](const QString& id) {
        // The banner is opened before the screen changes. The press must therefore look up the
        // active screen at that moment, not the one that was there when the invitation came.
        invite();
        showBlankScreen(id);
        screen->addEventListener(ScreenNavEventNames::MAIN_PAGE_2_GAME_ROOM,
                                 {this, [&] { events += "main page"; }});
        screen->addEventListener(ScreenNavEventNames::NORMAL_HALL_2_GAME_ROOM,
                                 {this, [&] { events += "hall"; }});
        screen->addEventListener(ACCEPT_FRIENDS_INVITE, {this, [&] { events += "move"; }});
        // The second tap must not accept again: the list below holds each entry once.
        doubleTap(textOf("COMMON.CONFIRM"));
        advance(600ms);
        EXPECT_FALSE(sees(ofType<TopTipWithButton>()));
    };
    for (const auto id : {ScreenNames::MAIN_PAGE, ScreenNames::NORMAL_HALL, ScreenNames::KNOCKOUT_HALL,
                          ScreenNames::GAME_ROOM})
        acceptOn(id);
    // The main page and the normal hall each announce the change on the screen first and then
    // enter, with 1 and 2 as the origin. The other two screens together add a single "move" and no
    // entry.
    EXPECT_EQ(events, QStringList({"main page", "enter 77 from 1", "hall", "enter 77 from 2", "move"}));

    supplySelfInGame([] { return true; });
    invite();
    shot("ui/invitation");
    // invite() has already used 0.6 seconds of the banner's stay, so the whole is about 4.8. It
    // leaves unanswered, and the count of events stays at 5.
    EXPECT_NEAR(secondsUntilGone(textOf("FRIEND.INGAME_INVITE_TIP", "Thu Hà")), 4.2, 0.4);
    EXPECT_EQ(events.size(), 5);

    // The next account is not offered the last one's table, not even by a press on a banner kept from it.
    showBlankScreen(ScreenNames::MAIN_PAGE);
    invite();
    const auto banner = find<TopTipWithButton>();
    endTheLogin();
    EXPECT_FALSE(sees(ofType<TopTipWithButton>()));
    banner->validate();
    // Walks a copy of the child list, so a handler that changes the banner's children cannot upset
    // the loop. The signal is emitted directly because a banner off the stage cannot be tapped.
    for (const auto& part : std::vector(banner->children())) {
        if (const auto button = refCast<DynamicHitAreaButton>(part))
            button->triggered.emit();
    }
    advance(1s);
    EXPECT_EQ(events.size(), 5);
}

TEST_F(Hub, EventsReachTheFeaturesThatRegistered) {
    QStringList opened;
    auto& features = UIControl::instance().features;
    features.showSelfUserInfo = {this, [&] { opened += "own"; }};
    features.showOtherUserInfo = {this, [&] { opened += "other"; }};
    features.showCommonUserInfo = {this,
                                   [&](const UserCardRequest& card) { opened += QString::number(card.uid); }};
    features.showInviteCardInfo = {this, [&](int item) { opened += QString::number(item); }};
    features.showTaskReward = {this, [&](const QString& message) { opened += message; }};
    features.finishedTask = [] { return 3; };
    // Makes 5 the player's own uid, so of the two seats below the first opens "own" and the second
    // "other".
    setUser({{"uid", 5}});

    for (const int uid : {5, 6}) {
        const auto seat = make<TableUserData>();
        seat->uid = uid;
        context().dispatchEventWith(SHOW_USER_INFO, seat);
    }
    // An id of 0 opens neither the user card nor the item page. Only 77 leaves entries: 77 * 10 =
    // 770 for the card, then 77 for the item.
    for (const int id : {0, 77}) {
        context().dispatchEventWith(CommandEventNames::OPEN_USER_INFO_POP_UP, {.uid = id * 10});
        context().dispatchEventWith(SHOW_INVITE_CARD_INFO_PAGE, id);
    }
    context().dispatchEventWith(GET_TASK_REWARD, "reward");
    context().dispatchEventWith(SHOW_WEB_PAGE,
                                {.url = "http://127.0.0.1/news", .tage = WebPageRequest::SYSTEM_BROWSER});
    EXPECT_EQ(opened, QStringList({"own", "other", "770", "77", "reward"}));
    // The feature reports 3 finished tasks, and taking one reward leaves 2 in the model.
    EXPECT_EQ(model().getData(ModelKeys::CURRENRT_FINISHED_TASK), 2);
    EXPECT_EQ(device().openedUrls(), QStringList{"http://127.0.0.1/news"});
}

TEST_F(Hub, OnlyAVersionCheckThatWasAskedForSaysThatAllIsUpToDate) {
    // Asked for, but before the user's data give a curVersion, so there is nothing to compare and
    // no tip. The check after setUser() was not asked for and stays silent too.
    context().dispatchEventWith(CommandEventNames::CHECK_VERSION, true);
    setUser({{"curVersion", "0.0.1"}});
    context().dispatchEventWith(CommandEventNames::CHECK_VERSION, false);
    EXPECT_FALSE(TopTip::instance().isOpen());
    context().dispatchEventWith(CommandEventNames::CHECK_VERSION, true);
    waitFor(textOf("COMMON.UPDATE_LASTEST_VERSION"));

    // Each part of a version takes two decimal digits: "1.2.0" gives (1 * 100 + 2) * 100 + 0 =
    // 10200 and "1.3" gives 103. Letters after a part's digits are ignored, as in "2.1b", but a
    // part with no digit at all makes the whole 0.
    const std::pair<const char*, int> NUMBERS[] = {
        {"1.2.0", 10200}, {"1.3", 103}, {"2.1b", 201}, {"1.x", 0}, {"", 0}};
    for (const auto& [version, number] : NUMBERS)
        EXPECT_EQ(getVersionNumber(version), number) << version;
}

TEST_F(Hub, TheTutorialRunsOnceOffersAnUnclaimedRewardAndGivesTheGiftBack) {
    using namespace CommandEventNames;
    QStringList steps;
    auto& features = UIControl::instance().features;
    features.startTutoria = []() -> Ref<DisplayObject> { return stage().add<Label>("tutorial"); };
    features.showTutoriaReward = {this, [&] { steps += "reward"; }};
    context().addEventListener(USER_QUIT_TUTORIA, {this, [&] { steps += "quit"; }});
    setUser({{"user_gift", 12}});
    // The second start is ignored while the first tutorial runs: one label is on the stage, and
    // "left" is recorded once at the end.
    for (int start = 0; start < 2; ++start)
        context().dispatchEventWith(USER_START_TUTORIA, Callback<>(this, [&] { steps += "left"; }));
    EXPECT_EQ(count(text("tutorial")), 1);

    // A bit of "0" means the reward is unclaimed and brings "reward". A bit of 1 and text that
    // does not parse both bring "quit".
    for (const char* course : {R"({"bit":"0"})", R"({"bit":1})", "no json"}) {
        userData()->set("newCourse", course);
        // Stands for a change made during the tutorial. Completing it must put back the 12 that
        // was there at the start, in every pass.
        userData()->set("user_gift", 99);
        context().dispatchEventWith(USER_COMLETE_TUTORIA);
        EXPECT_EQ(userField("user_gift").toInt(), 12);
    }
    // Leaving must also work once the user's data are gone.
    model().clearData(ModelKeys::USER_DATA);
    context().dispatchEventWith(USER_QUIT_TUTORIA_AND_CLEAN_ROOM);
    EXPECT_EQ(steps, QStringList({"reward", "quit", "quit", "left"}));
    // The callback has run already, but the tutorial stays on the stage for a moment, and is gone
    // within 0.6 seconds.
    EXPECT_TRUE(sees(text("tutorial")));
    advance(600ms);
    EXPECT_FALSE(sees(text("tutorial")));
}

} // namespace

} // namespace cardora
