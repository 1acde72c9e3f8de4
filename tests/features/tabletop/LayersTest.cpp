/*
 * Runs the layers of the table together, without a server's hand behind them: the cards dealt, the
 * bets and pots, the light, and the effects thrown between seats. The fixture builds the layers,
 * seats nine players with equal stacks and then calls the managers directly. Much of this is chips
 * or cards in flight, so the tests move the clock to a moment before or after a landing and
 * compare stacks, pictures and recorded events. Several of them change the hand or a seat midway,
 * when a landing must no longer count.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/notices/ShareCard.h"
#include "domain/room/Dealer.h"
#include "domain/room/Emotes.h"
#include "domain/room/ExpressionData.h"
#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/HddjData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/SendChipsData.h"
#include "domain/room/UserSitDownData.h"
#include "features/seateffects/SeatEffects.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/animation/BiggestCardTypeTip.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/cards/PokerCard.h"
#include "features/tabletop/chips/BetInZone.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/chips/ChipStack.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/motion/MovieClip.h"
#include "platform/widgets/ScreenNavigator.h"
#include "tests/support/Journey.h"
#include "tests/support/RecordedSounds.h"

#include <numbers>

namespace cardora {

namespace {

// The player's own seat. The fixture gives it the logged-in user's uid and the other seats
// invented ones.
constexpr int OWN = 4;
constexpr qint64 STACK = 5000;

const Query HAND_NAME = ofType<BiggestCardTypeTip>();
const Query WIN_BANNER = picture("large-win-label");
const Query FACE_DOWN = pictureStartingWith("room-deal-hand-card-");

/// The table's layers on a bare stage, with all nine seats in a hand and the player at the front.
class LayersAlone : public Journey {
protected:
    void SetUp() override {
        logIn();
        FrameworkGlobal::screenNavigator()->setVisible(false);
        const auto screen = stage().add<Sprite>();
        // Each layer is added at the current number of children, so the order of this list is the
        // stacking order: board cards at the bottom, then seats, dealt cards, chips and
        // animations.
        for (const auto initialize :
             {&PublicCardManager::initialize, &SeatManager::initialize, &DealCardManager::initialize,
              &ChipManager::initialize, &AnimationManager::initialize})
            initialize(*screen, screen->numChildren());
        PublicCardManager::setContainerPosition();
        // The outcome is asked for when it is needed, so a test can change `isSameHand` while
        // chips are still flying.
        ChipManager::setHandOutcome(
            {.handledGameOver = [this] { return isSameHand; }, .selfTrueWin = [] { return true; }});

        const auto snapshot = make<LoginSuccData>(
            LoginSuccData{.roomType = LoginSuccData::ROOM_TYPE_NORMAL, .maxSeatCount = 9, .betInExpire = 20});
        for (int id = 0; id < Seats::COUNT; ++id) {
            snapshot->playerList.push_back(
                make<TableUserData>(TableUserData{.seatId = id,
                                                  .uid = id == OWN ? userData()->uid() : 900 + id,
                                                  .seatChips = STACK,
                                                  .operationStatus = TableUserData::SEAT_READY}));
        }
        SeatManager::handleLoginSucc(snapshot);
        // Lets the entry settle and then clears the dealt cards, so that each test starts without
        // any card lying face down.
        advance(1s);
        DealCardManager::cleanUp();
    }

    static UserSeat& seat(int id) { return *SeatManager::getUserSeat(id); }
    static qint64 chipsAt(int id) { return seat(id).seatData()->seatChips; }

    // Builds a pot that pays `share` to each winner and marks real seats with a flush, as the seat
    // holds the hand type too. Ids that name no seat are allowed, for the tests of bad data.
    static GameOverData::Pot pot(qint64 share, const std::vector<int>& winners) {
        GameOverData::Pot pot{.perMoney = share};
        for (const int id : winners) {
            pot.winner.push_back({.seatId = id, .cardType = GameOverData::TYPE_FLUSH});
            if (Seats::isSeat(id))
                seat(id).setCardType(GameOverData::TYPE_FLUSH);
        }
        return pot;
    }

    // `added` is what flies in now and `total` is what the seat has bet on this street, including
    // it. Both calls are needed: one sends the chips, the other sets the amount.
    static void bet(int id, qint64 added, qint64 total) {
        ChipManager::popChip(added, total, seat(id));
        ChipManager::modifyBet(seat(id).positionId(), total);
    }

    static void giveChips(int from, int to) {
        SeatEffects::startSendChip(make<SendChipsData>(SendChipsData{from, 100, to}));
    }
    static void throwProp(int from, int id, int to) {
        SeatEffects::startHddj(make<HddjData>(HddjData{from, id, to}));
    }

    static void emote(int seatId, int id, qint64 price = 0) {
        SeatEffects::playExpression(
            make<ExpressionData>(ExpressionData{.seatId = seatId, .expressionId = id, .minusMoney = price}));
    }

    // Adds up the chip pictures of every stack on the stage, the pots as well as the bets.
    [[nodiscard]] int chipsOnFelt() const {
        int chips = 0;
        for (const auto& stack : findAll(ofType<ChipStack>()))
            chips += refCast<ChipStack>(stack)->numImages();
        return chips;
    }

    [[nodiscard]] QStringList amounts() const { return textsIn(ofType<BetInZone>()); }

    template <class Payload>
    std::vector<Payload>& record(Event<Payload> event) {
        // The vector is shared with the listener, which keeps it alive after this function
        // returns. The reference handed back is good as long as the listener stays registered.
        const auto heard = make<std::vector<Payload>>();
        context().addEventListener(event, {this, [heard](const Payload& data) { heard->push_back(data); }});
        return *heard;
    }

    bool isSameHand = true;
};

} // namespace

TEST(ChipInfo, EachDigitBecomesFivesTwosAndAOneInTheColoursOfItsPlace) {
    using enum ChipInfo::Number;
    // A digit is made of fives, twos and a one, and the colour alternates by place, with units odd
    // and tens even. So 1250 is one even 1, one odd 2 and one even 5, its zero giving no chip.
    // Zero and negative amounts give none either.
    const std::pair<qint64, std::vector<ChipInfo::Number>> cases[] = {
        {0, {}},
        {-40, {}},
        {8, {ODD_5, ODD_2, ODD_1}},
        {1250, {EVEN_1, ODD_2, EVEN_5}},
        {99, {EVEN_5, EVEN_2, EVEN_2, ODD_5, ODD_2, ODD_2}},
        {50'000'000'000, {ODD_5}},
    };
    for (const auto& [amount, expected] : cases) {
        std::vector<ChipInfo::Number> chips;
        for (const ChipInfo& chip : takeOutChipInfos(amount))
            chips.push_back(chip.number);
        EXPECT_EQ(chips, expected) << amount;
    }
}

TEST_F(LayersAlone, TheOwnCardsTurnOverAsTheyLandUnlessThePlayerHasLeftTheHand) {
    const auto& odds = record(CommandEventNames::USER_CALCULATE_POKER);
    const std::vector<Card> cards{Cards::of(Cards::SPADE, Cards::ACE), Cards::of(Cards::HEART, Cards::TEN)};
    // Clears the last hand, sets the player's two cards, then deals both rounds to seat 2 and to
    // the player. It returns while cards may still be on their way.
    const auto deal = [&] {
        DealCardManager::cleanUp();
        seat(OWN).handCard()->refresh();
        seat(OWN).handCard()->setHandCard(cards[0], cards[1]);
        for (const int card : {1, 2}) {
            DealCardManager::dealCard(seat(2), card);
            DealCardManager::dealCard(seat(OWN), card);
            advance(100ms);
        }
    };

    deal();
    advance(2s);
    // Just the pair of seat 2 is left lying face down, as the player's two cards have turned over.
    EXPECT_EQ(count(FACE_DOWN), 2);
    EXPECT_TRUE(seat(OWN).handCard()->handCardV()[1]->isFaceUp());
    // The odds are asked for once, with both cards, and not once per card.
    EXPECT_EQ(odds, std::vector<std::vector<Card>>{cards});

    deal();
    // Leaving the hand just after the deal must keep the cards from turning over and the odds from
    // being asked for again.
    SeatManager::setSelfInGame(false);
    DealCardManager::foldCard(2);
    advance(2s);
    EXPECT_FALSE(sees(FACE_DOWN));
    EXPECT_EQ(odds.size(), 1u);
}

TEST_F(LayersAlone, ASecondFaceDownCardLandsOnlyBesideAFirstOneStillLying) {
    DealCardManager::dealCard(seat(2), 1);
    DealCardManager::dealCard(seat(3), 1);
    // Takes away the first card of seat 2 before its second one is dealt, so the pair expected
    // below belongs to seat 3.
    DealCardManager::hideDealCard(seat(2).positionId());
    for (const int id : {2, 3})
        DealCardManager::dealCard(seat(id), 2);
    advance(1s);
    EXPECT_EQ(count(FACE_DOWN), 2) << "only the seat that kept its first card shows a pair";
}

TEST_F(LayersAlone, BetsAreGatheredButOneOfTheNextStreetStays) {
    bet(1, 100, 100);
    bet(1, 400, 500);
    bet(2, 500, 500);
    advance(1s);
    // Each seat has bet 500 and shows a single chip. For seat 1, the chips of 100 and 400 kept
    // apart would make three.
    EXPECT_EQ(chipsOnFelt(), 2) << "a stack shows its total, not the chips that made it";

    ChipManager::setMovingBetChipInfo();
    advance(300ms);
    // Placed while the last street's bets are being gathered, so it belongs to the next street and
    // must not go into the pot.
    bet(2, 70, 70);
    advance(400ms);
    ChipManager::gatherPrizePool({1000});
    EXPECT_EQ(amounts(), QStringList{"70"});
    advance(1s);
    EXPECT_EQ(amounts(), (QStringList{"70", "1000"}));
    // Two chips for the 70, a five and a two, and one for the 1000.
    EXPECT_EQ(chipsOnFelt(), 3);

    // More pots than there are seats, to show that the refresh afterwards clears them all.
    ChipManager::gatherPrizePool(std::vector<qint64>(12, 10));
    advance(1s);
    ChipManager::refresh();
    EXPECT_EQ(chipsOnFelt(), 0);
    EXPECT_TRUE(amounts().isEmpty());
}

TEST_F(LayersAlone, EverySeatsBetLiesClearOfTheFaceDownCards) {
    for (int id = 0; id < Seats::COUNT; ++id) {
        DealCardManager::showDealCard(seat(id).positionId());
        bet(id, 1250, 1250);
    }
    advance(1s);

    const auto cards = findAll(FACE_DOWN);
    // Two cards for each seat. Without this check, finding no cards would let the loop below pass
    // without comparing anything.
    ASSERT_EQ(cards.size(), 2u * Seats::COUNT);
    for (const auto& stack : findAll(ofType<ChipStack>())) {
        // An empty stack shows no chips, so its place on the felt does not matter.
        if (refCast<ChipStack>(stack)->numImages() == 0)
            continue;
        for (const auto& card : cards)
            EXPECT_FALSE(stack->stageBounds().intersects(card->stageBounds()))
                << "chips at " << testing::PrintToString(stack->stageBounds()) << " over a card at "
                << testing::PrintToString(card->stageBounds());
    }
}

TEST_F(LayersAlone, PotsArePaidInTurnAndThePlayerIsCheeredOnce) {
    cookieService().writeString(CookieKeys::LOGIN_TYPE, "LOGIN_TYPE_FACEBOOK");
    const auto& shares = record(CommandEventNames::ROOM_FACEBOOK_SHARE);
    // Four pots: a shared one, one for the player alone, one without a winner, and one whose first
    // winner is no seat. The last two must not stop the others from being paid.
    ChipManager::splitPrizePool(
        {.chipsPotsInfo = {pot(300, {1, OWN}), pot(200, {OWN}), pot(9, {}), pot(50, {99, 7})}});

    advance(700ms);
    EXPECT_EQ(chipsAt(1), STACK + 300);
    // Just the first pot has landed. The share goes to each winner in full, so both stacks grow by
    // 300.
    EXPECT_EQ(chipsAt(OWN), STACK + 300);
    EXPECT_TRUE(sees(WIN_BANNER));
    advance(1250ms);
    EXPECT_TRUE(sees(HAND_NAME)) << "it stays for the same seat's next pot";
    advance(2s);
    EXPECT_FALSE(sees(HAND_NAME));
    EXPECT_FALSE(sees(WIN_BANNER));
    // 300 from the first pot and 200 from the second.
    EXPECT_EQ(chipsAt(OWN), STACK + 500);
    advance(3s);
    EXPECT_EQ(chipsAt(7), STACK + 50);

    // The player won two pots, but sharing is offered once, and the winning sound below is played
    // once too.
    ASSERT_EQ(shares.size(), 1u);
    ShareFeed feed{.message = "{0}!", .picture = "{0}.png"};
    // The callback fills in the feed it is given: the placeholder becomes the hand's name in the
    // message and its file name in the picture.
    shares[0].callBack(&feed);
    EXPECT_EQ(feed.message + feed.picture, "Thùng!flush.png");
    EXPECT_EQ(sounds().count("YouWin"), 1);
}

TEST_F(LayersAlone, TheTutorialsWinIsNoRecordAndItsBannerWaits) {
    model().setData(ModelKeys::USER_IN_TUTOTIA,
                    make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = true}));
    const auto& awards = record(CommandEventNames::ROOM_SET_MAX_AWARD);
    // With a record of 0 this win would beat it, so the missing event comes from the tutorial and
    // not from the amount.
    userData()->set("maxaward", 0);
    ChipManager::splitPrizePool({.chipsPotsInfo = {pot(20'200'000, {OWN})}});
    advance(5s);
    EXPECT_TRUE(awards.empty());
    // Still there after five seconds, when the banner of an ordinary hand has gone. Here it stays
    // until the refresh.
    EXPECT_TRUE(sees(WIN_BANNER));
    AnimationManager::refresh();
    EXPECT_FALSE(sees(WIN_BANNER));
}

TEST_F(LayersAlone, ChipsOnTheirWayAreNotAddedToAStackThatWasSetAnewOrChangedHands) {
    ChipManager::splitPrizePool({.chipsPotsInfo = {pot(300, {0, 1}), pot(200, {2})}});
    for (const int receiver : {3, 5, 6})
        giveChips(8, receiver);
    advance(300ms);

    // Everything below happens while the chips are in flight. What lands afterwards belongs to the
    // old hand and must not be added to the stacks of the new one.
    isSameHand = false;
    model().setData(ModelKeys::ROOM_GAME_START_DATA,
                    make<GameStartData>(GameStartData{.seatArray = {{0}, {1}, {2}, {3}, {99}}}));
    // Seat 5 gets a new player before the gift lands, and the gift was for the one who left.
    SeatManager::setUserStandUp(5);
    SeatManager::setUserSitDown({{.seatId = 5, .uid = 77, .seatChips = STACK}});
    advance(4s);
    for (const int id : {0, 1, 2, 3, 5})
        EXPECT_EQ(chipsAt(id), STACK) << id;
    // Seat 6 is not in the new hand's list and kept its player, so its gift still counts.
    EXPECT_EQ(chipsAt(6), STACK + 100) << "the new hand told nothing of this seat";
    // The giver has paid 100 for each of the three gifts, whether or not they were added at the
    // other end.
    EXPECT_EQ(chipsAt(8), STACK - 300);
}

TEST_F(LayersAlone, TheLightTurnsTheShorterWay) {
    // Zero seconds puts the light in place at once, so the rotation read next is its resting angle
    // for seat 8.
    AnimationManager::showTableLight(8, 0s);
    const auto light = find(picture("room-table-light"));
    const double start = light->rotation();
    AnimationManager::showTableLight(0);
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        // The two seats mirror each other, at `start` and `-start`. On the way through the half
        // turn the size of the angle does not fall below `start`; on the longer way it would pass
        // through zero.
        EXPECT_GE(std::abs(light->rotation()), start - 0.01) << "it passes through straight up";
    }
    EXPECT_NEAR(light->rotation(), -start, 0.01);
}

TEST_F(LayersAlone, EveryEmoteMovesAndOnlyAnAffordableFreeOneCosts) {
    for (const Emotes::Set& set : {Emotes::FREE, Emotes::VIP, Emotes::VIP_BEAR}) {
        for (int id = set.first; id <= set.last; ++id)
            emote(1, id);
    }
    // The three sets together come to 72 emotes, and all of them play at seat 1 at the same time.
    waitUntil([&] { return count(ofType<MovieClip>()) == 72; }, "all emotes", 2s);
    for (const auto& object : findAll(ofType<MovieClip>())) {
        const auto clip = refCast<MovieClip>(object);
        // Compares the pixels of the first two frames, so an emote whose frames look the same
        // fails even if its clip runs.
        clip->setCurrentFrame(0);
        const QImage first = clip->texture()->pixels();
        clip->setCurrentFrame(1);
        EXPECT_TRUE(first != clip->texture()->pixels()) << clip->shownPicture().toStdString();
    }
    advance(3100ms);
    // These ids belong to no set, and the emote after them has no real seat, so no clip may
    // appear.
    for (const int id : {0, 31, 91, 10113})
        emote(1, id, 10);
    emote(99, 1);
    EXPECT_EQ(count(ofType<MovieClip>()), 0);

    emote(1, 30, STACK + 1);
    emote(1, 61, 10);
    emote(1, 30, 100);
    // Of the three emotes one was charged. The first costs 5001, which is more than the stack of
    // 5000, and 61 is not charged despite its price, so 100 is all that is missing.
    EXPECT_EQ(chipsAt(1), STACK - 100);
}

TEST_F(LayersAlone, ANewThrowReplacesTheLastBetweenTheSameSeats) {
    const Query anyProp = pictureStartingWith("hddj-");
    // Bad throws on both sides of each range: props 0 and 14, targets 10 and -1, and a thrower who
    // has no seat.
    for (const auto [from, id, to] : {std::array{2, 0, 5}, {2, 14, 5}, {2, 3, 10}, {2, 3, -1}, {99, 3, 5}})
        throwProp(from, id, to);
    EXPECT_FALSE(sees(anyProp));

    for (int id = 1; id <= 13; ++id) {
        throwProp(2, id, Seats::DEALER);
        // Just one picture, although the last prop had not gone yet: the new throw between the
        // same two places takes it away.
        EXPECT_EQ(count(anyProp), 1);
        advance(1100ms);
        EXPECT_TRUE(sees(pictureStartingWith(QString("hddj-%1-").arg(id))));
    }
    waitForNo(anyProp, 2s);

    throwProp(6, 9, 2);
    // The picture is turned when it is thrown, here by an eighth of a full turn for the way from
    // seat 6 to seat 2.
    EXPECT_NEAR(find(anyProp)->rotation(), std::numbers::pi / 4, 0.02) << "the rocket points at its target";
}

TEST_F(LayersAlone, TheDealerThanksForTheFirstTipAndEveryFifth) {
    const auto& thanks = record(UIEventNames::SHOW_DEALER_ACTION);
    const qint64 money = userData()->money();
    // The total of thanks after each of five tips: one after the first, and the second not before
    // the fifth.
    for (const std::size_t expected : {1, 1, 1, 1, 2}) {
        giveChips(OWN, Seats::DEALER);
        advance(2100ms);
        EXPECT_EQ(thanks.size(), expected);
    }
    EXPECT_EQ(userData()->money(), money) << "the balance after a tip is the servers' to tell";
    // Unlike chips given from another seat to a player, the player's own tip does not change the
    // stack here.
    EXPECT_EQ(chipsAt(OWN), STACK);
}

} // namespace cardora
