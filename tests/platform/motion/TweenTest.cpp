/*
 * Moves one small quad through tweens in stepped time and compares its position, opacity and
 * completion count with values worked out by hand. Each Motion test starts with a new chip and a
 * count of zero, and advance() moves the tweens on. A timeline layer needs no time to pass: it is
 * asked for its poses directly.
 */
#include "platform/motion/Tween.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/Timeline.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

class Motion : public SteppedTest {
public:
    Ref<Quad> chip = make<Quad>(10, 10);
    int completions = 0;
    Callback<> countCompletion{this, [this] { ++completions; }};
};

TEST_F(Motion, ATweenReadsItsStartAfterTheDelayAndEndsExactly) {
    tween(chip, 1s).x(0.3).delay(1s).then(countCompletion);
    chip->setX(100.3);
    advance(1.5s);
    // At 1.5s the move is half done and the default ease stands at 0.75: 100.3 - 100 * 0.75 =
    // 25.3. A start read before the delay would be 0 and give 0.225.
    EXPECT_NEAR(chip->x(), 25.3, 1e-6);
    advance(0.5s);
    EXPECT_EQ(chip->x(), 0.3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, TheFramesRestOnceTheLastTweenHasEnded) {
    tween(chip, 1s).x(50);
    frames(1);
    EXPECT_EQ(FrameLoop::instance().restingTime(), 0s);
    advance(1s);
    EXPECT_GT(FrameLoop::instance().restingTime(), 0s);
    tween(chip, 1s).x(0);
    EXPECT_EQ(FrameLoop::instance().restingTime(), 0s);
}

TEST_F(Motion, ALaterTweenTakesOverOnlyTheSharedProperties) {
    tween(chip, 2s).moveTo({100, 100}).then(countCompletion);
    tween(chip, 2s).alpha(0).then(countCompletion);
    advance(0.5s);
    tween(chip, 0.5s).x(-7).alpha(1);
    advance(2s);
    // The first tween lost x but kept y, so it still completes; the second lost alpha, its one
    // property, and its completion is not run.
    EXPECT_EQ(chip->position(), QPointF(-7, 100));
    EXPECT_EQ(chip->alpha(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, KillingComesWithOrWithoutCompletion) {
    tween(chip, 1s).x(50).delay(1s).then(countCompletion);
    killTweensOf(chip, Completion::Run);
    tween(chip, 1s).y(50).then(countCompletion);
    killTweensOf(chip);
    tween(chip, 0s).then(countCompletion);
    advance(3s);
    // Killing with Run takes x to 50 although the delay had not passed; the plain kill leaves y at
    // 0. The tween of no length adds the second completion.
    EXPECT_EQ(chip->position(), QPointF(50, 0));
    EXPECT_EQ(completions, 2);
}

TEST_F(Motion, FromYoyoAndCurves) {
    tween(chip, 1s).alpha(0.25).from().repeat(1).yoyo();
    EXPECT_EQ(chip->alpha(), 0.25);
    tween(chip, 1s).curveThrough({30, -80}, {100, 0}).ease(Ease::Linear);
    advance(0.5s);
    // The curve passes through the given point at half time; as a Bezier control point it would
    // give (40, -40).
    EXPECT_NEAR(chip->x(), 30, 1e-6);
    EXPECT_NEAR(chip->y(), -80, 1e-6);
    advance(0.5s);
    EXPECT_NEAR(chip->alpha(), 1, 1e-6);
    advance(1s);
    EXPECT_EQ(chip->alpha(), 0.25);
}

TEST_F(Motion, AClipPlaysAtAFractionalRateAndHoldsItsLastFrame) {
    std::vector<Ref<Texture>> frames;
    for (const char* name : {"a", "b", "c"})
        frames.push_back(Texture::fromImage(Bitmaps::transparent({1, 1}), 1, name));
    MovieClip clip(frames, 2.5);
    clip.completed.add(countCompletion);
    clip.setLoop(false);
    clip.play();
    advance(0.5s);
    // At 2.5 pictures a second each stands for 0.4s, so 0.5s falls in the second.
    EXPECT_EQ(clip.shownPicture(), "b");
    advance(5s);
    EXPECT_EQ(clip.shownPicture(), "c");
    EXPECT_EQ(completions, 1);
}

TEST(TimelineLayer, HoldsItsEndsAndEasesIntoEachKey) {
    const Timeline::Layer layer{.keys = {{1s, {.alpha = 0}}, {3s, {.alpha = 1}, Ease::QuadIn}}};
    EXPECT_EQ(layer.poseAt(0s).alpha, 0);
    // Halfway between the keys QuadIn gives 0.5 * 0.5; the ease is that of the key being
    // approached.
    EXPECT_DOUBLE_EQ(layer.poseAt(2s).alpha, 0.25);
    EXPECT_EQ(layer.poseAt(9s).alpha, 1);
}

} // namespace
} // namespace cardora
