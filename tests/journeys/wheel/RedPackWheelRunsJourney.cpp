/*
 * Runs 200 seeded rounds of the red-pack wheel in one session. Each round sets a pack count on the
 * server, reopens the page and checks the packs, the spins and the button; with enough packs it
 * then spins and compares the resting slot with the prize. Rounds without a spin and refused
 * rounds leave the loop early, so a separate counter shows how many were checked to the end.
 */
#include "devserver/features/SpringState.h"
#include "domain/UIEventNames.h"
#include "features/wheel/contact/ActivityWheelRewardPopup.h"
#include "features/wheel/springs/NewActivityWheelPopUpPage.h"
#include "features/wheel/springs/RedPack.h"
#include "framework/model/UserData.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/journeys/wheel/WheelRest.h"

namespace cardora {

namespace {

constexpr int SPINS = 200;
constexpr int SEED = 2028;
constexpr double EDGE_MARGIN = 2;
constexpr int MOST_PACKS = 20;
constexpr double REFUSALS = 0.1;

/// Seeded spins of the red-pack wheel over seeded pack counts, too few for a spin included, some refused by
/// the server; each is checked where it comes to rest.
class RedPackWheelRunsJourney : public ActivityJourney {
public:
    Random chance{SEED};

    [[nodiscard]] Ref<NewActivityWheelPopUpPage> wheel() const { return find<NewActivityWheelPopUpPage>(); }
    [[nodiscard]] bool canTurn() const { return refCast<Button>(find(named("turn")))->isEnabled(); }

    // The page shows a new pack count only after it is opened again, so served.packs has to be set
    // before this call. The name "close" is narrowed to the page because the contact popup has a
    // button of that name too.
    void reopen() {
        tap(named("close").within(ofType<NewActivityWheelPopUpPage>()));
        advance(0.5s);
        context().dispatchEventWith(UIEventNames::ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP);
        advance(1s);
    }
};

} // namespace

TEST_F(RedPackWheelRunsJourney, EverySpinRestsInsideItsSlotAndThePacksAgreeWithTheServer) {
    logIn();
    context().dispatchEventWith(UIEventNames::ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP);
    advance(1s);
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    auto& served = server.player().state.get<devserver::SpringState>();
    int spun = 0;

    for (int spin = 0; spin < SPINS; ++spin) {
        served.packs = chance.between(0, MOST_PACKS);
        reopen();
        // Whole division drops the remainder: at six packs a spin, 20 packs give 3 spins and 5
        // give none.
        const int spins = served.packs / NewActivityWheelPopUpPage::PACKS_PER_SPIN;
        ASSERT_EQ(textsIn(ofType<RedPack>()).mid(1, 2),
                  QStringList({QString::number(served.packs), QString::number(spins)}))
            << "spin " << spin;
        ASSERT_EQ(canTurn(), spins > 0);
        if (spins == 0)
            continue;
        const int prize = chance.between(1, Wheel::SLOTS);
        served.nextPrize = prize;
        const bool refused = chance.chance(REFUSALS);
        if (refused)
            server.on("spring/play").reply("0").once();
        tap(named("turn"));
        waitUntil([this] { return !wheel()->isInAnimation(); }, "the wheel at rest");
        advance(3s);
        // A big prize opens the contact form over the page. It is closed here so that the next
        // round can reach the page's own buttons.
        if (sees(ofType<ActivityWheelRewardPopup>())) {
            tap(named("close").within(ofType<ActivityWheelRewardPopup>()));
            advance(1s);
        }
        if (refused) {
            // The scripted reply stands in for the server's own play, so the prize set for this
            // round must still be waiting.
            EXPECT_EQ(served.nextPrize, prize) << "no prize drawn";
            continue;
        }
        ++spun;
        ASSERT_EQ(slotUnderPointer(wheel()->face(), EDGE_MARGIN), wheel()->face().slotOf(prize))
            << "spin " << spin << " at " << angleUnderPointer(wheel()->face());
        // The server has taken its packs by now, so this compares the count on screen with what is
        // really left.
        EXPECT_EQ(textsIn(ofType<RedPack>()).at(1), QString::number(served.packs)) << "the packs a spin took";
    }
    // Guards against a run that passes by skipping: more than 100 of the 200 rounds must have
    // ended in a checked slot.
    EXPECT_GT(spun, SPINS / 2);
    tap(named("close").within(ofType<NewActivityWheelPopUpPage>()));
    advance(10s);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "once the pushes settle";
}

} // namespace cardora
