/*
 * Drives the red-pack wheel, where six packs pay for one spin and the prize drops into a pack
 * shown on the page. Packs and prize are set in the server's SpringState before the page opens or
 * the button is tapped. The wheel starts turning before the server replies, so the tests also
 * cover a reply that names no slot, one that never comes, and a change of player in mid-spin.
 */
#include "devserver/features/SpringState.h"
#include "domain/UIEventNames.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/springs/NewActivityWheelPopUpPage.h"
#include "features/wheel/springs/RedPack.h"
#include "platform/widgets/Button.h"
#include "tests/journeys/activity/ActivityJourney.h"

namespace cardora {

namespace {

constexpr auto PLAY = "spring/play";

class RedPackWheelJourney : public ActivityJourney {
public:
    devserver::SpringState& springOfPlayer() { return server.player().state.get<devserver::SpringState>(); }

    void openWheel() {
        context().dispatchEventWith(UIEventNames::ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP);
        advance(1s);
        waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    }

    [[nodiscard]] Ref<NewActivityWheelPopUpPage> wheel() const { return find<NewActivityWheelPopUpPage>(); }
    [[nodiscard]] bool canTurn() const { return refCast<Button>(find(named("turn")))->isEnabled(); }
};

} // namespace

TEST_F(RedPackWheelJourney, SixPacksMakeASpinWhosePrizeDropsIntoTheOpenedPack) {
    logIn();
    springOfPlayer().packs = 13;
    springOfPlayer().nextPrize = 5;
    openWheel();
    // The second and third texts of the pack are the packs held and the spins they buy: 13 / 6
    // gives 2.
    EXPECT_EQ(textsIn(ofType<RedPack>()).mid(1, 2), QStringList({"13", "2"}));
    EXPECT_EQ(wheel()->face().rewardFlagVec, std::vector<int>{6}) << "the phone of slot 6 is reward 6";
    EXPECT_FALSE(wheel()->redPack().isOpen());
    shot("wheel/red-pack-opened");

    tap(named("turn"));
    advance(0.5s);
    // The six packs are gone from the display half a second after the tap: 13 - 6 = 7, which buys
    // one more spin.
    EXPECT_EQ(textsIn(ofType<RedPack>()).mid(1, 2), QStringList({"7", "1"}));
    EXPECT_TRUE(wheel()->isInAnimation()) << "it turns before the reply";
    waitFor(textOf("ACTIVITY.NEW_YEAR_ACT_RED_PACK_TOP_TIPS", "66K chip"));
    advance(2s);
    EXPECT_TRUE(wheel()->redPack().isOpen());
    EXPECT_TRUE(sees(text("66K chip").within(ofType<RedPack>())));
    EXPECT_TRUE(canTurn());
    shot("wheel/red-pack-prize");

    // Rewards are numbered 1 to 12, so 13 matches no slot and the wheel has nowhere to rest.
    server.on(PLAY).reply("13").once();
    tap(named("turn"));
    advance(0.5s);
    expectTip("COMMON.BAD_NETWORK");
    EXPECT_FALSE(wheel()->isInAnimation()) << "a prize no slot shows stops it at once";
    EXPECT_FALSE(canTurn());
}

TEST_F(RedPackWheelJourney, TheNextPrizeTakesTheLastOnesPlaceAndAClosingEmptiesThePack) {
    logIn();
    // Eighteen packs pay for exactly the three spins below.
    springOfPlayer().packs = 18;
    springOfPlayer().nextPrize = 5;
    openWheel();
    tap(named("turn"));
    waitFor(textOf("ACTIVITY.NEW_YEAR_ACT_RED_PACK_TOP_TIPS", "66K chip"));
    advance(2s);

    springOfPlayer().nextPrize = 1;
    tap(named("turn"));
    waitFor(textOf("ACTIVITY.NEW_YEAR_ACT_RED_PACK_TOP_TIPS", "8K chip"));
    advance(2s);
    EXPECT_TRUE(textsIn(ofType<RedPack>()).contains("8K chip"));
    EXPECT_FALSE(textsIn(ofType<RedPack>()).contains("66K chip")) << "only the newest prize stays";

    springOfPlayer().nextPrize = 5;
    tap(named("turn"));
    waitFor(textOf("ACTIVITY.NEW_YEAR_ACT_RED_PACK_TOP_TIPS", "66K chip"));
    // Closes as soon as the tip shows, without the two seconds the earlier prizes had, so that the
    // old prize is still fading out as the new one comes in.
    tap(named("close").within(ofType<NewActivityWheelPopUpPage>()));
    advance(0.1s);
    EXPECT_FALSE(textsIn(ofType<RedPack>()).contains("8K chip"))
        << "the prize still fading goes with the closing";
    EXPECT_FALSE(textsIn(ofType<RedPack>()).contains("66K chip"));
}

TEST_F(RedPackWheelJourney, ASilentSpinStopsAndALogoutMidSpinLeavesTheNextPlayerAFreshWheel) {
    logIn();
    springOfPlayer().packs = 12;
    openWheel();
    // Only the first request goes unanswered, so the second spin further down is played normally.
    server.on(PLAY).silence().once();
    tap(named("turn"));
    advance(10s);
    EXPECT_TRUE(wheel()->isInAnimation()) << "full speed while the reply is awaited";
    waitUntil([this] { return !wheel()->isInAnimation(); }, "the request's time-out");
    expectTip("COMMON.BAD_NETWORK");

    openWheel();
    tap(named("turn"));
    advance(2s);
    // Makes sure a spin is really under way; otherwise the change of player would prove nothing.
    ASSERT_TRUE(wheel()->isInAnimation());
    logInAsAnotherPlayer();
    // The state now belongs to the new player. Six packs give exactly one spin, so a wheel still
    // busy with the old spin would show in the button.
    springOfPlayer().packs = 6;
    openWheel();
    EXPECT_FALSE(wheel()->isInAnimation());
    EXPECT_FALSE(wheel()->redPack().isOpen());
    EXPECT_EQ(textsIn(ofType<RedPack>()).mid(1, 2), QStringList({"6", "1"}));
    EXPECT_TRUE(canTurn());
}

} // namespace cardora
