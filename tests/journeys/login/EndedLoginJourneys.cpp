#include "devserver/wire/Commands.h"
#include "domain/ScreenNames.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "tests/devserver/WireClient.h"
#include "tests/support/TableJourney.h"
#include "ui/popups/Dialog.h"

#include <functional>

namespace cardora {

namespace {

using devserver::Link;

constexpr auto PLAY_NOW = "main_playnow_btn_icon";
/// Far longer than a top tip stays.
constexpr auto READING_TIME = 30s;
constexpr auto STOP_NOTICE = "Máy chủ đang bảo trì đến 6 giờ sáng.";
constexpr auto FORGOTTEN_LOGIN = "Lượt đăng nhập của bạn không còn trên máy chủ";

class EndedLogin;

/// A way that a login ends without the player's asking, and the words that must then stand on the login
/// screen.
struct Ending {
    const char* name;
    std::function<void(EndedLogin&)> end;
    std::function<QString()> reason;
};

class EndedLogin : public TableJourney, public testing::WithParamInterface<Ending> {
public:
    /// The same account logs in on another phone.
    void logInElsewhere() {
        const devserver::WireClient elsewhere(server,
                                              server.journal().last("mobile.php").text("mobile_request"));
        const auto link = elsewhere.open(devserver::BROADCAST_PORT);
        waitForScreen(ScreenNames::LOGIN_PAGE);
    }

    /// Asks the servers something, as any screen does.
    void askTheServers() {
        httpService().POST({{"mod", "user"}, {"act", "main"}}, {&_asker, [](const QString&) {}});
    }

private:
    Owner _asker;
};

QString doubleLogin() {
    return Localization::getText("COMMON.DOUBLE_LOGIN_ERROR");
}

const Ending ENDINGS[] = {
    {"ALoginElsewhereOnTheMainPage",
     [](EndedLogin& journey) {
         journey.enterLobby();
         journey.logInElsewhere();
     },
     &doubleLogin},
    {"ALoginElsewhereAtATable",
     [](EndedLogin& journey) {
         journey.sitAt({.opponents = {{.seat = 2}}});
         journey.logInElsewhere();
     },
     &doubleLogin},
    // The table's server notices it first, and the player closes its question instead of logging in again.
    {"ALoginElsewhereThatTheTableTellsOf",
     [](EndedLogin& journey) {
         journey.server.on(Link::Room, devserver::LINK_LOGIN).refuse(devserver::Refusal::LOGGED_IN_ELSEWHERE);
         journey.enterLobby();
         journey.tap(picture(PLAY_NOW));
         journey.waitFor(textOf("COMMON.DOUBLE_LOGIN_ERROR").within(ofType<Dialog>()));
         journey.find<Dialog>()->close();
         journey.waitForScreen(ScreenNames::LOGIN_PAGE);
     },
     &doubleLogin},
    {"AStopOfTheServers",
     [](EndedLogin& journey) {
         journey.enterLobby();
         journey.server.on("user/main").reply(Value::object({{"uid", -100}, {"msg", STOP_NOTICE}})).once();
         journey.askTheServers();
         journey.waitForScreen(ScreenNames::LOGIN_PAGE);
     },
     [] { return QString(STOP_NOTICE); }},
    // As after a restart of the servers on a new world: play-now is turned away with the login's end.
    {"ASessionThatTheServersNoLongerHold",
     [](EndedLogin& journey) {
         journey.enterLobby();
         journey.server.player().keys = {};
         journey.tap(picture(PLAY_NOW));
         journey.waitForScreen(ScreenNames::LOGIN_PAGE);
     },
     [] { return QString(FORGOTTEN_LOGIN); }},
};

// However a login ends without the player's asking, the login screen says why until the player has read it,
// and the player logs in again from there.
TEST_P(EndedLogin, TheLoginScreenSaysWhyUntilThePlayerHasReadIt) {
    GetParam().end(*this);
    const Query reason = textContaining(GetParam().reason()).within(ofType<Dialog>());
    advance(READING_TIME);
    ASSERT_TRUE(sees(reason)) << "still there";
    EXPECT_EQ(userData(), nullptr);
    shot(QString("login/ended-") + GetParam().name);

    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(1s);
    EXPECT_FALSE(sees(reason));
    server.restore(Link::Room, devserver::LINK_LOGIN);
    logIn();
    EXPECT_NE(userData(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedLogin, testing::ValuesIn(ENDINGS),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace

} // namespace cardora
