/*
 * Shared steps for the friend journeys: some arrange friendships directly in the server's world,
 * others work the friends window or log in by email. Friendships are kept on both accounts, so
 * each change here writes both sides.
 */
#include "tests/journeys/friends/FriendJourney.h"

#include "devserver/world/Population.h"
#include "domain/ModelKeys.h"
#include "domain/social/FriendVO.h"
#include "framework/model/Model.h"
#include "platform/widgets/List.h"

namespace cardora {

void FriendJourney::befriendOnly(const std::vector<devserver::Account*>& people) {
    devserver::Account& player = server.player();
    // The other accounts are cleared first, while the player's set still says who they are. An
    // empty `people` leaves the player without friends.
    for (const devserver::Uid uid : player.friends)
        server.world().account(uid)->friends.erase(player.uid);
    player.friends.clear();
    for (devserver::Account* person : people) {
        player.friends.insert(person->uid);
        person->friends.insert(player.uid);
    }
}

devserver::Account& FriendJourney::idleBot(int daysOffline, bool onPhone) {
    constexpr devserver::Chips MONEY = 25'000'000;
    for (;;) {
        devserver::Account& bot = devserver::addResident(server.world(), MONEY);
        // An even uid stands for a friend on the phone: with `onPhone` true, uid 7 is passed over
        // and uid 8 is kept. Residents passed over stay in the world but are not befriended.
        if ((bot.uid % 2 == 0) != onPhone)
            continue;
        bot.daysOffline = daysOffline;
        server.player().friends.insert(bot.uid);
        bot.friends.insert(server.player().uid);
        return bot;
    }
}

void FriendJourney::openFromToolBar() {
    tap(picture("main_friends_icon"));
    waitFor(POP_UP);
    advance(500ms);
}

void FriendJourney::choose(const QString& nick) {
    tap(text(nick).within(ROW));
    advance(300ms);
}

// Reads names from the list's items, in their order, so the window must be open.
QStringList FriendJourney::column() const {
    QStringList nicks;
    for (const auto& person : find<List<Ref<FriendVO>>>()->items())
        nicks << person->name;
    return nicks;
}

void FriendJourney::logInByEmail() {
    chooseEmail();
    fillIn("LOGIN.YOUR_EMAIL", server.world().settings.email);
    fillIn("LOGIN.YOUR_PASSWORD", server.world().settings.password);
    tap(textOf("COMMON.LOGIN"));
    waitForMainPage();
}

} // namespace cardora
