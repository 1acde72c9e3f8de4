/*
 * Checks the display tree on a stepped stage: how nested transforms combine, when stage notices
 * are sent, where touches go, and what happens when an object removes itself. Touches enter
 * through the fixture's pointer helpers and climb from the target to its parents, while notices
 * travel down to the descendants of whatever was added or removed.
 */
#include "platform/core/Timeout.h"
#include "platform/core/Timer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"
#include "tests/support/StageTest.h"

#include <numbers>

namespace cardora {
namespace {

using DisplayTree = StageTest;

TEST_F(DisplayTree, BoundsAndCoordinatesFollowPivotMirrorAndRotation) {
    const auto group = stage().add<Sprite>();
    group->setPosition(100, 100);
    group->setScaleX(-2);
    const auto card = group->add<Quad>(40, 10);
    card->centerPivot();
    card->setRotation(2.5 * std::numbers::pi);

    EXPECT_NEAR(card->rotation(), std::numbers::pi / 2, 1e-9);
    // The quarter turn makes the card 10 wide and 40 high, and the group's scale of -2 widens it
    // to 20. Centred on (100, 100), it spans 90 to 110 across and 80 to 120 down.
    EXPECT_EQ(card->stageBounds(), QRectF(90, 80, 20, 40));
    EXPECT_EQ(card->localToGlobal({40, 5}), QPointF(100, 120));
    EXPECT_EQ(card->globalToLocal({100, 120}), QPointF(40, 5));
}

TEST_F(DisplayTree, StageNoticesReachEveryDescendantOnceAndRaisingSendsNone) {
    const auto group = make<Sprite>();
    const auto leaf = group->add<Quad>(1, 1);
    QString notices;
    leaf->addedToStage.add({this, [&] { notices += '+'; }});
    leaf->removedFromStage.add({this, [&] { notices += '-'; }});

    stage().addChild(group);
    const auto other = stage().add<Sprite>();
    // Adding a child to the parent it already has raises it to the top, index 1 above `other`,
    // without a notice.
    stage().addChild(group);
    EXPECT_EQ(stage().childIndex(*group), 1);
    other->addChild(group);
    other->removeFromParent();
    // Added, then moved to `other` as a removal and an addition, then removed along with `other`.
    EXPECT_EQ(notices, "+-+-");
}

TEST_F(DisplayTree, ATouchStaysWithItsTargetAndBubblesUnlessStopped) {
    const auto below = stage().add<Quad>(300, 300);
    const auto group = stage().add<Sprite>();
    const auto target = group->add<Quad>(50, 50);
    // Full transparency does not stop touches, whereas the untouchable quad on top lets them
    // through.
    target->setAlpha(0);
    stage().add<Quad>(300, 300)->setTouchable(false);

    QString heard;
    below->touched.add({this, [&] { heard += 'b'; }});
    group->touched.add({this, [&] { heard += 'g'; }});
    target->touched.add({this, [&](const Touch& touch) {
                             heard += 't';
                             if (touch.moved())
                                 touch.stopPropagation();
                         }});
    press({10, 10});
    moveTo({200, 200});
    release();
    // The press gives "tg", the stopped move "t" and the release "tg", though by then the pointer
    // is over `below`.
    EXPECT_EQ(std::exchange(heard, {}), "tgttg");

    group->setClipRect(QRectF(0, 0, 20, 20));
    tapAt({30, 30});
    // The clip cuts the target off at 20, so the press and release at (30, 30) both fall to
    // `below`.
    EXPECT_EQ(heard, "bb");
}

TEST_F(DisplayTree, AnObjectMayRemoveItselfAndTakesItsCallbacksAlong) {
    struct Toast : Quad {
        Toast() : Quad(50, 50) {
            touched.add({this, [this] {
                             removeFromParent();
                             // The stage held the last strong reference, so this line relies on
                             // the object living until its running callback returns.
                             setAlpha(0.5);
                         }});
            forTheRun::setTimeout(1s, {this, &Toast::mustNotRun});
            tween(this, 1s).x(1).then({this, &Toast::mustNotRun});
            timer.start();
        }

        void mustNotRun() { ADD_FAILURE() << "a callback outlived its owner"; }

        forTheRun::Timer timer{1s, {this, &Toast::mustNotRun}};
    };
    const WeakRef<Toast> toast = stage().add<Toast>();
    tapAt({10, 10});
    EXPECT_TRUE(toast.expired());
    // Passes the 1 s at which the timeout, the tween and the timer would have called `mustNotRun`.
    advance(2s);
}

} // namespace
} // namespace cardora
