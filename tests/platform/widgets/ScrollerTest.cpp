/*
 * Sends touches, flicks and wheel steps to scrolling containers and lists of 400 × 300 and checks
 * where they come to rest. The fixture makes each scroller and counts its completed scrolls, so a
 * test can tell a movement that ended from one still under way. Positions grow towards the end of
 * the content and are negative only while it is pulled past its start.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/List.h"
#include "platform/widgets/ScrollContainer.h"
#include "tests/support/StageTest.h"

namespace cardora {

namespace {

/// As high as its item says, and twice that while selected.
class Row : public ItemRenderer<int> {
public:
    // Counts for the whole run and is not reset between tests, so rows made earlier count towards
    // any limit checked on it.
    static inline int made = 0;

    Row() { ++made; }

protected:
    // Measures no width of its own; the list gives the row its full 400.
    void draw() override { setMeasuredSize({0, data() * (isSelected() ? 2.0 : 1.0)}); }
};

class ScrollerTest : public StageTest {
protected:
    template <class T, class... Args>
    Ref<T> show(Args... args) {
        const auto scroller = stage().add<T>(args...);
        scroller->setSize(400, 300);
        scroller->scrollCompleted.add({this, [this] { ++rests; }});
        return scroller;
    }

    int rests = 0;
};

} // namespace

TEST_F(ScrollerTest, ADragScrollsGlidesAndSpringsBackWithoutPressingAButton) {
    const auto container = show<ScrollContainer>();
    int taps = 0;
    // The button fills the content, so every touch starts on it and any tap the scroller fails to
    // take over would be counted.
    container->content().add<Button>(make<Quad>(400, 3000))->triggered.add({this, [&] { ++taps; }});
    frames(1);

    press({200, 50});
    moveTo({200, 250});
    // Pulling down at the start moves past it, and letting go brings it back to 0.
    EXPECT_LT(container->verticalScrollPosition(), -40);
    release();
    advance(1s);
    EXPECT_EQ(container->verticalScrollPosition(), 0);

    drag({200, 250}, {200, 50});
    advance(1s);
    EXPECT_NEAR(container->verticalScrollPosition(), 200, 25);

    flick({200, 250}, {200, 50});
    advance(200ms);
    tapAt({200, 150});
    // The position was at most 225 and the finger moved 200, so anything over 425 comes from the
    // glide.
    EXPECT_GT(container->verticalScrollPosition(), 450);
    EXPECT_EQ(rests, 3);
    // The touch that stops a glide ends the third scroll and does not press the button; the next
    // touch, at rest, does.
    EXPECT_EQ(taps, 0);

    tapAt({200, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollerTest, ADragThatLeavesTheStageEndsAndComesToRest) {
    const auto container = show<ScrollContainer>();
    container->content().add<Quad>(400, 3000);
    QString log;
    container->interactionBegan.add({this, [&] { log += "began "; }});
    container->interactionEnded.add({this, [&] { log += "ended"; }});

    press({200, 250});
    moveTo({200, 50});
    // The finger is still down when the container leaves, so leaving has to end the drag; the
    // later release must not end it a second time.
    container->removeFromParent();
    release();
    EXPECT_EQ(log, "began ended");
    EXPECT_FALSE(container->isScrolling());
    EXPECT_EQ(rests, 1);
}

TEST_F(ScrollerTest, PagesSnap) {
    const auto container = show<ScrollContainer>(Layout{.flow = Flow::Horizontal});
    container->setSnapToPages(true);
    for (int page = 0; page < 3; ++page)
        container->content().add<Quad>(400, 300);
    EXPECT_EQ(container->pageCount(), 3);

    // A slow drag over a quarter of a page falls back, while a flick of the same length turns the
    // page.
    drag({300, 100}, {200, 100});
    advance(1s);
    EXPECT_EQ(container->horizontalScrollPosition(), 0);

    flick({300, 100}, {200, 100});
    advance(1s);
    EXPECT_EQ(container->horizontalScrollPosition(), 400);
    EXPECT_EQ(container->pageIndex(), 1);
}

TEST_F(ScrollerTest, AWheelStepGlidesAFifthOfTheViewOrAPageAndStopsAtTheEnds) {
    const auto rows = show<ScrollContainer>();
    rows->content().add<Quad>(400, 500);
    EXPECT_TRUE(rows->scrollSteps(1));
    advance(1s);
    // One step is 300 / 5 = 60. Ten more would reach 660, but the content ends at 500 - 300 = 200.
    EXPECT_EQ(rows->verticalScrollPosition(), 60);
    EXPECT_EQ(rests, 1) << "it comes to rest as after a drag";
    EXPECT_TRUE(rows->scrollSteps(10));
    advance(1s);
    EXPECT_EQ(rows->verticalScrollPosition(), 200);
    EXPECT_TRUE(rows->scrollSteps(-20));
    advance(1s);
    EXPECT_EQ(rows->verticalScrollPosition(), 0);

    const auto pages = show<ScrollContainer>(Layout{.flow = Flow::Horizontal});
    pages->setSnapToPages(true);
    for (int page = 0; page < 3; ++page)
        pages->content().add<Quad>(400, 300);
    EXPECT_TRUE(pages->scrollSteps(1));
    advance(1s);
    EXPECT_EQ(pages->pageIndex(), 1);

    const auto still = show<ScrollContainer>();
    still->content().add<Quad>(400, 200);
    // Content shorter than the view has nowhere to go, and the result says that the step was not
    // used.
    EXPECT_FALSE(still->scrollSteps(1));
}

TEST_F(ScrollerTest, AListReusesItsRowsAndSurvivesItsItemsShrinkingUnderIt) {
    const auto list = show<List<int>>(rowsOf<Row>);
    const auto items = make<std::vector<int>>(10'000, 50);
    list->setItems(items);
    list->scrollToIndex(5000);
    // Row 5000 is at the top, so row 5002 starts 2 × 50 lower.
    EXPECT_EQ(list->rendererAt(5002)->stageBounds(), QRectF(0, 100, 400, 50));
    // Six rows of 50 fill the view; the bound leaves room for two more, against ten thousand
    // items.
    EXPECT_LE(Row::made, 8);

    flick({200, 250}, {200, 50});
    // The list shares this vector and is still gliding far beyond the two items left, so its next
    // frame must not reach for the old indexes.
    items->resize(2);
    advance(2s);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(count(ofType<Row>()), 2);
}

TEST_F(ScrollerTest, AListFollowsRowsOfDifferingAndChangingHeight) {
    const auto list = show<List<int>>(rowsOf<Row>);
    const auto items = make<std::vector<int>>(std::vector{40, 100, 60, 200});
    list->setVariableItemSize(true);
    list->setItems(items);

    list->rendererAt(0)->setSelected(true);
    list->rendererAt(1)->setSelected(true);
    frames(1);
    // Selecting the second row deselects the first, so the heights above are 40 + 2 × 100 = 240.
    EXPECT_EQ(list->rendererAt(2)->y(), 240);

    items->push_back(70);
    // A vector does not report its changes, so the list has to be told of the new item.
    list->refresh();
    list->scrollToEnd();
    // At the end the last row closes the view: 300 - 70 = 230.
    EXPECT_EQ(list->rendererAt(4)->stageBounds(), QRectF(0, 230, 400, 70));
}

} // namespace cardora
