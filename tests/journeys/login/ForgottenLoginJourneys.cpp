#include "domain/ScreenNames.h"
#include "framework/model/UserData.h"
#include "tests/support/TableJourney.h"
#include "ui/popups/Dialog.h"

#include <functional>

namespace cardora {

namespace {

/// Long enough for the broadcast link's heartbeat to find the link gone and open it again.
constexpr auto LINK_COMES_BACK = 25s;

/// Servers that were started again without the logins that they held, as a fresh stand-in is.
class ForgottenLogin : public TableJourney {
protected:
    void forgetTheLogin() { server.player().keys = {.mtkey = "forgotten", .skey = "forgotten"}; }

    /// The player is on the login screen, told why, and can play again.
    void seeTheLoginEndWithASentence(const char* where) {
        waitForScreen(ScreenNames::LOGIN_PAGE);
        const Query why = textContaining("Vui lòng đăng nhập lại").within(ofType<Dialog>());
        waitFor(why);
        EXPECT_FALSE(userData()) << where;
        shot(QString("login/forgotten-login-%1").arg(where));
        confirmDialog();
        EXPECT_FALSE(sees(why)) << where;
        logIn();
        EXPECT_TRUE(userData()) << where;
    }
};

} // namespace

TEST_F(ForgottenLogin, EndsWithASentenceOnTheLoginScreenFromTheMainPageATableAndAnIdleMainPage) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"main-page",
         [&] {
             enterLobby();
             forgetTheLogin();
             tap(picture("main_playnow_btn_icon"));
         }},
        // The table's link is lost; its new login is refused for the key, whose renewal ends the login.
        {"table",
         [&] {
             sitAt();
             forgetTheLogin();
             loseTheTableLinkAndRetry();
         }},
        // Nothing is asked for on the main page, and the broadcast link, whose login has no answer, is turned
        // away; opened again, it asks for the balances, which a push may have changed meanwhile.
        {"idle-main-page",
         [&] {
             enterLobby();
             server.restart();
             advance(LINK_COMES_BACK);
         }},
    };
    // The journal starts afresh with a restart.
    qsizetype ended = 0;
    for (const auto& [where, fault] : cases) {
        fault();
        seeTheLoginEndWithASentence(where);
        ended += server.journal().endedLogins().size();
        server.journal().clear();
    }
    EXPECT_GE(ended, 3);
}

} // namespace cardora
