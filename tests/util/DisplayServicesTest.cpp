/*
 * Checks two shared services: the pool that hands out seat timers, and the handlers that run when
 * the app goes to the background or returns.
 */
#include "platform/device/Device.h"
#include "platform/display/Sprite.h"
#include "tests/support/SteppedTest.h"
#include "util/AppStatusChangeHandlers.h"
#include "util/PoolManager.h"

namespace cardora {

using DisplayServicesTest = SteppedTest;

TEST_F(DisplayServicesTest, SeatTimersComeInPlaceAndFourAreKept) {
    auto& pool = PoolManager::seatTimerPool<Sprite>();
    // One more than the pool keeps, so that the last one recycled finds it full.
    std::vector<Ref<Sprite>> timers(5);
    std::ranges::generate(timers, [&] { return pool.retrive(); });
    EXPECT_EQ(timers[0]->position(), QPointF(-8, -8));
    for (const auto& timer : timers)
        pool.recycle(timer);
    // Timers 0 to 3 fill the pool and timer 4 is not kept; the last one kept, timer 3, is handed
    // out first.
    EXPECT_EQ(PoolManager::seatTimerPool<Sprite>().retrive(), timers[3]);
}

TEST_F(DisplayServicesTest, StatusHandlersRunOnceForTheirOwnNotice) {
    QStringList log;
    const Callback<> onReturn{this, [&] { log.append("back"); }};
    auto& handlers = AppStatusChangeHandlers::instance();
    handlers.addToActivateHandlers(onReturn);
    // Adding the same callback again must not make it run twice: the log holds a single "back".
    handlers.addToActivateHandlers(onReturn);
    handlers.addToDeactivateHandlers({this, [&] { log.append("away"); }});
    device().deactivated.emit();
    device().activated.emit();
    EXPECT_EQ(log, (QStringList{"away", "back"}));
}

} // namespace cardora
