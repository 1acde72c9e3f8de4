/*
 * Sends feedback through the help pop-up and checks what reaches the test server, which tip the
 * player sees and what the history then holds. A message with a picture makes two requests, first
 * UPLOAD and then SET_NEW with the picture's address; its text joins the shown history at once and
 * is taken out again if either fails. The fixture gathers the top tips, sets a picture chooser
 * that hands over a generated file, and reads the history from the model. Other tests cover the
 * page before the login, which uses EARLY, and a change of account.
 */
#include "devserver/features/FeedbackBox.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/feedback/FeedbackVO.h"
#include "domain/feedback/UserFeedback.h"
#include "domain/notices/TopTipRequest.h"
#include "features/settings/feedback/FeedbackMessageBox.h"
#include "features/settings/feedback/HelpPopUpFeedBackPage.h"
#include "features/settings/feedback/LoginFeedBackPage.h"
#include "features/settings/help/HelpPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/ImagePicker.h"
#include "platform/display/Image.h"
#include "platform/storage/Pictures.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"
#include "tests/journeys/settings/HelpJourney.h"
#include "ui/effects/Juhua.h"
#include "ui/rows/NewFeedBackItemRender.h"
#include "util/Formatter.h"

#include <QBuffer>

#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace cardora {

namespace {

constexpr auto SET_NEW = "feedback/setNew";
constexpr auto GET_LIST = "feedback/getList";
constexpr auto UPLOAD = "upload/photo";
constexpr auto EARLY = "feedback/setBeforeLogin";
constexpr int FEEDBACK_TAB = 3;
/// A picture is read and scaled beside the main thread; the game's clock runs on meanwhile.
constexpr Duration READING = 60s;

class Feedback : public HelpJourney {
protected:
    QStringList tips;
    QTemporaryDir pictures;

    // Listens from the fixture's construction, so tips shown during the login are gathered too;
    // the list is never emptied, which is why tests mostly look at its last entry.
    Feedback() {
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips.append(tip.message); }});
    }

    void open() { HelpJourney::open(FEEDBACK_TAB); }

    [[nodiscard]] TextInput& field() const { return *find<TextInput>(); }
    void write(const QString& text) {
        tap(ofType<TextInput>());
        type(text);
    }

    void chooseKind(int index) {
        tap(text(Localization::getArrayText("SETTING.HELP_PAGE_FEED_BACK_ITEM", index)));
        advance(1s);
    }

    void send() {
        tap(textOf("SETTING.SEND"));
        advance(100ms);
    }

    /// Lets the picker give a picture of that size, drawn as a PNG file, and waits for its preview.
    void pickPicture(QSize size) {
        choosePicture(size);
        waitForNo(picture("feed-back-upload-btn-up-icon"), READING);
    }

    // Returns about 100 ms after the choice, when the picture may still be being read, so a test
    // can look at the spinner; pickPicture waits for the preview on top of this.
    void choosePicture(QSize size) {
        QImage drawn(size, QImage::Format_RGB32);
        drawn.fill(QColor(40, 120, 200));
        const QString path =
            pictures.filePath(QString("shot-%1x%2.png").arg(size.width()).arg(size.height()));
        drawn.save(path, "PNG");
        // The chooser answers at once with the file's path and has to be set before the tap that
        // calls for it.
        extension<ImagePicker>().setChooser([path](const Callback<QString>& chosen) { chosen(path); });
        tap(picture("feed-back-upload-btn-up-icon"));
        advance(100ms);
    }

    // The button is found by climbing from its label to the nearest Button above it; a label
    // outside of one counts as disabled.
    [[nodiscard]] bool isSendEnabled() const {
        const auto label = find(textOf("SETTING.SEND"));
        for (DisplayObject* above = label->parent(); above; above = above->parent()) {
            if (const auto* button = dynamic_cast<Button*>(above))
                return button->isEnabled();
        }
        return false;
    }

    [[nodiscard]] devserver::FeedbackBox& box() {
        return server.player().state.get<devserver::FeedbackBox>();
    }

    [[nodiscard]] RecordList<FeedbackVO> shownHistory() const {
        // The model holds either the list or, after a failed load, a text with the error; the text
        // gives an empty list here.
        const auto stored = model().getData(ModelKeys::USER_FEEDBACK_LIST);
        const auto* entries = std::get_if<RecordList<FeedbackVO>>(&stored);
        return entries ? *entries : RecordList<FeedbackVO>{};
    }

    [[nodiscard]] QStringList historyTexts() const {
        QStringList texts;
        for (const auto& entry : shownHistory())
            texts << entry->userFeedback;
        return texts;
    }

    [[nodiscard]] QStringList serverTexts() {
        QStringList texts;
        for (const auto& message : box().messages)
            texts << message.content;
        return texts;
    }

    // Long enough for a silent request to be given up and its tip to show.
    void waitForReplies() { advance(25s); }

    /// What the stand-in serves at that address.
    [[nodiscard]] QByteArray storedFile(const QString& url) {
        QByteArray content;
        server.request({url}, [&content](const devserver::HttpReply& reply) { content = reply.body; });
        return content;
    }
};

} // namespace

TEST_F(Feedback, EachKindHasItsPromptAndBlanksNeverEnableSend) {
    logIn();
    open();
    shot("feedback/start");
    EXPECT_TRUE(sees(textOf("SETTING.FEEDBACK_PAY_QUESTION")));
    EXPECT_FALSE(isSendEnabled());
    // In the order of the kinds, so that an index into the list is also the one given to
    // chooseKind.
    const std::vector<const char*> prompts{"SETTING.FEEDBACK_PAY_QUESTION",
                                           "SETTING.FEEDBACK_ACCOUNT_NUMBER_QUESTION",
                                           "SETTING.FEEDBACK_GAME_QUESTION", "SETTING.FEEDBACK_ADVICE"};
    // Counts down, because the page opens on kind 0: each choice is then a real change, and the
    // last one ends on kind 0 for the text below.
    for (int kind = 3; kind >= 0; --kind) {
        chooseKind(kind);
        EXPECT_TRUE(sees(textOf(prompts[kind])));
        write("   \n ");
        EXPECT_FALSE(isSendEnabled());
        pressKey(Qt::Key_Escape);
    }
    write("Nạp thẻ 100k chưa nhận được chip");
    EXPECT_TRUE(isSendEnabled());
    chooseKind(2);
    // Changing the kind drops the draft, which disables the button again.
    EXPECT_TRUE(field().text().isEmpty());
    EXPECT_FALSE(isSendEnabled());
}

TEST_F(Feedback, AnAdviceWithAPictureGoesUpSquaredAndItsAnswerShowsLater) {
    logIn();
    open();
    chooseKind(3);
    write("  Nên thêm bàn 6 người chơi nhanh hơn 😀 ");
    choosePicture({1200, 600});
    EXPECT_TRUE(sees(picture("feed-back-upload-btn-up-icon")));
    waitForNo(picture("feed-back-upload-btn-up-icon"), READING);
    EXPECT_FALSE(sees(ofType<Juhua>()));
    shot("feedback/preview");
    send();
    // The entry is shown without waiting for the server, and the blanks at both ends stay in it.
    EXPECT_EQ(historyTexts().value(0), "  Nên thêm bàn 6 người chơi nhanh hơn 😀 ");
    waitUntil([this] { return server.journal().count(SET_NEW) == 1; }, "the message");

    EXPECT_EQ(server.journal().count(UPLOAD), 1);
    const auto message = server.journal().last(SET_NEW);
    EXPECT_EQ(message.integer("type"), 1003);
    EXPECT_EQ(message.text("content"), "  Nên thêm bàn 6 người chơi nhanh hơn 😀 ");
    EXPECT_FALSE(message.text("key").isEmpty());
    const QByteArray stored = storedFile(message.text("url"));
    // FF D8 opens a JPEG file, so the chosen PNG was encoded anew; the 1200 × 600 picture comes
    // out as a square of 600.
    EXPECT_TRUE(stored.startsWith("\xFF\xD8"));
    EXPECT_EQ(Pictures::decode(stored).size(), QSize(600, 600));
    EXPECT_EQ(box().messages.front().url, message.text("url"));
    advance(1s);
    EXPECT_EQ(tips.last(), Localization::getText("SETTING.FEEDBACK_SUCCEED"));
    shot("feedback/sent");

    close();
    // The time away lets the test server's answer arrive before the reopening loads the history
    // again.
    advance(61s);
    open();
    waitUntil([this] { return !shownHistory().empty(); }, "the history");
    ASSERT_TRUE(shownHistory().front()->hasReply());
    EXPECT_TRUE(sees(textContaining("Cảm ơn bạn đã liên hệ")));
    EXPECT_EQ(
        count(
            textContaining(Clock::wallTime().toString("yyyy/MM/dd")).within(ofType<NewFeedBackItemRender>())),
        2);
    shot("feedback/answered");
}

// A photo of many megabytes is read and scaled while the frames go on, with a spinner over its button.
TEST_F(Feedback, ALargePhotoTurnsASpinnerUntilItsPreviewIsThere) {
    logIn();
    open();
    chooseKind(3);
    choosePicture({6000, 4000});
    advance(1100ms);
    // Either outcome is accepted, because the reading takes real time and the preview may be there
    // already after these frames.
    EXPECT_TRUE(sees(ofType<Juhua>()) || !sees(picture("feed-back-upload-btn-up-icon")))
        << "the button shows the spinner until the preview comes";
    waitForNo(picture("feed-back-upload-btn-up-icon"), READING);
    EXPECT_FALSE(sees(ofType<Juhua>()));
    shot("feedback/large-photo-preview");
}

TEST_F(Feedback, ALongReportCountsItsRoomAndSaysWhereItEndsAndAFileThatIsNoPictureIsNamed) {
    logIn();
    open();
    chooseKind(2);
    write(QString(100, u'à'));
    EXPECT_TRUE(sees(text("100/120")));
    EXPECT_TRUE(tips.isEmpty());
    // Of these 40 letters 20 still fit: 100 + 20 = 120, and the rest are cut off.
    type(QString(40, u'b'));
    advance(0.5s);
    EXPECT_EQ(field().text().size(), FeedbackMessageBox::MAX_CHARS);
    EXPECT_TRUE(sees(text("120/120")));
    EXPECT_EQ(tips, QStringList{Localization::getText("SETTING.FEEDBACK_TOO_LONG", 120)})
        << "once, as the text reaches the end of its room";
    shot("feedback/full");

    const QString empty = pictures.filePath("empty.png");
    // Opening for writing creates a file of no bytes, which exists but cannot be decoded as a
    // picture.
    QFile(empty).open(QIODevice::WriteOnly);
    extension<ImagePicker>().setChooser([empty](const Callback<QString>& chosen) { chosen(empty); });
    tap(picture("feed-back-upload-btn-up-icon"));
    waitUntil(
        [this] {
            return !tips.isEmpty() && tips.last() == Localization::getText("COMMON.PICTURE_UNREADABLE");
        },
        "the word on the file", READING);
    EXPECT_TRUE(sees(picture("feed-back-upload-btn-up-icon")));
}

// Closing the help drops a picture chosen but not sent, so that the next message does not carry it unseen.
TEST_F(Feedback, APictureLeftUnsentGoesWithTheClosingOfTheHelp) {
    logIn();
    open();
    pickPicture({600, 600});
    advance(600ms);
    close();
    open();
    EXPECT_TRUE(sees(picture("feed-back-upload-btn-up-icon")));
    write("Chỉ có chữ");
    send();
    waitUntil([this] { return server.journal().count(SET_NEW) == 1; }, "the message");
    EXPECT_EQ(server.journal().count(UPLOAD), 0);
    EXPECT_FALSE(server.journal().last(SET_NEW).has("url"));
}

TEST_F(Feedback, AFailedUploadSendsNoMessageAndLeavesNoEntry) {
    logIn();
    for (const bool isSilent : {false, true}) {
        if (isSilent)
            server.on(UPLOAD).silence().once();
        else
            server.on(UPLOAD).rubbish().once();
        open();
        write(isSilent ? "Ảnh bị treo" : "Ảnh lỗi");
        pickPicture({300, 300});
        advance(600ms);
        send();
        waitForReplies();
        EXPECT_EQ(tips.last(), Localization::getText("SETTING.FEEDBACK_FAIL"));
        // The upload goes first and its failure ends the sending, so the text does not go out
        // alone either.
        EXPECT_EQ(server.journal().count(SET_NEW), 0);
        EXPECT_TRUE(historyTexts().isEmpty());
        close();
    }
}

TEST_F(Feedback, AMessageThatIsRefusedSilencedOrAnsweredWithRubbishLeavesTheHistory) {
    logIn();
    open();
    // The faults come one per round: 0 refuses, 1 stays silent and 2 answers with rubbish. Each
    // request still reaches the journal, so the total is kind + 1.
    for (const int kind : {0, 1, 2}) {
        devserver::Override& answer = server.on(SET_NEW);
        (kind == 0 ? answer.refuse() : kind == 1 ? answer.silence() : answer.rubbish()).once();
        write(QString("Lần thử %1").arg(kind));
        send();
        waitForReplies();
        EXPECT_EQ(server.journal().count(SET_NEW), kind + 1);
        EXPECT_EQ(tips.last(), Localization::getText("SETTING.FEEDBACK_FAIL"));
        EXPECT_TRUE(historyTexts().isEmpty()) << kind;
    }
    shot("feedback/failed-empty");
}

TEST_F(Feedback, WithoutAnUploadAddressTheTextGoesAlone) {
    // An empty value in the login's answer leaves the client without an upload address; it must be
    // set before logIn.
    server.nextLogin("UPLOAD_PIC", Value());
    logIn();
    open();
    write("Không có ảnh");
    pickPicture({600, 600});
    advance(600ms);
    send();
    waitForReplies();
    EXPECT_EQ(server.journal().count(UPLOAD), 0);
    EXPECT_EQ(server.journal().last(SET_NEW).text("content"), "Không có ảnh");
    EXPECT_FALSE(server.journal().last(SET_NEW).has("url"));
    EXPECT_EQ(tips.last(), Localization::getText("SETTING.FEEDBACK_SUCCEED"));
}

TEST_F(Feedback, ALogoutDuringTheUploadEndsItAndTheNextAccountStartsAfresh) {
    server.on(UPLOAD).delay(5s).once();
    logIn();
    open();
    chooseKind(2);
    write("Bản nháp của người đầu");
    // The first message has no picture and skips the delayed upload, so it is the single SET_NEW
    // counted below.
    send();
    chooseKind(1);
    write("Còn dang dở");
    pickPicture({800, 600});
    advance(600ms);
    tap(textOf("SETTING.SEND"));
    // One second is well within the 5 s delay, so the logout strikes while the upload is still
    // waiting.
    advance(1s);
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    // Runs past the delayed answer, to show that it no longer sets off a message.
    advance(30s);
    EXPECT_EQ(server.journal().count(SET_NEW), 1);

    // Changes this stored value before the login, which then leads to another account.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:1a:7f:3c:55:e0");
    logIn();
    open();
    EXPECT_TRUE(sees(textOf("SETTING.FEEDBACK_PAY_QUESTION")));
    EXPECT_TRUE(field().text().isEmpty());
    EXPECT_TRUE(sees(picture("feed-back-upload-btn-up-icon")));
    EXPECT_FALSE(sees(text("Bản nháp của người đầu")));
    shot("feedback/next-account");
}

TEST_F(Feedback, AFailedAndAnEmptyHistoryBothShowNoRowsAndAnAnswerShowsAsTyped) {
    logIn();
    for (const bool isRubbish : {false, true}) {
        devserver::Override& answer = server.on(GET_LIST);
        (isRubbish ? answer.rubbish() : answer.refuse()).once();
        open();
        advance(1s);
        EXPECT_EQ(count(ofType<NewFeedBackItemRender>()), 0);
        // The error text has to be stored as well: its presence tells the page that the loading
        // has ended.
        const auto history = model().findData(ModelKeys::USER_FEEDBACK_LIST);
        ASSERT_TRUE(history) << "the page would wait for ever, rubbish " << isRubbish;
        EXPECT_EQ(std::get<QString>(*history), Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
        EXPECT_TRUE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG"))) << "the page says so";
        close();
    }
    open();
    advance(1s);
    EXPECT_EQ(count(ofType<NewFeedBackItemRender>()), 0);
    EXPECT_TRUE(sees(textOf("SETTING.NO_FEEDBACK_HINT")));
    shot("feedback/empty-history");
    close();

    // The first entry carries markup and an answer one hour after the message, 3600 s later; the
    // second has its atime as the text 0, which counts as no answer.
    server.on(GET_LIST)
        .reply(Value::object(
            {{"ret", 0},
             {"data", Value::array({Value::object({{"content", "<b>đậm</b> 🎉"},
                                                   {"mtime", 1766000000},
                                                   {"answer", "<font color='#f00'>Đã xử lý</font> ✅"},
                                                   {"atime", 1766003600}}),
                                    Value::object({{"content", "Chờ"}, {"atime", "0"}})})}}))
        .once();
    open();
    // Looked up as literal text, tags included, because neither the message nor the answer may be
    // read as markup.
    waitFor(text("<b>đậm</b> 🎉"));
    EXPECT_TRUE(sees(text("<font color='#f00'>Đã xử lý</font> ✅")));
    ASSERT_EQ(shownHistory().size(), 2);
    // Both dates fall on one day: the player's stands 20 in from the row's right edge, the staff's below
    // it 14.
    auto dates =
        findAll(text(Formatter::formatDate(QDateTime::fromSecsSinceEpoch(1766000000), "yyyy/MM/dd")));
    ASSERT_EQ(dates.size(), 2u);
    // Sorted from top to bottom, so dates[0] is the player's and dates[1] the staff's, whatever
    // order findAll gives.
    std::ranges::sort(dates, {}, [](const auto& date) { return date->stageBounds().top(); });
    const double rowRight = find(ofType<NewFeedBackItemRender>())->stageBounds().right();
    EXPECT_NEAR(rowRight - dates[0]->stageBounds().right(), layoutScale(20), 1);
    EXPECT_NEAR(rowRight - dates[1]->stageBounds().right(), layoutScale(14), 1);
    EXPECT_FALSE(shownHistory()[1]->hasReply());
    EXPECT_EQ(shownHistory()[1]->status(), Localization::getArrayText("SETTING.FEEDBACK_MSG_STATUS", 0));
    shot("feedback/markup-and-emoji");
}

TEST_F(Feedback, BeforeTheLoginTheMessageCarriesTheDeviceAndTheVersion) {
    launch();
    waitForScreen("loginPage");
    tap(picture("HelpBtn"));
    waitFor(ofType<LoginFeedBackPage>());
    advance(1s);
    shot("feedback/before-login");
    // Four messages from one device: the first three succeed and the fourth gets the tip about the
    // limit, though it too reaches the server.
    for (int day = 1; day <= 4; ++day) {
        write("Không vào được game");
        send();
        advance(2s);
    }
    const auto early = server.journal().requests(EARLY);
    ASSERT_EQ(early.size(), 4);
    const auto& first = early.front();
    EXPECT_FALSE(first.has("uid") || first.has("mtkey") || first.has("skey"));
    EXPECT_EQ(first.text("content"), "Không vào được game  V" + runtimeInfo().getConfigText("version"));
    EXPECT_EQ(first.text("content").right(6), "V3.1.1");
    const QString device = nativeService()->getMacAddress();
    // The field decodes from Base64 to the configured prefix followed by the device's identifier.
    EXPECT_EQ(QByteArray::fromBase64(first.text("secret").toLatin1()),
              (runtimeInfo().getConfigText("FeedbackOriginPrefix") + device).toUtf8());
    EXPECT_EQ(tips.mid(0, 4), (QStringList{Localization::getText("SETTING.FEEDBACK_SUCCEED"),
                                           Localization::getText("SETTING.FEEDBACK_SUCCEED"),
                                           Localization::getText("SETTING.FEEDBACK_SUCCEED"),
                                           Localization::getText("SETTING.FEEDBACK_TIMES_LIMIT")}));

    server.on(EARLY).silence().once();
    write("Mạng chậm");
    send();
    waitForReplies();
    // A request without an answer shows the network tip here, not the FEEDBACK_FAIL of the page
    // after the login.
    EXPECT_EQ(tips.last(), Localization::getText("COMMON.BAD_NETWORK"));
    close();

    logIn();
    open();
    EXPECT_TRUE(sees(ofType<HelpPopUpFeedBackPage>()));
}

TEST_F(Feedback, AHundredSendsWithRandomOutcomesLeaveOnlyWhatTheServerHas) {
    logIn();
    open();
    // The seed is fixed and mt19937 yields the same numbers on each platform; taking a remainder
    // keeps that, while the results of the standard distributions may differ between libraries.
    std::mt19937 chance(27);
    const auto pick = [&chance](int count) { return int(chance() % unsigned(count)); };
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 60, 60));
    const QByteArray jpeg = Pictures::encodeJpeg(picture, 90);

    for (int send = 0; send < 100; ++send) {
        const bool withPicture = pick(2) == 0;
        // The fault falls on the upload in about half of the sends with a picture, and otherwise
        // on the message itself.
        devserver::Override& answer = server.on(withPicture && pick(2) == 0 ? UPLOAD : SET_NEW);
        switch (pick(4)) {
        case 0: answer.refuse().once(); break;
        case 1: answer.silence().once(); break;
        case 2: answer.rubbish().once(); break;
        // Clears a fault left over on the first request that this send makes.
        default: server.restore(withPicture ? UPLOAD : SET_NEW); break;
        }
        if (pick(5) == 0) {
            // Now and then the history is loaded anew and arrives 1.5 s late, so it can meet
            // messages that are still under way.
            server.on(GET_LIST).delay(1500ms).once();
            context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, FEEDBACK_TAB);
            advance(100ms);
        }
        // The event goes out directly, past the page and its fields; the number makes each text
        // unique for the comparison at the end.
        UserFeedback feedback{.type = FeedbackType::Advice, .content = QString("Góp ý số %1").arg(send)};
        if (withPicture) {
            feedback.bitmapData = picture;
            feedback.jpegData = jpeg;
        }
        context().dispatchEventWith(CommandEventNames::SEND_USER_FEEDBACK, feedback);
        // Between 0 and 2999 ms, so a send can start while earlier ones are still waiting for
        // their answers.
        advance(std::chrono::milliseconds(pick(3000)));
    }
    // No faults from here on; the 30 s let the sends still under way succeed or give up.
    server.restoreAll();
    advance(30s);

    const QStringList kept = serverTexts();
    // Checked in one direction only: a failed message must not stay on show, while a stored one
    // may be absent until the history is loaded again.
    for (const QString& shown : historyTexts())
        EXPECT_TRUE(kept.contains(shown)) << shown.toStdString();
    close();
    open();
    waitUntil([this] { return model().hasData(ModelKeys::USER_FEEDBACK_LIST); }, "the history");
    EXPECT_EQ(historyTexts(), kept);
    // With 100 sends, keeping more than 10 and fewer than 90 shows that the run met both successes
    // and failures.
    EXPECT_GT(kept.size(), 10);
    EXPECT_LT(kept.size(), 90);
}

} // namespace cardora
