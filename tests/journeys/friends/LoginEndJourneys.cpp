/*
 * Ends a login from the server's side in two ways and checks that the model drops what belonged to
 * the player. Both endings run in one client, one after the other, so the second also proves that
 * a new login loads everything again.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/model/Model.h"
#include "tests/journeys/friends/FriendJourney.h"

#include <functional>

namespace cardora {

namespace {

class LoginEnd : public FriendJourney {
public:
    void SetUp() override { launch(); }
};

// A stopped server and a login elsewhere end the login as a logout does: nothing of the player's friends,
// rankings and mail is left for the next one.
TEST_F(LoginEnd, AServerStopOrALoginElsewhereForgetsTheFriendsRankingsAndMail) {
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Ending> endings{
        {"a server stop",
         [] {
             context().dispatchEventWith(FrameworkEventTypes::SERVER_STOP, QString("Máy chủ đang bảo trì"));
         }},
        {"a login elsewhere",
         [] { context().dispatchEventWith(CommandEventNames::ROOM_DOUBLE_LOGIN_ERROR); }},
    };
    befriendOnly({&idleBot(0)});
    // Names the lists the model holds. Absent ones add empty strings, and simplified() removes the
    // spare blanks: friends and mail alone give "friends mail", nothing at all gives "".
    const auto held = [] {
        return QStringList{model().hasData(ModelKeys::FRIEND_LIST_NEW) ? "friends" : "",
                           model().hasData(ModelKeys::FRIEND_UID_LIST) ? "friend ids" : "",
                           model().hasData(ModelKeys::USER_MESSAGE_LIST_ALL) ? "mail" : "",
                           model().hasData(ModelKeys::RANKING_LIST_DISPLAY) ? "rankings" : ""}
            .join(' ')
            .simplified();
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        chooseGuest();
        waitForMainPage();
        advance(2s);
        // Without this the check after the ending could pass simply because nothing had been
        // loaded.
        ASSERT_EQ(held(), "friends friend ids mail rankings");
        ending.end();
        waitForLoginPage();
        EXPECT_EQ(held(), "");
        // An ending may leave a dialog over the login page, which would catch the next round's
        // tap.
        if (sees(textOf("COMMON.CONFIRM"))) {
            tap(textOf("COMMON.CONFIRM"));
            advance(1s);
        }
    }
}

} // namespace

} // namespace cardora
