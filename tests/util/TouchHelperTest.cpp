/*
 * Sends simulated touches to sprites and checks what TouchHelper makes of them, both at once
 * through check and after a rest through delayCheck. In the results 0 stands for the press, 2 for
 * a move, 101 for a release that counts as a tap and 1 for one that does not.
 */
#include "util/TouchHelper.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Widget.h"
#include "tests/support/StageTest.h"

namespace cardora {

class TouchHelperTest : public StageTest {
protected:
    TouchHelperTest() { tile->add<Quad>(200, 200); }

    // Ends where it began, so only the farthest point can spoil the tap.
    void stray(double distance) {
        press({0, 50});
        moveTo({distance, 50});
        moveTo({0, 50});
        release();
    }

    const Ref<Sprite> tile = stage().add<Sprite>();
    TouchHelper helper;
};

TEST_F(TouchHelperTest, AFingerThatStraysTooFarNoLongerTaps) {
    std::vector<int> results;
    tile->touched.add({this, [&](const Touch& touch) { results.push_back(helper.check(touch, *tile)); }});
    stray(dragThreshold() + 1);
    // Exactly the threshold still taps, and the earlier stray leaves no trace in the helper.
    stray(dragThreshold());
    EXPECT_EQ(results, (std::vector{0, 2, 2, 1, 0, 2, 2, 101}));
}

TEST_F(TouchHelperTest, TheDelayedFormBeginsOnlyAfterARestAndEndsOnce) {
    QStringList log;
    const Callback<> onBegin{this, [&] { log.append("begin"); }};
    const Callback<bool> onEnd{this, [&](bool tapped) { log.append(tapped ? "tap" : "drag"); }};
    tile->touched.add({this, [&](const Touch& touch) { helper.delayCheck(touch, *tile, onBegin, onEnd); }});

    tapAt({50, 50});
    // Leaves time for a late "begin", which must not follow a finished tap.
    advance(1s);
    stray(100);
    advance(1s);
    press({50, 50});
    advance(300ms);
    release();
    EXPECT_EQ(log, (QStringList{"tap", "drag", "begin", "tap"}));
}

TEST_F(TouchHelperTest, ATargetMoreThanTwentyNineLevelsDownIsNoTap) {
    // The tile's own square lies one level down, a square at the foot of the chain `depth` levels down.
    for (const int depth : {29, 30}) {
        const auto top = stage().add<Sprite>();
        Ref<Sprite> foot = top;
        for (int level = 1; level < depth; ++level)
            foot = foot->add<Sprite>();
        foot->add<Quad>(200, 200);
        std::vector<int> results;
        top->touched.add({this, [&](const Touch& touch) { results.push_back(helper.check(touch, *top)); }});
        tapAt({50, 50});
        EXPECT_EQ(results.back(), depth == 29 ? 101 : 1) << depth;
        // The listener refers to results, which ends with this round, so top has to leave the
        // stage first.
        top->removeFromParent();
    }
}

} // namespace cardora
