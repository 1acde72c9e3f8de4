#include "tests/protocol/RoomTest.h"
#include "app/ScreenTransitions.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RequestBuyInData.h"
#include "features/room/RoomModule.h"
#include "framework/FrameworkGlobal.h"
#include "framework/entry/GameBase.h"
#include "framework/entry/PlatformEntryBase.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/support/Singleton.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Screen.h"
#include "tests/devserver/WireClient.h"
#include "util/ProxyList.h"

namespace cardora {

namespace {

class BlankScreens : public GameBase {
    void initialize(ScreenNavigator& navigator) override {
        using namespace ScreenNames;
        for (const QString id : {LOGIN_PAGE, MAIN_PAGE, NORMAL_HALL, GAME_ROOM, KNOCKOUT_HALL, MTTHall})
            navigator.addScreen(id, make<Screen>(), transitionsFrom(id));
    }
};

class RoomOnlyEntry : public PlatformEntryBase {
    void onRegisterModules(ModuleManager& modules) override { modules.addModule<RoomModule>(); }
    Ref<GameBase> createGameRoot() override { return make<BlankScreens>(); }
};

// 1037 in 4 bytes is "40d", padded to "0000040d", thus 00 00 04 0D. The number must be
// non-negative and fit the width, since a longer one is not cut but yields more bytes.
QByteArray bigEndian(qint64 number, int width) {
    return QByteArray::fromHex(QByteArray::number(number, 16).rightJustified(2 * width, '0'));
}

} // namespace

RoomTest::RoomTest() {
    stage().setStageSize(device().facts.screenSize);
    Singleton::getInstance<RoomOnlyEntry>().start();
    waitUntil([] { return FrameworkGlobal::screenNavigator() != nullptr; });
    showScreen(ScreenNames::MAIN_PAGE);

    model().watchData(
        ModelKeys::ROOM_LOGIN_SUCC_DATA, [] { model().setData(ModelKeys::USER_LOGINED_ROOM, true); }, false);
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM,
                               [] { model().setData(ModelKeys::USER_LOGINED_ROOM, false); });
    logIn();
    // Comes last, so that a test begins with a log free of what the start and the first login
    // published.
    log.listen();
}

void RoomTest::logIn() {
    const Value record = devserver::logIn(server, "mobile_request=guest");
    model().setData(ModelKeys::USER_DATA, make<UserData>(record));
    httpService().setDefaultURL(record["CGI_ROOT"].toString());
    for (const char* field : {"uid", "mtkey", "skey"})
        httpService().addDefaultParams(field, record[field].toString());
    proxyList().proxyDecrypt(record["mtkey"].toString(), record["token"].toString(),
                             {record["token_array"].at(0).toString()});
    // Sent only after the record, the request defaults and the proxies are in place, so its
    // listeners find the new login complete.
    context().dispatchEventWith(CommandEventNames::USER_LOGGED_IN);
    advance(200ms);
}

void RoomTest::logOut() {
    model().clearData(ModelKeys::USER_DATA);
    model().setData(ModelKeys::USER_LOGINED_ROOM, false);
    httpService().cancelAllRequest();
    context().dispatchEventWith(CommandEventNames::USER_LOGGED_OUT);
    endThisLogin();
}

void RoomTest::showScreen(const QString& id) {
    FrameworkGlobal::screenNavigator()->showScreen(id);
}

void RoomTest::playNow() {
    model().setData(ModelKeys::USER_IN_ROOM, true);
    // Without this reset `waitForSnapshot` would be satisfied by the previous table's snapshot.
    model().setData(ModelKeys::USER_LOGINED_ROOM, false);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM, {.playNow = true});
}

void RoomTest::enterTable() {
    // A table that the test has staged itself takes precedence over the default one.
    if (!server.world().stagedTable)
        server.stage();
    playNow();
    waitForSnapshot();
    (void)log.take();
}

void RoomTest::waitForSnapshot() {
    waitUntil([] { return model().getData(ModelKeys::USER_LOGINED_ROOM); });
    frames(3);
}

void RoomTest::sitDown(int seatId) {
    const qint64 chips = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA)->minBuyIn;
    context().dispatchEventWith(CommandEventNames::USER_BUY_IN, {seatId, chips});
    model().setData(ModelKeys::USER_SELF_SEAT_ID, seatId);
    frames(2);
}

void RoomTest::answer(const char* messageId, DialogCallback choice) {
    waitUntil([this] { return !log.dialogs.empty(); });
    const DialogRequest dialog = log.dialogs.back();
    // Removed before the callback runs, because that may open the next dialog and push it onto the
    // same list; for the same reason `dialog` is a copy.
    log.dialogs.pop_back();
    EXPECT_EQ(dialog.message, Localization::getText(messageId));
    dialog.callback(choice);
}

void RoomTest::waitUntil(const std::function<bool()>& condition, Duration patience) {
    for (const Duration deadline = Clock::now() + patience; !condition(); frames(1)) {
        // Throws instead of recording a failure, since the steps that follow rely on the
        // condition. The message uses up the log.
        if (Clock::now() >= deadline)
            throw std::runtime_error("waited in vain, after: " + log.take().toStdString());
    }
}

QByteArray RoomTest::bytes(const QString& notation) {
    QByteArray result;
    bool isString = false;
    for (QByteArray piece : notation.toUtf8().split('\'')) {
        // Splitting at the quotes makes every second piece a string, written as its length with
        // the closing zero, then the text and the zero: 'An' becomes 00 00 00 03 41 6E 00.
        if (isString)
            result += bigEndian(piece.size() + 1, 4) + piece + '\0';
        else
            result += QByteArray::fromHex(piece.replace("ME", bigEndian(server.player().uid, 4).toHex()));
        isString = !isString;
    }
    return result;
}

QByteArray RoomTest::packet(const QString& notation) {
    const QByteArray content = bytes(notation);
    // The length leaves out the command, so "9001" alone becomes 45 53 90 01 00 01 00 00. The
    // notation must give at least the two command bytes.
    return "ES" + content.first(2) + bigEndian(1, 2) + bigEndian(content.size() - 2, 2) + content.sliced(2);
}

QString RoomTest::receive(int link, const QString& notation) {
    network.inject(link, packet(notation));
    // No frame runs in between, so this holds what was published during the injection, plus
    // anything not yet taken before it.
    return log.take();
}

void RoomTest::TearDown() {
    EXPECT_EQ(server.journal().violations().join(", "), "");
}

} // namespace cardora
