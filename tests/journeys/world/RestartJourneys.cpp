#include "devserver/features/TournamentBook.h"
#include "devserver/room/KnockoutTables.h"
#include "domain/ScreenNames.h"
#include "features/lobby/userbar/UserInfoGroup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "framework/model/UserData.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/vendor/VendorExtension.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "tests/journeys/store/StoreJourney.h"
#include "tests/support/TournamentRuns.h"
#include "ui/photos/HeadImageFrame.h"
#include "ui/photos/PhotoLoader.h"
#include "ui/web/WebWindow.h"
#include "util/Formatter.h"

#include <QImage>
#include <QTemporaryDir>

namespace cardora {

namespace {

/// Long enough for the game to find its links gone, make them again and hear the balance.
constexpr auto COMING_BACK = 30s;
constexpr qint64 ROW_WITH_ITS_EXTRA = 55'000;
constexpr int RUN = 102;
/// The picker reads and scales the photo beside the game, and the upload follows.
constexpr auto UPLOADED = 15s;
constexpr QRgb PHOTO_COLOUR = 0xFFC85A28;

/// A file of the test's own, which outlives the servers it is given to.
devserver::Settings keptWorld() {
    static const QTemporaryDir folder;
    devserver::Settings settings;
    settings.worldFile = folder.filePath("world.sqlite");
    return settings;
}

/// The servers stopped and started again on the same file, as a kill and a restart of the program would.
class RestartJourney : public StoreJourney {
public:
    RestartJourney() : StoreJourney(keptWorld()) {}

    [[nodiscard]] qint64 serversBalance() { return server.world().balance(server.player()); }

    /// Restarts the servers under a player at a table, who is told that the table's link is lost and leaves
    /// it for the main page.
    void restartAndLeaveTheTable() {
        server.restart();
        leaveTheLostTable();
    }

    void leaveTheLostTable() {
        waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), COMING_BACK);
        advance(500ms);
        leaveBy("ROOM.ROOM_LOSE_NETWORK_GOBACK_ROOM");
    }

    /// Taps the dialog's way off the table and follows it to the main page.
    void leaveBy(const QString& button) {
        tap(textOf(button));
        waitUntil([this] { return activeScreen() != ScreenNames::GAME_ROOM; }, "the way out");
        advance(1s);
        if (activeScreen() != ScreenNames::MAIN_PAGE)
            pressBack();
        waitForScreen(ScreenNames::MAIN_PAGE);
    }

    /// Once its link is back, the game shows what the servers credited or paid back meanwhile, without a
    /// new login or a request of the player's.
    void expectTheServersBalanceShown() {
        waitUntil([this] { return userData()->money() == serversBalance(); }, "the servers' balance",
                  COMING_BACK);
    }

    /// The user bar's photo, once it has come.
    [[nodiscard]] std::optional<QColor> barPhotoColour() {
        const auto photo = refCast<PhotoLoader>(find(ofType<PhotoLoader>().within(ofType<UserInfoGroup>())));
        if (!photo || !photo->image() || !photo->image()->texture())
            return std::nullopt;
        return photo->image()->texture()->pixels().pixelColor(0, 0);
    }

    /// A photo of one colour, picked in the profile's editor and uploaded.
    void uploadAPhoto(const QTemporaryDir& folder) {
        QImage image(120, 120, QImage::Format_RGB32);
        image.fill(PHOTO_COLOUR);
        const QString path = folder.filePath("photo.png");
        ASSERT_TRUE(image.save(path));
        extension<ImagePicker>().setChooser([path](const Callback<QString>& chosen) { chosen(path); });
        tap(picture("main_user_image_cover"));
        advance(0.6s);
        tap(ofType<HeadImageFrame>().within(ofType<UserDetailsPage>()));
        advance(0.6s);
        tap(picture("ingface_upload_m_up"));
        waitFor(textOf("LOGIN.HEAD_IMG_UPLOAD_SUCCESS"), UPLOADED);
        tap(textOf("LOGIN.SAVE"));
        advance(0.5s);
        tapAt(at(1268, 300));
        waitForNo(ofType<UserDetailsPage>());
    }

    /// The player who opens the game again finds the balance that the servers hold.
    void expectTheServersBalanceAfterANewLogin() {
        logOut();
        logIn();
        EXPECT_EQ(userData()->money(), serversBalance());
    }
};

} // namespace

// A hand cut short by the restart is called off: the chips at the seat, the bet in the pot among them, are
// the player's again, and the game shows what the servers hold.
TEST_F(RestartJourney, AHandCutShortGivesTheChipsAtTheSeatBack) {
    sitAt({.opponents = {{.seat = 2, .moves = {Move::raiseTo(400'000)}}}});
    const qint64 before = serversBalance();
    waitForOwnTurn();
    act(Move::call());
    advance(0.5s);
    ASSERT_LT(table().seatOf(server.player().uid)->chips, before - server.player().money())
        << "a bet is in the pot";
    restartAndLeaveTheTable();
    EXPECT_EQ(serversBalance(), before);
    expectTheServersBalanceShown();
    shot("world/after-a-restart-mid-hand");
    expectTheServersBalanceAfterANewLogin();
}

// A payment page opened before the restart still pays its order after it, once, and the balance that the
// game shows follows.
TEST_F(RestartJourney, APaymentPageOpenedBeforeTheRestartPaysItsOrderAfterIt) {
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("nganhang", "2");
    const qint64 before = serversBalance();
    tap(text("11,000 VND"));
    waitUntil([] { return WebWindow::instance().isOpen(); }, "the payment page");
    server.restart();
    EXPECT_TRUE(payOnThePaymentPage(true).contains("đã được thanh toán trước đó")) << "paid once";
    EXPECT_EQ(serversBalance(), before + ROW_WITH_ITS_EXTRA);
    tap(picture("common-close-btn-up").within(ofType<WebWindow>()));
    advance(0.5s);
    closeStore();
    leaveTheLostTable();
    expectTheServersBalanceShown();
    expectTheServersBalanceAfterANewLogin();
}

// A sit-and-go's fee, paid back at the restart while every link was down, shows on the main page as soon as
// the game's link is back, with nothing asked by the player.
TEST_F(RestartJourney, WhatWasPaidBackWhileTheLinksWereDownShowsOnceTheyAreBack) {
    logIn();
    const devserver::SngTier tier = server.world().state.get<devserver::TournamentBook>().tiers.front();
    const qint64 before = serversBalance();
    ASSERT_NE(devserver::KnockoutTables::seat(server.world(), tier.port, tier, server.player()), nullptr);
    advance(0.5s);
    ASSERT_EQ(userData()->money(), before - tier.applyCharge - tier.serviceCharge) << "the fee's push";
    server.restart();
    ASSERT_EQ(serversBalance(), before);
    expectTheServersBalanceShown();
    EXPECT_TRUE(sees(text(Formatter::formatBigNumber(before)).within(ofType<UserInfoGroup>())));
    shot("world/paid-back-while-the-links-were-down");
}

// A tournament that has begun loses its tables at the restart: the fee comes back to the entrant.
TEST_F(RestartJourney, ARunUnderWayIsCalledOffAndItsFeeComesBack) {
    const TournamentRuns runs{*this};
    const qint64 before = serversBalance();
    runs.enter(RUN, 12s);
    const qint64 fee = server.world().state.get<devserver::TournamentBook>().run(RUN)->chips;
    ASSERT_EQ(serversBalance(), before - fee);
    runs.playUntilStarted();
    restartAndLeaveTheTable();
    EXPECT_EQ(serversBalance(), before);
    expectTheServersBalanceShown();
    expectTheServersBalanceAfterANewLogin();
}

// A photo that the player uploaded is the account's after the servers start again: its address is served
// with the photo, and the user bar shows it at the next login.
TEST_F(RestartJourney, AnUploadedPhotoIsShownAfterARestart) {
    logIn();
    const QTemporaryDir pictures;
    uploadAPhoto(pictures);
    const QString address = server.world().settings.pictureAddress(server.player().picture);
    ASSERT_TRUE(address.contains("uploads/"));
    server.restart();
    logOut();
    logIn();
    EXPECT_EQ(server.world().settings.pictureAddress(server.player().picture), address);
    EXPECT_FALSE(
        QImage::fromData(server.site().answer(devserver::Form({.url = address})).body, "JPEG").isNull())
        << "the photo is served";
    waitUntil([this] { return barPhotoColour().has_value(); }, "the user bar's photo");
    const QColor shown = *barPhotoColour();
    EXPECT_LE(std::abs(shown.red() - qRed(PHOTO_COLOUR)) + std::abs(shown.green() - qGreen(PHOTO_COLOUR)) +
                  std::abs(shown.blue() - qBlue(PHOTO_COLOUR)),
              12)
        << shown.name().toStdString();
    shot("world/photo-after-a-restart");
}

// A player who reconnects to a run that the restart called off is told that its table is gone, not to look at
// the network, and the way out leads off the table with the fee back.
TEST_F(RestartJourney, AReconnectToARunCalledOffSaysThatItsTableIsGone) {
    const TournamentRuns runs{*this};
    const qint64 before = serversBalance();
    runs.enter(RUN, 12s);
    runs.playUntilStarted();
    server.restart();
    waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), COMING_BACK);
    advance(500ms);
    tap(textOf("ROOM.ROOM_LOSE_NETWORK_RETRY"));
    waitFor(textOf("COMMON.ROOM_CLOSED"), COMING_BACK);
    EXPECT_FALSE(sees(textOf("COMMON.CONNECT_ROOM_FAIL")));
    shot("world/a-run-called-off-when-reconnected");
    tap(textOf("COMMON.CONFIRM"));
    waitUntil([this] { return activeScreen() != ScreenNames::GAME_ROOM; }, "the way out");
    EXPECT_EQ(serversBalance(), before);
    expectTheServersBalanceShown();
}

// A player who reconnects to a sit-and-go that the restart ended is told that its table is gone, pays no new
// fee and sits at no new match; the tiers looked at again sign the player up as before.
TEST_F(RestartJourney, AReconnectToASitAndGoEndedByTheRestartTakesNoNewFee) {
    server.hold({.chips = 600'000});
    enterLobby();
    advance(1500ms);
    enterSitAndGo();
    waitFor(textOf("ROOM.MATCH_START"));
    const qint64 paid = serversBalance();
    server.restart();
    waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), COMING_BACK);
    advance(500ms);
    tap(textOf("ROOM.ROOM_LOSE_NETWORK_RETRY"));
    waitFor(textOf("COMMON.ROOM_CLOSED"), COMING_BACK);
    shot("world/a-sit-and-go-ended-when-reconnected");
    const qint64 before = serversBalance();
    EXPECT_GT(before, paid) << "the fee of the match ended comes back";
    EXPECT_EQ(server.player().tableId, 0);
    leaveBy("COMMON.CONFIRM");
    EXPECT_EQ(serversBalance(), before);
    EXPECT_EQ(server.player().tableId, 0);
    expectTheServersBalanceShown();

    enterSitAndGo();
    EXPECT_NE(server.player().tableId, 0);
    EXPECT_LT(serversBalance(), before) << "a new sign-up pays its fee";
}

} // namespace cardora
