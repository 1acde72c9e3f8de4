/*
 * Times the chip rain against the simulated clock, from `show` through the opening banner, the
 * falling and landing of chips, to the moment it leaves the stage by itself. The tests step time
 * or single frames and read the number of chips in the air, the area they are drawn in and the
 * sounds played. The fixture makes a fresh animation for each test, and the rain begins half a
 * second after `show`, which most of the waits are reckoned from.
 */
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "framework/Layout.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/ImageBatch.h"
#include "platform/widgets/Button.h"
#include "tests/journeys/ui/UiJourney.h"
#include "tests/support/RecordedSounds.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

namespace {

constexpr auto BEFORE_RAIN = 500ms;
/// The half height of the largest chip picture, in design pixels.
constexpr double LARGEST_CHIP_HALF = 30;

class ChipRain : public UiJourney {
protected:
    Ref<TaskRewardAnimation> rain;

    void SetUp() override {
        UiJourney::SetUp();
        rain = make<TaskRewardAnimation>();
    }

    [[nodiscard]] int falling() const { return rain->particlesShown(); }

    /// Where the chips of this frame are drawn, in stage pixels.
    [[nodiscard]] QRectF chipArea() const {
        // The bounds are in the coordinates of the batch's parent, so the parent's origin on the
        // stage is added.
        const auto batch = find(ofType<ImageBatch>().within(exactly(rain)));
        return batch->bounds().translated(batch->parent()->localToGlobal({}));
    }

    /// From a `show` at that time.
    void untilTheRainBegins(Duration shown) {
        // Goes to 20 ms before the rain, whatever time has passed since `show`. Shown at 0 with
        // the clock at 300 ms, it advances 180 ms, to 480 ms; the first chips must then come
        // within 100 ms.
        advance(shown + BEFORE_RAIN - 20ms - Clock::now());
        EXPECT_EQ(falling(), 0) << "the banner is still opening";
        waitUntil([&] { return falling() > 0; }, "the first chips", 100ms);
    }
};

} // namespace

TEST_F(ChipRain, FortyChipsFallOntoTheOpenedBannerWithTheirSoundAndTheRainLeavesByItself) {
    const Duration start = Clock::now();
    rain->setMessage("Bạn nhận được 5,000 chip");
    rain->show();
    advance(300ms);
    shot("tasks/chip-rain-opening");
    untilTheRainBegins(start);
    EXPECT_EQ(falling(), 40);
    EXPECT_TRUE(rain->isBannerShown());
    EXPECT_DOUBLE_EQ(rain->landingLine(), stageHeight() / 2);

    // Both start at the opposite edge, so the first frame with chips replaces them.
    double lowest = 0;
    double highest = stageHeight();
    bool sawChipShort = false;
    while (rain->isOnStage()) {
        if (falling() > 0) {
            lowest = std::max(lowest, chipArea().bottom());
            highest = std::min(highest, chipArea().top());
        }
        if (!sawChipShort && falling() > 0 && Clock::now() - start > 800ms) {
            shot("tasks/chip-rain");
            sawChipShort = true;
        }
        frames(1);
        // Also ends the loop if the rain never leaves.
        ASSERT_LT(Clock::now() - start, 3.3s) << "the rain lasts at most about 3.2 s";
    }
    // Chips stop with their centre on the landing line, so half a chip may reach below it.
    EXPECT_LE(lowest, rain->landingLine() + layoutScale(LARGEST_CHIP_HALF))
        << "no chip falls past the banner";
    // Chips start above the stage, by no more than three tenths of its height.
    EXPECT_GE(highest, -0.3 * stageHeight() - layoutScale(LARGEST_CHIP_HALF));
    EXPECT_EQ(sounds().count("ChipDropping"), 1);
    // The sound follows the first chips by about a tenth of a second: 0.5 + 0.1 = 0.6 s after
    // `show`.
    EXPECT_NEAR(Seconds(sounds().played.back().time - start).count(), 0.6, 0.04);
}

TEST_F(ChipRain, TheCountOfChipsAtATimeFollowsShowAndNoneFallsForANegativeOne) {
    struct Case {
        int chipsnum;
        int falling;
    };
    // Zero gives the usual 40, as a call without a count does; a negative count gives a rain
    // without chips.
    for (const Case c : {Case{12, 12}, Case{0, 40}, Case{-3, 0}}) {
        rain = make<TaskRewardAnimation>();
        rain->show(c.chipsnum);
        advance(BEFORE_RAIN + 40ms);
        EXPECT_EQ(falling(), c.falling) << c.chipsnum;
        EXPECT_FALSE(rain->isBannerShown()) << "no message, no banner";
        if (c.falling == 0) {
            // 540 ms have passed since `show`. The next steps reach 940 ms, still on stage, and
            // 1140 ms, gone, on either side of the expected end at 1000 ms.
            advance(400ms);
            EXPECT_TRUE(rain->isOnStage());
            advance(200ms);
            EXPECT_FALSE(rain->isOnStage()) << "it ends half a second after its rain began";
        }
        // Each rain has to leave before the next case puts its own on the stage.
        waitUntil([&] { return !rain->isOnStage(); }, "the end of the rain", 3s);
    }
}

TEST_F(ChipRain, ALongPauseEndsTheSpawningAndTheChipsInTheAirStillLand) {
    rain->show();
    untilTheRainBegins(Clock::now());
    advance(0.9s);
    EXPECT_EQ(falling(), 40) << "landed chips are replaced for the spawning second";

    // One long frame, as after the application was paused: the frame loop lets a second pass at most.
    FrameLoop::instance().setFrameRate(0.5);
    // At half a frame per second this frame would last 2 seconds, of which one counts. That is
    // enough to pass the end of the spawning second, 0.9 s of which are already gone.
    frames(1);
    FrameLoop::instance().setFrameRate(60);
    int left = falling();
    EXPECT_LT(left, 40);
    while (falling() > 0) {
        frames(1);
        EXPECT_LE(falling(), left) << "no new chip starts after the pause";
        // Lowering the limit each frame catches even a single chip started late.
        left = falling();
    }
    // The rain stays for half a second after its last chip landed: there at 450 ms, gone at 550
    // ms.
    advance(450ms);
    EXPECT_TRUE(rain->isOnStage());
    advance(100ms);
    EXPECT_FALSE(rain->isOnStage());
}

TEST_F(ChipRain, TapsReachTheButtonBeneathAndASecondShowDoesNothing) {
    const auto button =
        put<DynamicHitAreaButton>({640, 360}, Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setSize(layoutScale(QSizeF(200, 60)));
    // With a size of 200 by 60 this puts the button's centre at (640, 360), where the tap goes
    // while the rain lies above it.
    button->setPosition(at(540, 330));
    int taps = 0;
    button->triggered.add({this, [&] { ++taps; }});

    rain->setMessage("Bạn nhận được 5,000 chip");
    rain->show();
    advance(700ms);
    // Had this call restarted the rain, 5 chips would be falling below instead of 40, and the
    // sound would play twice.
    rain->show(5);
    advance(700ms);
    EXPECT_EQ(falling(), 40) << "the second show changed nothing";
    tapAt(at(640, 360));
    EXPECT_EQ(taps, 1);
    waitUntil([&] { return !rain->isOnStage(); }, "the end of the rain", 3s);
    EXPECT_EQ(sounds().count("ChipDropping"), 1);
}

} // namespace cardora
