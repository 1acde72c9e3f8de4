/*
 * Steps game time past the page's entrance, then taps the bubbles in turn, giving each tap time to
 * play out before the next one, and at the end waits for the page to go.
 */
#include "tests/support/DailyRewardPage.h"

#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "tests/support/StageTest.h"

namespace cardora {

namespace {

constexpr Duration PAGE_ENTRANCE = 1500ms;
constexpr Duration BUBBLE_BURST = 800ms;
constexpr Duration PAGE_EXIT = 5s;

} // namespace

void collectTheDailyBubbles(StageTest& test, const std::function<void(const Query&)>& tapping) {
    const Query page = ofType<NewLoginRewardPopup>();
    test.advance(PAGE_ENTRANCE);
    for (const Ref<NewLoginRewardBubble>& bubble : test.find<NewLoginRewardPopup>()->bubbles()) {
        // A bubble that is out of sight when its turn comes costs neither a tap nor a wait.
        if (const Query shown = exactly(Ref<DisplayObject>(bubble)); test.sees(shown)) {
            if (tapping)
                tapping(shown);
            else
                test.tap(shown);
            test.advance(BUBBLE_BURST);
        }
    }
    test.waitForNo(page, PAGE_EXIT);
}

} // namespace cardora
