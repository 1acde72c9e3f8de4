/*
 * Checks what flies and plays over the seats by feeding the client from two sides: packets sent to
 * the whole table, as other players' actions arrive, and command events for the player's own.
 * Effects are found by their picture or type and matched to a seat by position, while chip counts
 * are compared with the staged server's seats. Most scenes use a full table with a long turn, so
 * that no hand changes the figures meanwhile; the others let a hand start or finish on purpose.
 * The waits follow the length of each flight, so changing one shifts what the later checks see.
 */
#include "devserver/room/TablePackets.h"
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/room/SendChipsData.h"
#include "features/chat/ChatBubble.h"
#include "features/players/SendChipSprite.h"
#include "features/table/relief/UserCrash.h"
#include "features/tabletop/animation/BiggestCardTypeTip.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Packet;
namespace RoomMessage = devserver::RoomMessage;

constexpr int OWN = 0;

class SeatEffectJourney : public TableJourney {
protected:
    /// Sits down at a full table, where nothing moves while the player takes his time.
    void sitAtStillTable() {
        // The player has to act within 60 seconds, far longer than any scene lasts, so no timeout
        // moves a chip.
        Staging staging{.rules = {.seats = Seats::COUNT}, .opponents = {}};
        staging.rules.turnTime = 60s;
        staging.rules.emotePrice = 1000;
        // Starting at 1 leaves seat 0 as the only free one, which is what makes `OWN` the player's
        // seat.
        for (int id = 1; id < Seats::COUNT; ++id)
            staging.opponents.push_back({.seat = id});
        sitAt(staging);
        waitForOwnTurn();
        advance(1s);
    }

    void show(const Packet& packet) { table().sendToAll(packet); }
    [[nodiscard]] devserver::Seat& atServer(int seatId) const { return *table().seat(seatId); }

    // The effect's centre has to be inside the seat's bounds; its edges may reach beyond them.
    [[nodiscard]] bool liesOver(const Query& effect, int seatId) const {
        return seat(seatId).stageBounds().contains(centerOf(effect));
    }
};

} // namespace

TEST_F(SeatEffectJourney, EmotesChatAndPropsPlayOverTheSeats) {
    sitAtStillTable();
    // Taken before the emote, which costs the `emotePrice` of 1000 set in the staging.
    const qint64 stack = chipsAt(OWN);
    context().dispatchEventWith(CommandEventNames::ROOM_CHAT_SEND_EXPRESSION, 8);
    show(emotePacket(atServer(2), 63));
    show(emotePacket(atServer(5), 10108));
    const QString phrase = Localization::getArrayText("ROOM.PHRASE_ARRAY", 2);
    show(chatPacket(table(), *atServer(3).account, phrase));
    show(chatPacket(table(), *atServer(7).account,
                    "Ván này tôi tất tay luôn, ai dám theo thì cứ việc theo nhé"));
    advance(700ms);
    EXPECT_TRUE(liesOver(pictureStartingWith("expression-8-"), OWN));
    EXPECT_TRUE(liesOver(pictureStartingWith("expression-63-"), 2));
    EXPECT_TRUE(liesOver(pictureStartingWith("racoon-expression-10108-"), 5));
    EXPECT_EQ(chipsAt(OWN), stack - 1000);
    // The line typed at seat 7 has no dots of its own; the two dots stand for the part cut off.
    EXPECT_TRUE(sees(textContaining("..").within(ofType<ChatBubble>())));
    // A phrase from the game's own list is also spoken, in a voice that follows the gender of the
    // seat it came from.
    EXPECT_EQ(sounds().count(seat(3).seatData()->gender == "m" ? "man/29" : "woman/29"), 1);
    shot("table/emotes-and-chat");
    waitForNo(ofType<ChatBubble>(), 5s);

    // Indexed by the target seat, so it needs an entry for every id from 0 to `Seats::DEALER`.
    constexpr int PROP_AT[] = {6, 1, 2, 3, 4, 5, 11, 13, 10, 7};
    // Seat 4 throws at every target but itself; seat 7 throws at seat 4.
    for (int target = 0; target <= Seats::DEALER; ++target)
        show(propPacket(atServer(target == 4 ? 7 : 4), PROP_AT[target], target));
    advance(650ms);
    shot("table/props-in-flight");
    advance(1100ms);
    // Target 3 was given prop 3, hence the "hddj-3-" pictures there, 1.75 seconds after the
    // throws.
    EXPECT_TRUE(liesOver(pictureStartingWith("hddj-3-"), 3));
    EXPECT_EQ(sounds().count("Tomato"), 1);
    shot("table/props-landed");
    waitForNo(pictureStartingWith("hddj-"), 1s);
}

TEST_F(SeatEffectJourney, AnEmoteAtTheLastTableEndsWithItsLogin) {
    sitAtStillTable();
    show(emotePacket(atServer(2), 63));
    advance(700ms);
    // Proves that the emote is still playing; otherwise its absence after the new login would mean
    // nothing.
    ASSERT_TRUE(sees(pictureStartingWith("expression-63-")));

    logInAsAnotherPlayer();
    sitAt();
    advance(1s);
    EXPECT_FALSE(sees(pictureStartingWith("expression-63-")));
}

TEST_F(SeatEffectJourney, GiftsChipsAndAFriendRequestFlyBetweenTheSeats) {
    sitAtStillTable();
    const qint64 receiversStack = chipsAt(3);
    // The id of the player at seat 6, used below as a receiver who is not at the seat named.
    const int stranger = seat(6).seatData()->uid;
    context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_SEND_CHIP, {OWN, 125'000, 3});
    // Seat 5 sends gift 3 to two receivers, each a seat and a uid. The first pair matches the
    // player; the second names seat 2 with the uid of seat 6, so seat 2 must keep the gift it has.
    show(Packet(RoomMessage::GIFT).i8(5).i32(3).i8(2).i8(OWN).i32(userData()->uid()).i8(2).i32(stranger));
    // The name is set before the request arrives, and its tags have to appear in the tip as plain
    // characters.
    seat(6).seatData()->name = "<b>Tú</b>";
    show(Packet(RoomMessage::FRIEND_REQUEST).i8(6).i8(OWN));
    const int otherGift = seat(2).seatData()->giftId;
    advance(1200ms);
    // The giver's chips go down at once, while the receiver's stack waits for the chips to land:
    // unchanged here, 125,000 higher once the sprite is gone.
    EXPECT_EQ(chipsAt(OWN), atServer(OWN).chips);
    EXPECT_EQ(chipsAt(3), receiversStack);
    EXPECT_EQ(seat(OWN).seatData()->giftId, 3);
    EXPECT_EQ(seat(2).seatData()->giftId, otherGift) << "that gift was for somebody else";
    EXPECT_EQ(sounds().count("woman/19"), 1);
    shot("table/gifts");
    EXPECT_TRUE(sees(textOf("ROOM.SEND_CHIPS_GIVEN", "125,000", seat(3).seatData()->name)))
        << "the giver is told what went to whom";

    advance(1s);
    EXPECT_TRUE(liesOver(ofType<SendChipSprite>(), 3));
    waitForNo(ofType<SendChipSprite>(), 1500ms);
    frames(1);
    EXPECT_EQ(chipsAt(3), receiversStack + 125'000);

    waitFor(textOf("ROOM.ROOM_ADD_FRIEND_TIP", "<b>Tú</b>"));
    // A list rather than a flag, so that a second request from one tap would show.
    std::vector<int> befriended;
    context().addEventListener(CommandEventNames::ROOM_REQUEST_ADD_FRIEND,
                               {this, [&](int uid) { befriended.push_back(uid); }});
    tap(textOf("COMMON.CONFIRM"));
    EXPECT_EQ(befriended, std::vector{stranger});
    advance(1s);
    EXPECT_TRUE(sees(picture("room-add-friend"))) << "the answer flies back";
}

TEST_F(SeatEffectJourney, AChipGiftIsCountedOnceWhenTheNextHandStartsDuringItsFlight) {
    sitAt();
    advance(500ms);
    context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_SEND_CHIP, {OWN, 125'000, 2});
    waitFor(ofType<SendChipSprite>());
    // The gift has to leave between two hands, or the next wait would end at once and test
    // nothing.
    ASSERT_FALSE(SeatManager::selfInGame());
    waitUntil(&SeatManager::selfInGame, "the hand", 2500ms);
    waitForOwnTurn();
    advance(3s);
    // The new hand brings stacks from the server while the gift is still in the air. Adding the
    // gift again on landing would put the seat 125,000 above the server's figure.
    EXPECT_EQ(chipsAt(2), atServer(2).chips);
}

TEST_F(SeatEffectJourney, GoingBrokeOpensTheReliefPopUp) {
    server.hold({.chips = 3'000'000});
    // Three aces beat the player's pair of kings, so the all-in that is called takes the whole
    // stack.
    sitAt({.rules = {.seats = 5, .smallBlind = 50'000},
           .opponents = {{.seat = 2, .chips = 90'000'000, .moves = {Move::allIn()}}},
           .deals = {{.player = "Ks Kd", .seats = {{2, "As Ad"}}, .board = "Ah 7c 2d 9s 3h"}}});
    // Emptied only after sitting down: the seat needs chips to be bought, and anything left
    // outside it would keep the player from being broke.
    server.hold({.chips = 0, .bank = 0});
    callDown();
    waitFor(ofType<BiggestCardTypeTip>());
    advance(350ms);
    shot("table/pot-paid-to-another");

    waitFor(ofType<UserCrash>());
    advance(1s);
    EXPECT_TRUE(sees(textContaining(" 1,000,000 ").within(ofType<UserCrash>())));
    EXPECT_TRUE(sees(textOf("ROOM.PERCENT_TEXT", 50)));
    EXPECT_EQ(userData()->money(), server.player().money());
    shot("table/relief");
    pressBack();
    EXPECT_FALSE(sees(ofType<UserCrash>()));
}

} // namespace cardora
