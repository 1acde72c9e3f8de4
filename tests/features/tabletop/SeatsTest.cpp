/*
 * Drives the seat layer of a poker table through SeatManager and checks what the stage, the model
 * and the events then show. The fixture logs in a guest, builds a bare screen and initializes the
 * managers; a test then enters a table snapshot, sends players to and from seats, and moves time
 * on with advance. Seat state lives in SeatManager and is shared by the whole test, so entering a
 * table cleans up first. Seat ids stay fixed, while the place where a seat stands depends on where
 * the player sits. Smaller tables use some of the nine ids: 2 and 6 for two seats, the even ones
 * for five.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RequestBuyInData.h"
#include "domain/room/ShowHandCardData.h"
#include "domain/room/UserSitDownData.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/view/ExpSprite.h"
#include "features/tabletop/seats/view/SeatTimer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/devserver/WireClient.h"
#include "tests/support/Journey.h"
#include "ui/popups/Dialog.h"
#include "util/hand/CalculateCardType.h"

namespace cardora {

namespace {

constexpr qint64 MINIMUM = 1000;
constexpr Color FELT = 0x0F6A3E;

const Query SIT_DOWN_BUTTON = picture("room-sitdown-icon");
const Query INVITE_BUTTON = picture("room-invite-friend-icon");
const Query DEALER_BUTTON = picture("room-table-dealer");

/// The seat layer on a bare stage, told directly what a table would tell it.
class SeatsAlone : public Journey {
protected:
    // The user data and room flags go into the model before the managers start. The managers are
    // given the child count after the felt was added, and AnimationManager's count is read after
    // SeatManager has had its turn.
    void SetUp() override {
        launch();
        model().setData(ModelKeys::USER_DATA,
                        make<UserData>(devserver::logIn(server, "mobile_request=guest")));
        model().setData(ModelKeys::USER_IN_ROOM, true);
        model().setData(ModelKeys::USER_LOGINED_ROOM, true);

        const auto screen = stage().add<Sprite>();
        screen->add<Quad>(stage().size(), FELT);
        SeatManager::initialize(*screen, screen->numChildren());
        AnimationManager::initialize(*screen, screen->numChildren());

        // Existing listeners are removed first, so a buy-in request ends in buyIns and is not
        // carried out by the application.
        context().removeEventListeners(CommandEventNames::USER_BUY_IN);
        context().addEventListener(
            CommandEventNames::USER_BUY_IN,
            {this, [this](const RequestBuyInData& buyIn) { buyIns.push_back(buyIn); }});
    }

    // The uid is derived from the seat, so a test can tell from it who was meant: seat 3 gives
    // 903.
    static UserSitDownData other(int seatId) {
        return {{.seatId = seatId, .uid = 900 + seatId, .name = "Thu Hà", .seatChips = 5000}};
    }

    // The uid of the logged-in user is what makes this player the own one, so it needs the user
    // data stored in SetUp.
    static UserSitDownData self(int seatId) {
        return {{.seatId = seatId, .uid = userData()->uid(), .name = "Tôi", .seatChips = 8000}};
    }

    // Buy-ins run from 1000 to 20,000 and a turn lasts 20 seconds, which the timer tests count on.
    // Players are copied into the snapshot, so a test can still change their status through
    // playerList before it enters.
    static Ref<LoginSuccData> table(int size, const std::vector<TableUserData>& players = {}) {
        const auto snapshot = make<LoginSuccData>(LoginSuccData{.minBuyIn = MINIMUM,
                                                                .maxBuyIn = 20 * MINIMUM,
                                                                .roomType = LoginSuccData::ROOM_TYPE_NORMAL,
                                                                .maxSeatCount = size,
                                                                .betInExpire = 20});
        for (const TableUserData& player : players)
            snapshot->playerList.push_back(make<TableUserData>(player));
        return snapshot;
    }

    // Cleaning up comes first because tests enter a second table while players, timers or a
    // turning ring are left from the one before.
    static void enter(const Ref<LoginSuccData>& snapshot) {
        SeatManager::cleanUp();
        SeatManager::handleLoginSucc(snapshot);
    }

    // Standing up takes two calls, one for the seating and one for the animation, and then 1100 ms
    // for the animation to play out.
    void standUp(int seatId) {
        SeatManager::setUserStandUp(seatId);
        seat(seatId).standUpAnimation();
        advance(1100ms);
    }

    // The result is dereferenced at once, so the id must name a seat, 0 to 8.
    static UserSeat& seat(int seatId) { return *SeatManager::getUserSeat(seatId); }
    static Query at(int seatId, const Query& what) {
        return what.within(exactly(SeatManager::getUserSeat(seatId)));
    }

    std::vector<RequestBuyInData> buyIns;
};

} // namespace

TEST_F(SeatsAlone, TheRingTurnsTheShorterWayFromWhereverItStands) {
    enter(table(9));
    for (const int own : {0, 8, 4, 4, 6, 1}) {
        SCOPED_TRACE(own);
        const double startX = seat(own).x();
        const double frontX = SeatManager::seatPositionV()[4].x();
        SeatManager::setUserSitDown(self(own));
        advance(200ms);
        // The two offsets from the front seat must not differ in sign: a product below 0 would
        // mean the seat had crossed to the other side on its way. Zero is allowed for a seat that
        // starts or stands in line with the front.
        EXPECT_GE((seat(own).x() - frontX) * (startX - frontX), 0) << "it stays on its side of the table";

        advance(600ms);
        for (int id = 0; id < Seats::COUNT; ++id) {
            // The own seat lands on slot 4 and the others keep their order around it. Adding the
            // count keeps the dividend from going negative: with own seat 8, seat 0 gives (0 - 8 +
            // 4 + 9) % 9 = 5.
            const int slot = (id - own + 4 + Seats::COUNT) % Seats::COUNT;
            EXPECT_EQ(seat(id).positionId(), slot);
            EXPECT_EQ(seat(id).position(), SeatManager::seatPositionV()[slot]);
        }
        EXPECT_TRUE(sees(picture("room-self-seat-arrow")));
        standUp(own);
    }

    // The new table is entered 200 ms into the turn of the ring. A turn that outlived the clean-up
    // would carry seat 7 away from its own slot.
    SeatManager::setUserSitDown(self(7));
    advance(200ms);
    enter(table(5));
    advance(1s);
    EXPECT_EQ(seat(7).position(), SeatManager::seatPositionV()[7]);
    EXPECT_EQ(count(SIT_DOWN_BUTTON), 5);
    EXPECT_FALSE(SeatManager::selfInSeat());
    EXPECT_TRUE(SeatManager::sitDownSeatV().empty());
}

TEST_F(SeatsAlone, ASnapshotTellsWhoPlaysTheHand) {
    // Seat 1 keeps its default status and must fade just like the folded seat 0. Id 99 names no
    // seat, so four of the five players are counted as seated.
    const auto snapshot = table(9, {other(0), other(1), self(2), other(3), other(99)});
    snapshot->playerList[0]->operationStatus = TableUserData::SEAT_FLOD;
    snapshot->playerList[2]->operationStatus = TableUserData::SEAT_RAISE;
    snapshot->playerList[3]->operationStatus = TableUserData::SEAT_BIGBIND;
    snapshot->betInSeatId = 3;
    enter(snapshot);

    EXPECT_TRUE(seat(0).isFaded() && seat(1).isFaded());
    EXPECT_TRUE(seat(2).inGame() && seat(3).inGame() && SeatManager::selfInGame());
    EXPECT_TRUE(sees(at(0, text("Bỏ bài"))));
    EXPECT_TRUE(sees(at(3, text("Thu Hà"))) && sees(at(3, ofType<SeatTimer>())));
    EXPECT_FALSE(sees(SIT_DOWN_BUTTON));
    EXPECT_EQ(model().getData(ModelKeys::USER_SELF_SEAT_ID), 2);
    EXPECT_EQ(model().getData(ModelKeys::ROOM_SIT_DOWN_USERS)->size(), 4u);

    const auto alone = table(2, {self(2)});
    // The same raise put seat 2 in the hand above, but with nobody else at the table the player
    // stays faded and out of the game.
    alone->playerList[0]->operationStatus = TableUserData::SEAT_RAISE;
    enter(alone);
    EXPECT_TRUE(seat(2).isFaded() && sees(text("Tôi")));
    EXPECT_FALSE(SeatManager::selfInGame());
}

TEST_F(SeatsAlone, IdsThatNameNoSeatChangeNothingButHideTheDealerButton) {
    enter(table(9, {other(0)}));
    for (const int id : {-1, 9, 99}) {
        // The button is brought back to seat 0 on each round, so that its hiding is shown for each
        // id separately.
        SeatManager::setDealerPosition(0);
        EXPECT_TRUE(sees(DEALER_BUTTON));
        SeatManager::setDealerPosition(id);
        EXPECT_FALSE(sees(DEALER_BUTTON));

        SeatManager::setUserSitDown(self(id));
        SeatManager::setUserStandUp(id);
        SeatManager::startSeatTimer(id);
        seat(0).addGift(0, id);
    }
    // No own player sits here, so the hand name has no seat to go to and must be dropped quietly.
    SeatManager::delaySetCardType("Thùng");
    EXPECT_EQ(SeatManager::sitDownSeatV().size(), 1u);
    EXPECT_FALSE(SeatManager::selfInSeat());
}

// At the front seat the dealer button stands clear of the gift that hangs over the seat's left edge and of
// the experience that rises beside it, all the way up.
TEST_F(SeatsAlone, TheDealerButtonAtTheOwnSeatLeavesRoomForItsGiftAndItsExperience) {
    enter(table(9, {self(4), other(0)}));
    // With 0 ms the button is in place at once, which matters because its bounds are read just
    // once, before the steps begin.
    SeatManager::setDealerPosition(4, 0ms);
    SeatManager::expChangeAnimation(4);
    const QRectF button = find(DEALER_BUTTON)->stageBounds();
    const QRectF gift = find(at(4, picture("room-gift-btn-default")))->stageBounds();
    EXPECT_FALSE(button.intersects(gift));
    // The experience rises while the button stands still, so its bounds are read anew at eight
    // moments over two seconds.
    for (int step = 0; step < 8; ++step) {
        EXPECT_FALSE(button.intersects(find(ofType<ExpSprite>())->stageBounds())) << "at step " << step;
        // An empty rectangle intersects nothing, so without this the check against the gift could
        // pass for no reason.
        EXPECT_FALSE(gift.isEmpty());
        advance(250ms);
    }
    shot("table/dealer-at-own-seat");
}

TEST_F(SeatsAlone, OneFreeSeatInvitesAFriendWhileThePlayerSits) {
    // Five seats use ids 0, 2, 4, 6 and 8. Once the player sits at 2, seats 4 and 6 are free, yet
    // just seat 4 carries the invitation; it moves to 6 when 4 is taken.
    enter(table(5, {other(0), other(8)}));
    SeatManager::setUserSitDown(self(2));
    advance(1s);
    EXPECT_TRUE(sees(at(4, INVITE_BUTTON)));
    EXPECT_FALSE(sees(SIT_DOWN_BUTTON));
    tap(INVITE_BUTTON);
    waitFor(textOf("FRIEND.NO_FRIEND"));
    // A list that failed to load is not an empty one.
    const QString failure = Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG");
    model().setData(ModelKeys::FRIEND_LIST_NEW, ListOrHint<FriendVO>(failure));
    tap(INVITE_BUTTON);
    waitFor(text(failure));

    SeatManager::setUserSitDown(other(4));
    EXPECT_TRUE(sees(at(6, INVITE_BUTTON)));
    SeatManager::setUserSitDown(other(6));
    advance(1s);
    EXPECT_FALSE(sees(INVITE_BUTTON));

    standUp(8);
    standUp(0);
    EXPECT_TRUE(sees(at(8, INVITE_BUTTON)));
    // Seats 8 and 0 are both free now, but the invitation stays on 8, which emptied first, and
    // seat 0 shows no button.
    EXPECT_EQ(count(INVITE_BUTTON) + count(SIT_DOWN_BUTTON), 1);

    standUp(2);
    EXPECT_FALSE(sees(INVITE_BUTTON));
    // With the player gone, the free seats 0, 2 and 8 offer a place to sit again.
    EXPECT_EQ(count(SIT_DOWN_BUTTON), 3);
}

// The first row has money enough, so it is the level limit that refuses. The others fall short of
// the 1000 minimum: 150 gets a different message when there is money in the bank, and 999 misses
// by one chip.
TEST_F(SeatsAlone, QuickSitBuysInOrSaysWhatStandsInTheWay) {
    const struct {
        qint64 money, bank;
        int levelLimit;
        const char* message;
    } refusals[] = {
        {50'000, 0, 1, "ROOM.ROOM_PREVENT_STEAT_STORE_LEVEL_LIMIT"},
        {150, 9000, 0, "ROOM.USEER_GAME_IN_CURRENT_CHIP_SHORTSTAGE"},
        {150, 0, 0, "ROOM.NOT_ENOUGH_CHIPS"},
        {999, 0, 0, "ROOM.NOT_ENOUGH_MONEY"},
    };
    const auto snapshot = table(5, {other(0)});
    snapshot->tableLevel = LoginSuccData::ROOM_LEVEL_NEWER;
    snapshot->maxBuyIn = MINIMUM;
    enter(snapshot);
    userData()->set("smallBlid", 10);

    for (const auto& refusal : refusals) {
        userData()->setMoney(refusal.money);
        userData()->set("bank_money", refusal.bank);
        userData()->set("CANCEL_LEVEL_LIMIT", refusal.levelLimit);
        // A message left from the row before could otherwise be taken for the new one.
        popUpManager().removeAllPopUps();
        SeatManager::playNowSitDown();
        waitFor(textOf(refusal.message));
    }
    EXPECT_TRUE(buyIns.empty());

    std::optional<EnterRoomData> nextTable;
    context().removeEventListeners(CommandEventNames::PREPARE_LOGIN_ROOM);
    context().addEventListener(CommandEventNames::PREPARE_LOGIN_ROOM,
                               {this, [&](const EnterRoomData& entry) { nextTable = entry; }});
    // The screen's part in switching is replaced by running the callback at once, so nextTable is
    // filled by the time the tap returns. The loop clears pop-ups only before a new try, so the
    // last refusal is still open for this tap.
    SeatManager::setScreenActions({.switchRoom = [](const Callback<>& enterRoom) { enterRoom(); }});
    tap(textOf("ROOM.SWITCH_TABLE"));
    EXPECT_TRUE(nextTable && nextTable->playNow);

    // The last row left the level limit at 0, so money alone now decides. Seat 0 is taken, which
    // makes 2 the first free seat, and half of the 1000 maximum, 500, is raised to the minimum.
    userData()->setMoney(50'000);
    SeatManager::playNowSitDown();
    ASSERT_EQ(buyIns.size(), 1u);
    EXPECT_EQ(buyIns[0].seatId, 2);
    EXPECT_EQ(buyIns[0].buyinChips, MINIMUM) << "half the maximum would be refused";
}

TEST_F(SeatsAlone, TheTutorialOwnsSeatFourAndIsNeverSeatedOrHurried) {
    model().setData(ModelKeys::USER_IN_TUTOTIA,
                    make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = true}));
    // The limit of 1 on a newcomers' table brings up a refusal outside the tutorial, so the
    // absence of a dialog below shows that quick sitting was ignored.
    userData()->set("CANCEL_LEVEL_LIMIT", 1);
    const auto empty = table(9);
    empty->tableLevel = LoginSuccData::ROOM_LEVEL_NEWER;
    empty->dealerSeatId = 4;
    enter(empty);
    SeatManager::playNowSitDown();
    frames(2);
    EXPECT_FALSE(sees(SIT_DOWN_BUTTON) || sees(DEALER_BUTTON) || sees(ofType<Dialog>()));

    enter(table(9, {other(0), other(4)}));
    // The player at seat 4 has uid 904, not the user's own, and still counts as the own one while
    // the tutorial runs.
    EXPECT_EQ(SeatManager::selfSeatId(), 4);
    SeatManager::startSeatTimer(4);
    // Sixteen of the 20 seconds would be well into the shaking phase if the timer ran.
    advance(16s);
    EXPECT_FALSE(find<SeatTimer>()->isRunning());
    EXPECT_FALSE(seat(4).handCard()->handCardV()[0]->isShaking());
}

TEST_F(SeatsAlone, TheOwnCardsShakeInTheLastQuarterOfTheTurn) {
    enter(table(2, {other(2), self(6)}));
    const PokerCard& card = *seat(6).handCard()->handCardV()[1];
    const QPointF rest = card.position();

    SeatManager::startSeatTimer(6);
    // The last quarter of 20 seconds begins at 15, so the checks fall at 14.9 and 15.9.
    advance(14.9s);
    EXPECT_FALSE(card.isShaking());
    advance(1s);
    EXPECT_TRUE(card.isShaking());

    SeatManager::startSeatTimer(2);
    // Shaking moves the card, so passing the turn on has to put it back exactly where it lay.
    EXPECT_EQ(card.position(), rest);
    EXPECT_EQ(count(ofType<SeatTimer>()), 2) << "the old frame fades while the new one runs";
    advance(16s);
    EXPECT_EQ(count(ofType<SeatTimer>()), 1);
    // The other player's turn is in its last quarter here, which must leave the own cards still.
    EXPECT_FALSE(card.isShaking());
}

TEST_F(SeatsAlone, OnlyTheLatestHandNameShowsAndItLightsItsCards) {
    enter(table(2, {other(2), self(6)}));
    constexpr Card BOARD[] = {Cards::of(Cards::CLUB, 9), Cards::of(Cards::CLUB, 4),
                              Cards::of(Cards::HEART, 2)};
    const auto& [nine, king] = seat(6).handCard()->handCardV();
    seat(6).handCard()->setHandCard(Cards::of(Cards::SPADE, 9), Cards::of(Cards::SPADE, Cards::KING));
    // The king is lit beforehand to show that the light is taken away again: the 9 of clubs on the
    // board pairs the nine in hand, and the king has no part in it.
    king->hightLightCard();
    // The name passed to setCurrentCardType is mere text, so the cards to light come from this
    // calculation, which has to run first.
    CalculateCardType::calculateType(nine->card(), king->card(), BOARD);

    SeatManager::setCurrentCardType("Mậu thầu");
    advance(600ms);
    SeatManager::setCurrentCardType("Một đôi");
    advance(600ms);
    EXPECT_FALSE(sees(text("Mậu thầu")));
    waitFor(text("Một đôi"), 500ms);
    EXPECT_EQ(nine->overlay(), PokerCard::Overlay::Highlight);
    EXPECT_EQ(king->overlay(), PokerCard::Overlay::None);

    SeatManager::setCurrentCardType("Sám cô");
    SeatManager::refresh();
    // A name took at most 1.1 seconds to appear above, so after two seconds a name that survived
    // the refresh would show.
    advance(2s);
    EXPECT_FALSE(sees(text("Một đôi")) || sees(text("Sám cô")));
}

TEST_F(SeatsAlone, ATapOpensThePlayersCardOrTheGiftShopButADragDoesNot) {
    enter(table(9, {other(3)}));
    QStringList opened;
    context().removeEventListeners(UIEventNames::SHOW_USER_INFO);
    context().addEventListener(
        UIEventNames::SHOW_USER_INFO,
        {this, [&](const Ref<TableUserData>& player) { opened << QString("card %1").arg(player->uid); }});
    context().addEventListener(
        CommandEventNames::OPEN_GIFT_POPUP,
        {this, [&](const GiftPopUpRequest& shop) { opened << QString("gift %1").arg(shop.uid); }});

    const QPointF center = centerOf(at(3, picture("room-seat-background")));
    // A drag that counted as a tap would put a second card entry in the list compared below.
    drag(center, center + QPointF(30, 0));
    tapAt(center);
    tap(picture("room-gift-btn-default"));
    EXPECT_EQ(opened.join(", "), "card 903, gift 903");
}

TEST_F(SeatsAlone, ASeatShowsItsOccupantAndKeepsNothingOfHimForTheNext) {
    auto rich = other(0);
    rich.name = "Nguyễn Hoàng Phương Thảo";
    rich.photoUrl = server.site().address("images/photos/12.png");
    rich.vip = 3;
    rich.giftId = 18;
    enter(table(9, {rich, other(1), other(2), other(3), self(4), other(5), other(6), other(7), other(8)}));
    // Players in a snapshot without a hand status start faded; this lifts it before the effects
    // are shown.
    for (const auto& each : SeatManager::userSeatV())
        each->cancelFadeSeat();
    userData()->set("m_picture", "6");
    // Seat 1 is already taken by this player, and sitting down there again is what brings up the
    // buy-in icon.
    SeatManager::setUserSitDown(other(1));
    seat(2).playExpressionMinusMoneyAnimation(250);
    seat(3).addGift(2, 4);
    for (const int id : {0, 1, 2, 3, 5, 6, 7, 8})
        seat(id).showHandCard({id, 1034, 268});
    seat(5).setCardType(HandTypes::STRAIGHT_FLUSH);
    seat(5).playWinAnimation();
    SeatManager::expChangeAnimation(12);
    advance(1200ms);
    shot("table/seat-effects");

    EXPECT_TRUE(sees(at(0, picture("900_100"))) && sees(at(0, picture("vip_icon_3"))));
    EXPECT_TRUE(sees(at(0, picture("GIFT_18"))) && sees(at(0, textContaining(".."))));
    EXPECT_TRUE(sees(at(1, picture("buyin-action-icon"))));
    EXPECT_TRUE(sees(at(4, picture("imgface_6"))) && sees(text("+12")));
    EXPECT_TRUE(sees(at(5, text("Thùng phá sảnh"))));

    standUp(0);
    // The same uid returns without photo, VIP level or gift, so whatever is left of those must
    // come from the earlier stay. The cards must be gone too, and their holder back at normal
    // scale.
    SeatManager::setUserSitDown(other(0));
    advance(1s);
    EXPECT_TRUE(sees(at(0, picture("room-default-female-photo"))));
    EXPECT_TRUE(sees(at(0, picture("room-gift-btn-default"))));
    EXPECT_FALSE(sees(picture("vip_icon_3")) || sees(picture("GIFT_18")) || sees(at(0, ofType<PokerCard>())));
    EXPECT_EQ(seat(0).handCard()->scaleX(), 1);
    EXPECT_FALSE(sees(picture("buyin-action-icon")) || sees(text("+12")));
}

} // namespace cardora
