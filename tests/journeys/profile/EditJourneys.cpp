/*
 * Plays the profile editor from the lobby: a test logs in, opens the details panel, taps its
 * avatar to reach the editor, and then compares the screen, the user data and the server's journal
 * of requests. A new photo takes two requests in a row, the upload and then its registration, and
 * the photo tests delay, spoil or refuse one of them. Scripted answers and the picker's chooser
 * have to be set before the tap that leads to them. The chooser stays until the next willPick, so
 * one picture can serve several attempts.
 */
#include "domain/CommandEventNames.h"
#include "features/lobby/userbar/UserInfoGroup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/edit/HeadImageSelector.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/vendor/VendorExtension.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/TextInput.h"
#include "tests/journeys/login/LoginJourney.h"
#include "tests/support/RecordedSounds.h"
#include "ui/effects/Juhua.h"
#include "ui/photos/HeadImageFrame.h"
#include "ui/photos/PhotoLoader.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

namespace cardora {

namespace {

constexpr auto MODIFY = "user/modifyInfo";
constexpr auto UPLOAD = "upload/photo";
constexpr Duration READING = 11s;
constexpr auto REGISTER = "user/uploadpic";

class Editing : public LoginJourney {
public:
    // The chooser hands out a path into this directory, so it has to live as long as a pick may
    // still be read. QTemporaryDir removes it with its contents when the fixture goes.
    QTemporaryDir folder;

    void openPanel() {
        tap(picture("main_user_image_cover"));
        advance(0.6s);
    }

    // Works both from the lobby and with the panel already open, as it is after a save. The
    // lobby's avatar is tapped only where the panel is missing.
    void openEditor() {
        if (!sees(ofType<UserDetailsPage>()))
            openPanel();
        tap(ofType<HeadImageFrame>().within(ofType<UserDetailsPage>()));
        advance(0.6s);
    }

    // The pause lets the field take the text in and alter it, so a check straight after the call
    // sees what became of the name.
    void typeNick(const QString& nick) {
        retype(ofType<TextInput>().within(ofType<UserInfoEditPopupPage>()), nick);
        advance(0.2s);
    }

    /// The picker will give a picture of that size, or a cancel for an empty size: orange, with blue bands
    /// where it is longer than its shorter side, which a crop to its middle cuts away.
    void willPick(QSize size) {
        // Stays empty for an empty size, and an empty path is how the picker reports a cancel.
        QString path;
        if (!size.isEmpty()) {
            // For {200, 100} the side is 100, so orange covers x from 50 to 150 and a blue band 50
            // wide is left at each end. {120, 120} comes out orange all over.
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor(30, 60, 220));
            const int side = std::min(size.width(), size.height());
            // The painter is a temporary that ends with this statement, so nothing is painting on
            // the image any more when it is saved.
            QPainter(&image).fillRect(
                QRect(QPoint((size.width() - side) / 2, (size.height() - side) / 2), QSize(side, side)),
                QColor(200, 90, 40));
            path = folder.filePath("photo.png");
            image.save(path);
        }
        // The path is captured by value because the picker asks only after this method has
        // returned.
        extension<ImagePicker>().setChooser([path](const Callback<QString>& chosen) { chosen(path); });
    }

    /// The picker reads the file beside the game, and answers within its longest reading with one of the
    /// tips.
    void pickAndUpload() {
        // The wait ends on whichever tip comes first, and the caller has to check which one it
        // was. The uploading tip says only that a request is under way, not how it ends.
        tap(picture("ingface_upload_m_up"));
        waitUntil(
            [this] {
                return sees(textOf("LOGIN.HEAD_IMG_UPLOADING")) ||
                       sees(textOf("LOGIN.HEAD_IMG_UPLOAD_CANCELED")) ||
                       sees(textOf("COMMON.PICTURE_UNREADABLE"));
            },
            "the picker's answer", READING);
    }
};

} // namespace

TEST_F(Editing, AGuestSavesNameSexAndFaceAndSeesThemAtOnce) {
    logIn();
    openEditor();
    ASSERT_TRUE(sees(ofType<UserInfoEditPopupPage>()));
    typeNick("Lan Anh");
    // Counted just before the tap, so that the clicks of the way here do not matter.
    const int clicks = sounds().count("ButtonClick");
    tap(textOf("LOGIN.FEMALE"));
    EXPECT_EQ(sounds().count("ButtonClick"), clicks + 1) << "a sex box clicks";
    tap(picture("imgface_7").within(ofType<UserInfoEditPopupPage>()));
    advance(0.5s);
    shot("profile/editor");
    // The grid's rows stand in the middle of its column, as much room left of them as right.
    const QRectF column =
        find(ofType<ScrollContainer>().within(ofType<UserInfoEditPopupPage>()))->stageBounds();
    // Each edge starts at the opposite side of the column, so the first tile already replaces
    // both.
    double left = column.right();
    double right = column.left();
    for (const auto& tile : findAll(ofType<HeadImageSelector>())) {
        left = std::min(left, tile->stageBounds().left());
        right = std::max(right, tile->stageBounds().right());
    }
    EXPECT_NEAR(left - column.left(), column.right() - right, 2);
    tap(textOf("LOGIN.SAVE"));
    advance(0.5s);

    const auto saved = server.journal().last(MODIFY);
    EXPECT_EQ(saved.text("nick"), "Lan Anh");
    EXPECT_EQ(saved.text("s"), "f");
    EXPECT_EQ(saved.text("pic"), "7");
    EXPECT_FALSE(sees(ofType<UserInfoEditPopupPage>()));
    EXPECT_TRUE(sees(text("Lan Anh").within(ofType<UserDetailsPage>())));
    EXPECT_TRUE(sees(text("Lan Anh").within(ofType<UserInfoGroup>())));
    EXPECT_TRUE(sees(picture("imgface_7").within(ofType<UserInfoGroup>())));
    shot("profile/editor-saved");

    openEditor();
    // The drag starts right on face 3, where a plain tap would choose it. The frame must still
    // show face 7 afterwards.
    const QPointF tile = centerOf(picture("imgface_3").within(ofType<UserInfoEditPopupPage>()));
    drag(tile, tile - QPointF(0, 120));
    advance(0.3s);
    EXPECT_TRUE(
        sees(picture("imgface_7").within(ofType<HeadImageFrame>().within(ofType<UserInfoEditPopupPage>()))))
        << "a drag scrolls the faces and chooses none";
    // This name is typed but never saved. The tap near the screen's corner leaves the editor, and
    // the next opening has to start from the saved name again.
    typeNick("Bạn mới");
    tapAt(at(20, 20));
    advance(0.5s);
    openEditor();
    EXPECT_TRUE(sees(text("Lan Anh").within(ofType<UserInfoEditPopupPage>())))
        << "what was not saved is gone at the next opening";
}

// Three blanks count as no name. The editor refuses them by itself: it stays open with a tip, no
// request reaches the server, and the name held so far remains.
TEST_F(Editing, AnEmptyNameIsNotSavedAndTheEditorSaysSo) {
    logIn();
    openEditor();
    typeNick("   ");
    tap(textOf("LOGIN.SAVE"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.NICK_EMPTY")));
    EXPECT_TRUE(sees(ofType<UserInfoEditPopupPage>()));
    EXPECT_EQ(server.journal().count(MODIFY), 0);
    EXPECT_FALSE(userField("nick").toString().trimmed().isEmpty());
}

// The same name is typed under two logins. In the first, on the yidong channel, "Minhhack" loses
// its barred part and "Minh" is left; in the second it stands whole.
TEST_F(Editing, OnlyTheYidongChannelStrikesBarredWords) {
    server.nextLogin("channel", "yidong");
    logIn();
    openEditor();
    typeNick("Minhhack");
    EXPECT_TRUE(sees(text("Minh").within(ofType<UserInfoEditPopupPage>())));

    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);
    logIn();
    openEditor();
    typeNick("Minhhack");
    EXPECT_TRUE(sees(text("Minhhack").within(ofType<UserInfoEditPopupPage>())));
}

// Walks through the login page step by step to take the social way in. The tap and the pause are
// those of openEditor, so a missing editor is not a matter of too little time.
TEST_F(Editing, ASocialPlayersAvatarOpensNothing) {
    launch();
    waitForLoginPage();
    chooseSocial();
    waitForMainPage();
    openPanel();
    tap(ofType<HeadImageFrame>().within(ofType<UserDetailsPage>()));
    advance(0.6s);
    EXPECT_FALSE(sees(ofType<UserInfoEditPopupPage>()));
}

TEST_F(Editing, APickedPhotoGoesUpCroppedWhileTheEditorWaitsWithWhatWasTyped) {
    logIn();
    willPick({200, 100});
    openEditor();
    shot("profile/editor-upload-tile");
    typeNick("Tên mới");
    // The delay must outlast both the uploading tip, on which pickAndUpload returns, and the 3
    // seconds after it, or there would be no waiting editor left to look at.
    server.on(UPLOAD).delay(8s).once();
    pickAndUpload();
    advance(3s);
    ASSERT_TRUE(sees(ofType<UserInfoEditPopupPage>())) << "choosing a photo keeps the editor open";
    EXPECT_TRUE(sees(text("Tên mới").within(ofType<UserInfoEditPopupPage>())));
    EXPECT_TRUE(sees(ofType<Juhua>().within(ofType<UserInfoEditPopupPage>())))
        << "the editor waits for the upload's answer after its tip has gone";
    shot("profile/editor-uploading");
    // Registration may follow only once the upload has been answered, and that answer is still out
    // here.
    EXPECT_EQ(server.journal().count(REGISTER), 0);
    waitFor(textOf("LOGIN.HEAD_IMG_UPLOAD_SUCCESS"));
    EXPECT_EQ(server.journal().count(UPLOAD), 1);
    EXPECT_EQ(server.journal().count(REGISTER), 1);
    EXPECT_FALSE(sees(ofType<Juhua>().within(ofType<UserInfoEditPopupPage>())));
    EXPECT_TRUE(sees(text("Tên mới").within(ofType<UserInfoEditPopupPage>())));
    tap(textOf("LOGIN.SAVE"));
    advance(0.5s);
    EXPECT_EQ(server.journal().last(MODIFY).text("nick"), "Tên mới");
    // The client's large and small pictures hold one address, and it must be the one the server
    // derives from the account's own picture.
    const QString photo = userField("s_picture").toString();
    EXPECT_TRUE(photo.contains("uploads/"));
    EXPECT_EQ(userField("b_picture").toString(), photo);
    EXPECT_EQ(server.world().settings.pictureAddress(server.player().picture), photo);
    EXPECT_FALSE(sees(picture("imgface_1").within(ofType<UserInfoGroup>())));
    advance(1s);
    const auto barPhoto = refCast<PhotoLoader>(find(ofType<PhotoLoader>().within(ofType<UserInfoGroup>())));
    ASSERT_TRUE(barPhoto && barPhoto->image() && barPhoto->image()->texture());
    // The user bar shows the middle of the upload, stored as a JPEG, and not the face it had before.
    const QColor shown = barPhoto->image()->texture()->pixels().pixelColor(0, 0);
    // In the uncropped 200 by 100 picture this corner pixel would lie in a blue band. The three
    // channels may differ from the orange by 12 in sum, which leaves room for JPEG's losses.
    EXPECT_LE(std::abs(shown.red() - 200) + std::abs(shown.green() - 90) + std::abs(shown.blue() - 40), 12)
        << shown.name().toStdString();
    // Fetches the photo at the address the client was given. Its 100 by 100 is the shorter side of
    // the picked 200 by 100. Data that is no JPEG would give a null image and fail the size check
    // too.
    const auto served = server.site().answer(devserver::Form({.url = photo}));
    const QImage stored = QImage::fromData(served.body, "JPEG");
    EXPECT_EQ(stored.size(), QSize(100, 100));
    advance(2s);
    shot("profile/photo-uploaded");
}

// Three ways to end without a new picture: no file chosen, an upload answer that cannot be read,
// and a registration turned down. The address held at the start must survive them all.
TEST_F(Editing, ACancelRubbishOrARefusalKeepTheOldPicture) {
    logIn();
    const QString before = userField("s_picture").toString();
    willPick({});
    openEditor();
    pickAndUpload();
    EXPECT_TRUE(sees(textOf("LOGIN.HEAD_IMG_UPLOAD_CANCELED")));
    EXPECT_TRUE(sees(ofType<UserInfoEditPopupPage>()));
    advance(5s);

    willPick({120, 120});
    // Without a readable answer there is nothing to register, so the second request must not go
    // out.
    server.on(UPLOAD).rubbish().once();
    pickAndUpload();
    waitFor(textOf("LOGIN.HEAD_IMG_UPLOAD_FAILED"));
    EXPECT_EQ(server.journal().count(REGISTER), 0);
    // The next attempt fails with the same tip. This one has to be gone first, or the next wait
    // would be met by the old tip.
    advance(5s);

    // The spoiled upload answer was for one time only, so this upload succeeds and the failure
    // comes from the registration's "0". The picker still gives the 120 by 120 picture.
    server.on(REGISTER).reply("0").once();
    openEditor();
    pickAndUpload();
    waitFor(textOf("LOGIN.HEAD_IMG_UPLOAD_FAILED"));
    EXPECT_EQ(userField("s_picture").toString(), before);
}

// The servers registered the photo on arrival; the player is not told that it failed, but sees it once an
// answer comes, and the editor waits for it.
TEST_F(Editing, AStalledRegistrationIsAskedAgainUntilTheServersAnswerAndThePhotoTheyTookShows) {
    logIn();
    willPick({120, 120});
    openEditor();
    // Only the first asking is held back, for longer than the client waits. The second is answered
    // at once, which makes two registrations in the journal and one success.
    server.on(REGISTER).delay(45s).once();
    pickAndUpload();
    // The first asking goes unanswered past the client's patience.
    advance(21s);
    EXPECT_FALSE(sees(textOf("LOGIN.HEAD_IMG_UPLOAD_FAILED")));
    EXPECT_TRUE(sees(textOf("LOGIN.HEAD_IMG_UPLOAD_WAITING")));
    EXPECT_TRUE(sees(ofType<Juhua>().within(ofType<UserInfoEditPopupPage>())));
    waitFor(textOf("LOGIN.HEAD_IMG_UPLOAD_SUCCESS"));
    EXPECT_EQ(server.journal().count(REGISTER), 2);
    EXPECT_FALSE(sees(ofType<Juhua>().within(ofType<UserInfoEditPopupPage>())));
    EXPECT_EQ(userField("s_picture").toString(),
              server.world().settings.pictureAddress(server.player().picture));
}

TEST_F(Editing, ALogoutMidUploadChangesNothing) {
    logIn();
    const QString before = server.player().picture;
    willPick({120, 120});
    server.on(UPLOAD).delay(2s).once();
    openEditor();
    // Taps the tile without waiting for a tip, so that the logout comes while the upload's answer,
    // held back for 2 seconds, is still out. The 5 seconds after it let that answer arrive with
    // nobody logged in.
    tap(picture("ingface_upload_m_up"));
    advance(0.5s);
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(5s);
    EXPECT_EQ(server.journal().count(REGISTER), 0);
    EXPECT_FALSE(sees(textOf("LOGIN.HEAD_IMG_UPLOAD_SUCCESS")) ||
                 sees(textOf("LOGIN.HEAD_IMG_UPLOAD_FAILED")));
    logIn();
    EXPECT_EQ(userField("s_picture").toString(), before);
}

TEST_F(Editing, AFaceNumberBeyondTheTwentyShowsTheDefaultPhotoAndNoTile) {
    // Both values are set before the login, from which the client learns them. The faces end at
    // 20, so 21 has no tile to mark, and the sex decides which default photo stands in for it.
    server.player().picture = "21";
    server.player().isMale = false;
    logIn();
    openEditor();
    EXPECT_TRUE(sees(picture("room-default-female-photo").within(ofType<UserDetailsPage>())));
    EXPECT_TRUE(sees(picture("room-default-female-photo").within(ofType<UserInfoEditPopupPage>())));
    EXPECT_FALSE(sees(picture("user_info_head_img_selector_down")));
    tap(textOf("LOGIN.SAVE"));
    advance(0.5s);
    // Saving without a choice sends the unknown number back as it came, and does not swap it for a
    // face from the grid.
    EXPECT_EQ(server.journal().last("user/modifyInfo").text("pic"), "21");
}

} // namespace cardora
