/*
 * Plays the mailbox from the badge on the main page to reading, claiming, swiping and deleting
 * letters, and checks the client's list against the server's mailbox and journal. Every test
 * starts on the main page with three letters, listed with the newest on top: a welcome with gifts,
 * a rose from a friend and a maintenance notice. Mail delivered later is announced by a push, on
 * which the client loads its lists again, so the tests let time pass before they look. Opening the
 * box selects a letter, and that selection is what marks it as read on the server.
 */
#include "devserver/control/Journal.h"
#include "devserver/features/DollBook.h"
#include "devserver/features/Mailbox.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/mail/MessageVO.h"
#include "domain/store/StoreRequest.h"
#include "features/mail/popup/MailPopUp.h"
#include "features/mail/rows/MailItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/widgets/List.h"
#include "tests/journeys/login/LoginJourney.h"
#include "tests/support/Letters.h"
#include "ui/effects/Juhua.h"
#include "ui/tips/TopTipView.h"

#include <functional>

namespace cardora {

namespace {

using namespace CommandEventNames;

const Query MAILBOX = ofType<MailPopUp>();
const Query MAIL_ROW = ofType<MailItemRender>();
const Query BADGE = picture("activity_home_num_background");
// The operations under which the journal files the requests; the tests count them to prove that
// something was asked for once or not at all.
constexpr char READ[] = "msg/read";
constexpr char CLAIM[] = "msg/reward";
constexpr char DELETE[] = "msg/ignore";

class Mail : public LoginJourney {
public:
    // The friend gets the name before the letters are made, since the title of the rose carries
    // it. The letters are granted before launch(), so that the first load after the login already
    // finds them.
    void SetUp() override {
        devserver::Account& friendly = *server.world().account(*server.player().friends.begin());
        friendly.nick = "Bích Yến";
        server.grant({.letters = {maintenanceNotice(), roseFrom(friendly), welcomeLetter(server.player())}});
        launch();
        chooseGuest();
        waitForMainPage();
    }

    void openMailbox() {
        tap(picture("main_email_btn_icon"));
        waitFor(MAILBOX);
        advance(1s);
    }

    void closeMailbox() {
        tap(named("close").within(MAILBOX));
        advance(1s);
    }

    // Reads the items from the list on the screen, so the mailbox has to be open. It gives a
    // reference to the widget's own items; the tests call it anew after a change instead of
    // keeping it.
    [[nodiscard]] const std::vector<Ref<MessageVO>>& messages() const {
        return find<List<Ref<MessageVO>>>()->items();
    }

    // The server's side of the mailbox. Deletions are checked here as well as in messages(), as a
    // letter gone from the screen alone would come back with the next load.
    devserver::Mailbox& box() { return devserver::mailboxOf(server.player()); }

    /// The title and its count stand together in the middle of the list's column, clear of the delete-all
    /// button.
    void expectTheTitleInTheMiddleOfItsColumn(const QString& count) const {
        const QRectF column = find(picture("mail-panel").within(MAILBOX))->stageBounds();
        // The rectangles of the title and its count are united, because the pair is centred as a
        // whole and the title moves when the count gets wider.
        const QRectF title = find(textOf("EMAIL.PANEL_TITLE").within(MAILBOX))
                                 ->stageBounds()
                                 .united(find(text(count).within(MAILBOX))->stageBounds());
        EXPECT_NEAR(title.center().x(), column.center().x(), 1) << count.toStdString();
        // Goes over what is found, so the check also holds for a mailbox that shows no such
        // button.
        for (const auto& deleteAll : findAll(picture("mail-delete-all-up").within(MAILBOX)))
            EXPECT_GT(title.left(), deleteAll->stageBounds().right()) << count.toStdString();
    }
};

TEST_F(Mail, NewMailRaisesTheBadgeAndOpeningClearsItShowingAndReadingTheNewest) {
    EXPECT_TRUE(sees(BADGE)) << "every message is new to a fresh installation";
    openMailbox();
    EXPECT_FALSE(sees(BADGE));
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_TRUE(sees(text("Quà chào mừng").within(MAILBOX)));
    EXPECT_TRUE(sees(textContaining("Chào mừng " + userData()->nick())));
    EXPECT_TRUE(sees(text("(2)"))) << "what still waits: the two with gifts, not the one read before";
    expectTheTitleInTheMiddleOfItsColumn("(2)");
    // Opening the box chose the newest letter and so read it, without a tap. It still counts among
    // the two that wait, because its gifts are not claimed.
    EXPECT_EQ(server.journal().count(READ), 1);
    EXPECT_EQ(server.journal().last(READ).text("id"), messages()[0]->id);
    shot("mail/mailbox");
    closeMailbox();

    server.journal().clear();
    // The body and title are numbers of templates, and the fields fill their gaps in the form of a
    // name and a value: rank 2 and match "Đêm vàng" give the sentence expected below. The journal
    // was cleared just before, so the reads are counted from zero again.
    devserver::deliverMail(server.world(), server.player(),
                           {.kind = devserver::MailKind::PRIZE,
                            .body = "1",
                            .bodyFields = "<#rank##2#><#match##Đêm vàng#>",
                            .title = "4",
                            .titleFields = "<#match##Đêm vàng#>",
                            .items = {{.name = "Chip", .chips = 2'000'000}}});
    waitUntil([&] { return sees(BADGE); }, "the badge of the new mail");
    shot("mail/badge");
    // Opening the box again returns to the letter shown last time and does not jump to the new
    // one, so nothing is read until the prize is tapped.
    openMailbox();
    EXPECT_FALSE(sees(BADGE));
    EXPECT_EQ(messages()[0]->msgTitle, "Thưởng giải Đêm vàng");
    EXPECT_EQ(messages()[0]->message, "Bạn về hạng 2 ở giải Đêm vàng. Phần thưởng được gửi kèm thư này.");
    EXPECT_TRUE(sees(text("Quà chào mừng").within(MAILBOX))) << "the message shown last time, now second";
    EXPECT_EQ(server.journal().count(READ), 0) << "it was read already";
    tap(textContaining("Thưởng giải").within(MAIL_ROW));
    advance(0.5s);
    EXPECT_TRUE(sees(textContaining("hạng 2 ở giải Đêm vàng")));
    EXPECT_EQ(server.journal().count(READ), 1);
    shot("mail/prize");
}

TEST_F(Mail, AClaimTipsWhatCameAndGreysItsButtonWhileClaimingAllIsForVips) {
    const qint64 before = userData()->money();
    openMailbox();
    tap(textOf("EMAIL.GET_ATTACH").within(MAILBOX));
    waitFor(textOf("EMAIL.GET_ATTACH_TIPS", "100,000 chip, 1 Thẻ mời giải đấu").within(ofType<TopTipView>()));
    // The tip comes with the reply to the claim, but the chips come with a push after it. The
    // money is therefore compared after a second, with the amount before and with the server's own
    // figure.
    advance(1s);
    EXPECT_TRUE(sees(textOf("EMAIL.AREADY_GOT").within(MAILBOX)));
    EXPECT_EQ(userData()->money(), before + 100'000) << "the chips come with the push";
    EXPECT_EQ(server.player().prop(devserver::Prop::INVITATION_CARD), 1) << "and the ticket is the player's";
    EXPECT_EQ(userData()->money(), server.player().money());
    EXPECT_TRUE(sees(text("(1)").within(MAILBOX))) << "only the rose still waits";
    shot("mail/claimed");

    tap(textOf("EMAIL.AREADY_GOT").within(MAILBOX));
    advance(0.5s);
    EXPECT_EQ(server.journal().count(CLAIM), 1) << "a claimed message claims nothing more";

    // Collects the pages that the store is asked to open, so that the way to the VIP page can be
    // checked by the request alone.
    QStringList pages;
    context().addEventListener(OPEN_STORE_POPUP,
                               {this, [&](const StoreRequest& request) { pages << request.page; }});
    // A player who is no VIP gets an offer instead of a claim. The journal must still hold the
    // single claim made above.
    tap(textOf("EMAIL.GET_ALL_ATTACH"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("EMAIL.VIP_TXT")));
    shot("mail/claim-all-for-vips");
    tap(textOf("EMAIL.BE_VIP"));
    EXPECT_EQ(pages, QStringList{StoreRequest::VIP_PAGE});
    EXPECT_EQ(server.journal().count(CLAIM), 1) << "claiming all is not asked for";
}

TEST_F(Mail, DeletingAMessageThatStillBringsSomethingAsksFirstAndDeletingAllEmptiesTheBox) {
    openMailbox();
    // The welcome still holds its gifts, so the delete button leads to a question first, and the
    // server hears nothing until that is confirmed.
    swipeLeft(text("Quà chào mừng").within(MAIL_ROW));
    ASSERT_TRUE(sees(textOf("EMAIL.DELETE_TXT")));
    shot("mail/swiped");
    tap(textOf("EMAIL.DELETE_TXT"));
    advance(0.5s);
    ASSERT_TRUE(sees(textOf("EMAIL.DELETE_ATTACH_WARM")));
    EXPECT_EQ(server.journal().count(DELETE), 0);
    tap(textOf("COMMON.CONFIRM"));
    advance(1s);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(box().mails.size(), 2u);
    EXPECT_FALSE(sees(text("Quà chào mừng").within(MAIL_ROW)));

    tap(picture("mail-delete-all-up"));
    advance(0.5s);
    EXPECT_TRUE(sees(textContaining(Localization::getText("EMAIL.DELETE_WARM"))));
    tap(textOf("COMMON.CONFIRM"));
    advance(1s);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(box().mails.empty());
    EXPECT_TRUE(sees(text("(0)")));
    // With no letter left there is nothing to claim, so the button goes too.
    EXPECT_FALSE(sees(textOf("EMAIL.GET_ALL_ATTACH")));
    shot("mail/emptied");

    // The next refresh finds the box still empty, and has nothing to choose.
    model().setData(ModelKeys::USER_MESSAGE_LIST_ALL, RecordList<MessageVO>{});
    advance(1s);
    EXPECT_TRUE(sees(text("(0)")));
}

// The content follows the finger; going back right of the start closes at once, and a drift up or down gives
// the swipe up only past 100. Whatever the gesture did, the release chooses the message.
TEST_F(Mail, ASwipeSlidesTheMessageAsideAndEveryReleaseChoosesIt) {
    openMailbox();
    const auto& list = *find<List<Ref<MessageVO>>>();
    const Query deleteButton = textOf("EMAIL.DELETE_TXT");
    // The moves are offsets from the point of the press, not steps from one to the next, and are
    // scaled to the layout before use.
    struct Case {
        const char* row;
        std::vector<QPointF> moves;
        bool shownBeforeRelease;
        bool openAfterRelease;
    };
    // In turn: 40 to the left shows the button but is too short to stay open; going to 6 right of
    // the start closes the row before the release; a drift of 70 downwards is still tolerated, and
    // 80 to the left stays open; a drift of 110 ends the swipe, and the later move to 100 left
    // does not take it up again; 130 to the left stays open.
    const std::vector<Case> cases{
        {"Thông báo bảo trì", {{-20, 4}, {-40, 10}}, true, false},
        {"Quà từ Bích Yến", {{-40, 0}, {-70, 0}, {6, 0}}, false, false},
        {"Quà từ Bích Yến", {{-30, 0}, {-70, 0}, {-80, 70}}, true, true},
        {"Quà từ Bích Yến", {{-30, 0}, {-80, 0}, {-80, 110}, {-100, 0}}, false, false},
        {"Quà chào mừng", {{-40, 0}, {-80, 0}, {-130, 0}}, true, true},
    };
    for (const Case& gesture : cases) {
        SCOPED_TRACE(QString("%1, %2 moves").arg(gesture.row).arg(gesture.moves.size()).toStdString());
        // The place of the row is found by its title, since the release must select this very
        // letter whatever the swipe came to.
        const int index =
            int(std::ranges::find(list.items(), gesture.row, &MessageVO::msgTitle) - list.items().begin());
        const QPointF start = centerOf(text(gesture.row).within(MAIL_ROW));
        press(start);
        for (const QPointF& move : gesture.moves)
            moveTo(start + layoutScale(move));
        EXPECT_EQ(sees(deleteButton), gesture.shownBeforeRelease);
        release();
        advance(0.3s);
        EXPECT_EQ(sees(deleteButton), gesture.openAfterRelease);
        EXPECT_EQ(list.selectedIndex(), index);
        EXPECT_TRUE(sees(textContaining(list.items()[index]->message.left(20)))) << "the message is shown";
        // Closes the row that the gesture may have left open, so the next case starts from rows at
        // rest.
        tap(textOf("EMAIL.PANEL_TITLE"));
        advance(0.3s);
        EXPECT_FALSE(sees(deleteButton)) << "a tap in the mailbox closes every row";
    }
}

TEST_F(Mail, AReadAnsweredWithoutItsIdIsAskedForOnce) {
    // Every read gets this answer, as no once() limits it. The client finds no id in it and leaves
    // the letter unread, but must not ask again during the five seconds.
    server.on(READ).reply(R"({"ret":1})");
    openMailbox();
    advance(5s);
    EXPECT_EQ(server.journal().count(READ), 1);
    EXPECT_FALSE(messages()[0]->hasReaded);
}

TEST_F(Mail, TheSelectionStaysWithTheMessageWhenNewOnesArriveOnTop) {
    openMailbox();
    tap(text("Thông báo bảo trì").within(MAIL_ROW));
    advance(0.5s);
    closeMailbox();
    // The letters arrive while the box is closed. The notice chosen before stood at index 2, and
    // two newer ones on top move it to 4; a selection kept by index would now show another letter.
    for (int mail = 0; mail < 2; ++mail)
        devserver::deliverMail(server.world(), server.player(),
                               {.body = "3", .bodyFields = "<#days##100#>", .title = "3"});
    advance(2s);
    openMailbox();
    ASSERT_EQ(messages().size(), 5u);
    EXPECT_EQ(find<List<Ref<MessageVO>>>()->selectedIndex(), 4);
    EXPECT_TRUE(sees(textContaining("bảo trì lúc 02:00 ngày mai")));
}

// A long letter scrolls in the room above its sender line, and its last words can be brought into view.
TEST_F(Mail, ALongLetterScrollsAboveTheSenderLineToItsLastWord) {
    // Twelve numbered sentences make the letter taller than its window, and the closing words mark
    // the label by which the body is found.
    QString notice;
    for (int line = 1; line <= 12; ++line)
        notice += QString("đợt %1 từ 02:00 đến 03:00 sáng, các bàn chơi tạm đóng và mở lại ngay sau đó, ")
                      .arg(line);
    notice += "hết thư";
    devserver::deliverMail(server.world(), server.player(),
                           {.body = "2", .bodyFields = "<#time##" + notice + "#>", .title = "2"});
    advance(2s);
    openMailbox(); // the newest letter is the one shown

    const Query body = textContaining("hết thư").within(MAILBOX);
    const auto label = find(body);
    ASSERT_TRUE(label);
    // Climbs from the label to the nearest parent that clips its content; that parent is the
    // window through which the letter is seen. Without one the loop ends at null, and the
    // assertion stops the test.
    const DisplayObject* box = label->parent();
    while (box && !box->clipRect())
        box = box->parent();
    ASSERT_TRUE(box) << "the body is shown through a window";
    // The clip rectangle is in the parent's own coordinates and has to be mapped to the stage
    // before it can be compared with stageBounds().
    const QRectF window = box->transformToStage().mapRect(*box->clipRect());
    const QRectF sender =
        find(textContaining(Localization::getText("EMAIL.FROM")).within(MAILBOX))->stageBounds();
    EXPECT_LE(window.bottom(), sender.top()) << "the body stops above the sender line";
    EXPECT_GT(label->stageBounds().bottom(), window.bottom()) << "the letter is longer than its window";
    EXPECT_NEAR(label->stageBounds().top(), window.top(), 1) << "a letter opens at its first line";
    shot("mail/long-letter");

    const QPointF start = window.center();
    // Drags upwards in ten steps of a quarter of the window, two and a half window heights in all,
    // and then leaves two seconds for the movement to end.
    press(start);
    for (int step = 1; step <= 10; ++step)
        moveTo(start - QPointF(0, step * window.height() / 4));
    release();
    advance(2s);
    EXPECT_LE(label->stageBounds().bottom(), window.bottom() + 1) << "the last line comes into view";
    // The last line must not have been pushed out over the top of the window either.
    EXPECT_GT(label->stageBounds().bottom(), window.top());
    shot("mail/long-letter-end");

    // Chooses another letter and then the long one again, which must not keep its scrolled
    // position.
    tap(text("Quà chào mừng").within(MAIL_ROW));
    advance(0.5s);
    // The long letter is the newest and so has the topmost row. The row is picked by its place on
    // the stage, which does not depend on the order in which findAll() gives the rows.
    const auto rows = findAll(MAIL_ROW);
    tap(exactly(
        *std::ranges::min_element(rows, {}, [](const auto& row) { return row->stageBounds().top(); })));
    advance(0.5s);
    EXPECT_NEAR(label->stageBounds().top(), window.top(), 1) << "shown again, the letter starts at its top";
}

TEST_F(Mail, ClaimingAllTipsOnlyWhenSomethingWasClaimed) {
    // Set on both sides: the client decides by its own record whether to offer the claim, and the
    // server has an account of its own.
    userData()->set("vip", 2);
    server.player().vip = 2;
    openMailbox();
    // A reply that lists two letters, both with ret 0, is a refusal of each, although the request
    // as a whole was answered. It must bring no tip and leave the letters claimable.
    server.on(CLAIM).reply(R"([{"id":1,"ret":0},{"id":2,"ret":0}])").once();
    tap(textOf("EMAIL.GET_ALL_ATTACH"));
    advance(3s);
    EXPECT_FALSE(sees(textOf("EMAIL.GET_ALL_ATTACH_TIPS"))) << "every entry was refused";
    EXPECT_FALSE(messages()[0]->hasGetAttachs);

    const qint64 before = userData()->money();
    tap(textOf("EMAIL.GET_ALL_ATTACH"));
    waitFor(textOf("EMAIL.GET_ALL_ATTACH_TIPS").within(ofType<TopTipView>()));
    // Claiming all is one request with a common id, not one for each letter. Both letters with
    // gifts, at index 0 and 1, are then marked as claimed.
    EXPECT_EQ(server.journal().last(CLAIM).text("id"), ALL_MAIL);
    EXPECT_TRUE(messages()[0]->hasGetAttachs && messages()[1]->hasGetAttachs);
    EXPECT_TRUE(sees(textOf("EMAIL.AREADY_GOT")));
    advance(1s);
    EXPECT_EQ(userData()->money(), before + 100'000);
}

TEST_F(Mail, EachLoadFreesItselfAndANoticeDuringALoadAsksForNothingMore) {
    // The first load that the notice starts is refused. If a failed load went on counting as under
    // way, the second notice would start none, and the count would not reach three.
    server.on("msg/dashboard").refuse().once();
    devserver::postDashboardNotice(server.world(),
                                   {.text = "2", .fields = "<#match##Đêm vàng#><#time##20:00#>"});
    advance(2s);
    ASSERT_EQ(server.journal().count("msg/dashboard"), 2) << server.journal().names().join(" ").toStdString();
    devserver::postDashboardNotice(server.world(), {.text = "1", .fields = "<#event##Tết#>"});
    waitUntil([&] { return server.journal().count("msg/dashboard") == 3; }, "a failed load keeps none back");
    advance(1s);
    const auto notices = model().getData(ModelKeys::DOSH_BOARD_MESSAGE_LIST);
    ASSERT_EQ(notices.size(), 2u);
    // The newest notice comes first. The one whose load was refused is in the list as well,
    // brought along by the later load.
    EXPECT_EQ(notices[0]->message, "Sự kiện Tết đang diễn ra, đừng bỏ lỡ!");

    server.journal().clear();
    // The delay holds the first load open while the second notice comes in, which must then start
    // no load of its own. Five seconds are enough for the reply to arrive.
    server.on("msg/get").delay(3s).once();
    context().dispatchEventWith(NEW_MESSAGE_NOTICE);
    context().dispatchEventWith(NEW_MESSAGE_NOTICE);
    advance(5s);
    EXPECT_EQ(server.journal().count("msg/get"), 1);
    EXPECT_EQ(model().getData(ModelKeys::USER_MESSAGE_LIST_ALL).size(), 3u);
}

TEST_F(Mail, TheBoxSpinsWhileItsLettersLoadAndSaysWhenItHasNone) {
    logOut();
    // The delay is set before the new login, so that the first load of the letters already meets
    // it and is still under way when the box is opened.
    server.on("msg/get").delay(5s).once();
    chooseGuest();
    waitForMainPage();
    openMailbox();
    EXPECT_TRUE(sees(ofType<Juhua>().within(MAILBOX)));
    shot("mail/loading");
    advance(5s);
    EXPECT_FALSE(sees(ofType<Juhua>()));
    EXPECT_FALSE(messages().empty());

    // Empties the box on the server alone; the notice below makes the client load it again while
    // the mailbox is closed.
    box().mails.clear();
    closeMailbox();
    context().dispatchEventWith(NEW_MESSAGE_NOTICE);
    advance(2s);
    openMailbox();
    EXPECT_TRUE(sees(textOf("LOGIN.NO_MESSAGE_HINT").within(MAILBOX)));
    expectTheTitleInTheMiddleOfItsColumn("(0)");
    shot("mail/empty");
}

// A refused and a lost load both end the spinner with the reason, and the next opening asks again.
TEST_F(Mail, AFailedLoadSaysSoAndTheNextOpeningAsksAgain) {
    struct Failure {
        std::function<void()> fail;
        Duration answered;
        QString shot;
    };
    // A refusal is an answer and shows within a second. A lost request shows only when the client
    // gives up waiting, for which 25 seconds are allowed.
    const Failure failures[] = {
        {[&] { server.on("msg/get").refuse().once(); }, 1s, "mail/failed-refused"},
        {[&] { server.on("msg/get").silence().once(); }, 25s, "mail/failed-lost"},
    };
    // The fault is in place before the box is opened, since opening it starts a load. It serves
    // one request, so the second opening gets the three letters.
    for (const auto& [fail, answered, name] : failures) {
        fail();
        openMailbox();
        advance(answered);
        EXPECT_TRUE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG").within(MAILBOX)));
        EXPECT_FALSE(sees(ofType<Juhua>().within(MAILBOX)));
        EXPECT_TRUE(messages().empty());
        shot(name);
        closeMailbox();
        openMailbox();
        EXPECT_FALSE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG")));
        EXPECT_EQ(messages().size(), 3u);
        closeMailbox();
    }
}

// The doll that a friend's ask names goes from the player's collection to the friend's, once there is one.
TEST_F(Mail, TheMessageEventsWithoutASenderReadSendAndDelete) {
    openMailbox();
    const auto friendly = model().getData(ModelKeys::USER_MESSAGE_LIST_FRIEND).at(0);
    devserver::Account& asker = *server.world().account(*server.player().friends.begin());
    // Turns the friend's letter on the client into an ask for doll 4 from the account at the
    // server, and gives the player one such doll to send.
    friendly->UserId = asker.uid;
    friendly->dollId = 4;
    server.player().state.get<devserver::DollBook>().counts[4] = 1;
    context().dispatchEventWith(MESSAGE_SEND_DOLL, friendly);
    waitFor(textOf("ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_SUCCEED"));
    EXPECT_TRUE(friendly->hasReaded);
    // These events post user/readmsg and user/deletemsg, not the msg operations that the mailbox
    // itself uses.
    EXPECT_EQ(server.journal().last("user/readmsg").text("id"), friendly->id);
    EXPECT_EQ(server.journal().last("doll/get").integer("dollid"), 4);
    EXPECT_EQ(server.player().state.get<devserver::DollBook>().counts[4], 0);
    EXPECT_EQ(asker.state.get<devserver::DollBook>().counts[4], 1);
    advance(3s);
    // The one doll has gone to the friend, so the same event now meets a count of zero and is
    // turned down.
    context().dispatchEventWith(MESSAGE_SEND_DOLL, friendly);
    waitFor(textOf("ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_INSUFFICIENT_QUANTITY"));

    context().dispatchEventWith(MESSAGE_DELETE, friendly);
    advance(1s);
    EXPECT_EQ(server.journal().last("user/deletemsg").text("type"), MessageVO::PLAYER_MESSAGE);
    // The letter has to leave the list of its kind, the list on the screen and the server's
    // mailbox, which keeps the other two.
    EXPECT_TRUE(model().getData(ModelKeys::USER_MESSAGE_LIST_FRIEND).empty());
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(box().mails.size(), 2u);

    const auto notice = model().getData(ModelKeys::USER_MESSAGE_LIST_SYSTEM).at(0);
    context().dispatchEventWith(MESSAGE_I_KNOW, notice);
    advance(1s);
    EXPECT_TRUE(notice->hasReaded);
    EXPECT_EQ(server.journal().last("user/readmsg").text("id"), notice->id);
}

} // namespace

} // namespace cardora
