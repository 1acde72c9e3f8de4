/*
 * Follows a friend to another table through the friends window, starting from a table where the
 * player already sits. In the middle of a hand the player is asked first and moved after the hand;
 * at a match table only a tip appears. Both tests call `sitApartFromAFriend()` first, because it
 * sets the pointers the other steps use, and then read the table of the latest login request to
 * see whether a move took place.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RequestLoginData.h"
#include "domain/room/RoomMove.h"
#include "features/friends/popup/FriendPopUp.h"
#include "features/friends/rows/FriendPageLeftListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "tests/support/TableJourney.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

const Query POP_UP = ofType<FriendPopUp>();
const Query ROW = ofType<FriendPageLeftListItemRenderer>();

/// Following a friend from the player's own table.
class FollowingAFriend : public TableJourney {
public:
    // Both pointers stay null until `sitApartFromAFriend()` runs; the server's world owns what
    // they point to.
    devserver::Account* person = nullptr;
    devserver::Table* friendsTable = nullptr;

    /// A friend at one table, and the player seated at another.
    void sitApartFromAFriend() {
        friendsTable = &server.stage({});
        person = friendsTable->seat(2)->account;
        devserver::Account& player = server.player();
        // Friendship is entered on both accounts. The assignment drops the player's other friends,
        // so the window lists this one alone.
        player.friends = {person->uid};
        person->friends.insert(player.uid);
        Staging staging;
        // A long turn keeps the player's hand from timing out while the window is opened and the
        // prompt answered.
        staging.rules.turnTime = 60s;
        sitAt(staging);
    }

    void trackFromTheWindow() {
        context().dispatchEventWith(OPEN_FRIEND_POP_UP);
        waitFor(POP_UP);
        advance(0.5s);
        tap(text(person->nick).within(ROW));
        advance(0.3s);
        tap(named("track"));
        advance(0.5s);
    }

    // Gives 0 when no room login was requested yet.
    [[nodiscard]] int enteredTable() const {
        const auto entry = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
        return entry ? entry->tid : 0;
    }
};

TEST_F(FollowingAFriend, MidHandThePlayerIsAskedAndMovedOnceTheHandIsOver) {
    sitApartFromAFriend();
    waitForOwnTurn();
    // Set only when the listener hears the event, so an empty value after the answer means that no
    // move was asked for.
    std::optional<RoomMove> move;
    context().addEventListener(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM,
                               {this, [&](const std::optional<RoomMove>& asked) { move = asked; }});
    trackFromTheWindow();
    EXPECT_FALSE(sees(POP_UP));
    waitFor(textOf("ROOM.ROOM_TRACK_FRIEND_TIPS"));
    shot("friends/follow-mid-hand");
    answer("ROOM.ROOM_TRACK_FRIEND_TIPS");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NEXT_HAND);
    EXPECT_EQ(move->roomInfo->tid, friendsTable->id());
    EXPECT_NE(enteredTable(), friendsTable->id()) << "the hand is played out first";
    // Ends the player's part in the hand; the move waits for the hand to finish, hence the
    // generous 30 seconds.
    callDown();
    waitUntil([&] { return enteredTable() == friendsTable->id(); }, "the player reaches the friend's table",
              30s);
}

TEST_F(FollowingAFriend, NobodyIsFollowedFromAMatchTable) {
    sitApartFromAFriend();
    // Only the client's record of the room changes, which exists once the player is seated.
    model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA)->roomType = LoginSuccData::ROOM_TYPE_TOURNAMENT;
    trackFromTheWindow();
    EXPECT_FALSE(sees(POP_UP));
    waitFor(textOf("ROOM.MATCH_ROOM_NOT_TRACK_FRIENDS_TIPS").within(ofType<TopTipView>()));
    shot("friends/follow-from-a-match");
    EXPECT_NE(enteredTable(), friendsTable->id());
}

} // namespace

} // namespace cardora
