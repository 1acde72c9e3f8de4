/*
 * Checks the sheet shown while textures are restored: each call gives it a fresh five seconds.
 */
#include "platform/display/Stage.h"
#include "tests/journeys/ui/UiJourney.h"

namespace cardora {

namespace {

class Cover : public UiJourney {};

TEST_F(Cover, TheRestoringSheetCoversAllForFiveSecondsEachTime) {
    UIControl::instance().addTexturesRestoringTip();
    frames(1);
    shot("ui/textures-restoring");
    EXPECT_TRUE(sees(textOf("COMMON.WAIT_TO_RETURN_GAME")));
    advance(3s);
    UIControl::instance().addTexturesRestoringTip();
    // Two children are one sheet; a second on top would raise the count.
    EXPECT_EQ(stage().overlay().numChildren(), 2) << "the second sheet replaces the first";
    advance(3s);
    // Now 6 s after the first call, 3 s after the second.
    EXPECT_TRUE(sees(textOf("COMMON.WAIT_TO_RETURN_GAME")))
        << "the first sheet's time does not end the second";
    advance(2.1s);
    EXPECT_EQ(stage().overlay().numChildren(), 0);
}

} // namespace

} // namespace cardora
