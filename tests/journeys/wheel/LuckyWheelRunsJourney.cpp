/*
 * Runs 200 seeded spins of the lucky wheel in one session and checks that each granted one rests
 * in its prize's slot. Every round sets the server's count, reopens the page to fetch it, then
 * spins for free or buys through the dialog. The balances of client and server are compared once,
 * after the last spin.
 */
#include "devserver/features/WheelState.h"
#include "domain/UIEventNames.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/model/UserData.h"
#include "platform/core/Random.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/journeys/wheel/WheelRest.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr int SPINS = 200;
constexpr int SEED = 2027;
constexpr double EDGE_MARGIN = 2;

/// Seeded spins of every kind, free, extra, bought and refused, each checked where it comes to rest.
class LuckyWheelRunsJourney : public ActivityJourney {
public:
    Random chance{SEED};

    [[nodiscard]] Ref<ActivityWheelPopupPage> wheel() const { return find<ActivityWheelPopupPage>(); }
};

} // namespace

TEST_F(LuckyWheelRunsJourney, EverySpinRestsInsideItsSlotAndTheCountsAgreeWithTheServer) {
    logIn();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
    advance(1s);
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    auto& served = server.player().state.get<devserver::WheelState>();

    for (int spin = 0; spin < SPINS; ++spin) {
        // Zero leads to a purchase, a higher count to a free spin. It has to be set before the
        // page reopens.
        served.times = chance.between(0, 2);
        // Each opening asks for the count again.
        tap(named("close"));
        advance(0.5s);
        context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
        advance(1s);
        EXPECT_TRUE(sees(text(QString::number(served.times)).within(ofType<ActivityWheelPopupPage>())))
            << "the server's count";
        const int prize = chance.between(1, Wheel::SLOTS);
        served.nextPrize = prize;
        // Only a purchase can be refused, and the draw is skipped when spins are left, so changing
        // this condition shifts all later random values of the seed.
        const bool refused = served.times == 0 && chance.chance(0.25);
        if (refused)
            server.on("dazhuanpan/moneyPlay").reply("-2").once();
        tap(named("turn"));
        advance(0.5s);
        if (sees(ofType<Dialog>())) {
            confirmDialog();
        }
        waitUntil([this] { return !wheel()->isSpinning(); }, "the wheel at rest");
        advance(4s);
        // A refused purchase has no prize, so there is no slot to compare.
        if (refused)
            continue;
        // slotOf turns the reward id into its place on the face, as the two numberings differ.
        ASSERT_EQ(slotUnderPointer(wheel()->face(), EDGE_MARGIN), wheel()->face().slotOf(prize))
            << "spin " << spin << " at " << angleUnderPointer(wheel()->face());
    }
    tap(named("close"));
    advance(10s);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "once the pushes settle";
}

} // namespace cardora
