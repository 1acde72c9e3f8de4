/*
 * Opens pop-up frames, tabbed pages and tab bars with small contents of their own and checks
 * sizes, sounds, the pop-up flag and the order of reports. Bank and Store build their contents in
 * initialize() after the base class has built the frame. Store records its pages and Tabs its
 * changes, so a test can compare what was reported with what was asked for. Timing matters
 * throughout: selections, openings and slides are checked both before and after they have had time
 * to finish.
 */
#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/ui/UiJourney.h"
#include "tests/support/RecordedSounds.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/pages/CommonPagePopUp.h"
#include "ui/pages/CommonPagePopUpNotTabGroup.h"
#include "ui/popups/DefaultPopUp.h"
#include "ui/popups/NewDefaultPopUp.h"
#include "ui/tabs/HallTabBar.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "ui/tabs/TabNavigator.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using Frames = UiJourney;

bool hasPopUp() {
    return model().getData(ModelKeys::HAS_POP_UP);
}

// Stands in for being put out of the room. Frames and pages listen for the event and close
// themselves.
void loseTheTable() {
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, false);
}

class Bank : public DefaultPopUp {
public:
    Bank() : DefaultPopUp(620, 410, DEFAULT_HEADER_HEIGHT, 80) {}
    using DefaultPopUp::backgroundUp;

protected:
    void initialize() override {
        DefaultPopUp::initialize();
        addTitle("Két sắt");
        const auto tabs = add<TabNavigator>(POPUP_WIDTH, QStringList{"Gửi chip", "Rút chip"});
        tabs->gotoTab(0);
        placeIn(*tabs, bodyArea() - paddingOf(EDGE_DISTANCE), Align::Center, Align::Start);
        const auto save =
            add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
        save->setLabel("Gửi", textStyles().middleLightTextFormat);
        save->setSize(layoutScale(QSizeF(200, 58)));
        placeIn(*save, bottomArea());
    }
};

// The tabs are numbered straight through both groups: 0 to 2 belong to the first, 3 and 4 to the
// second. Index 3 is therefore "Túi đồ" and index 1 "Đạo cụ".
class Store : public CommonPagePopUp {
public:
    Store()
        : CommonPagePopUp(
              "Cửa hàng",
              {{"Mua sắm", {{"Chip"}, {"Đạo cụ"}, {"Thẻ VIP"}}}, {"Của tôi", {{"Túi đồ"}, {"Lịch sử"}}}},
              868) {}

    /// The tabs whose pages were shown.
    QList<int> pages;

protected:
    void initialize() override {
        CommonPagePopUp::initialize();
        mainContent->setPosition(TAB_GROUP_WIDTH + 2 * LEFT_PADDING, TOP_PADDING + LEFT_PADDING);
        mainContent->add<NewCommonTabBar>(QStringList{"Tất cả", "Ưu đãi", "Mới"},
                                          CONTENT_WIDTH - 4 * LEFT_PADDING);
    }
    // Reports the selected tab at the end of an opening even if the selection did not change. An
    // opening that is cut short makes no such report.
    void OnShowComplete() override { onToggleGroup(); }
    void onToggleGroup() override {
        CommonPagePopUp::onToggleGroup();
        pages += toggleGroup.selectedIndex();
    }
};

TEST_F(Frames, KeepTheFlagAndCloseByTheirButtonAndWhenTheTableIsLost) {
    const auto bank = make<Bank>();
    bank->open();
    advance(400ms);
    shot("ui/frame");
    EXPECT_TRUE(hasPopUp());
    // The width is 620 less 4 on either side. The lower edge is at 64 + 266 = 330, which is 410
    // less the 80 given to the constructor for the bottom.
    EXPECT_EQ(bank->backgroundUp->bounds(), layoutScale(QRectF(4, 64, 612, 266)));
    EXPECT_EQ(centerOf(named("close")), bank->bounds().topRight());

    make<NewDefaultPopUp>()->open();
    frames(1);
    shot("ui/frame-plain");
    // Closes the plain frame, which lies over the bank and makes no click. The bank is still open,
    // yet the flag falls. The next tap reaches the bank's own button, which does click.
    tap(named("close"));
    EXPECT_EQ(sounds().count("ButtonClick"), 0);
    EXPECT_FALSE(hasPopUp()) << "it follows the last arrival or departure, and is no count";
    tap(named("close"));
    EXPECT_EQ(sounds().count("ButtonClick"), 1);

    bank->open();
    // The same object is opened a second time, and its title must not be added again.
    EXPECT_EQ(count(text("Két sắt")), 1);
    loseTheTable();
    EXPECT_FALSE(bank->isOpen());
}

TEST_F(Frames, APageOpensOnTheTabLastSetAndNotTheOneLastSeen) {
    const auto store = make<Store>();
    store->setCurrentTab(3);
    store->show();
    advance(300ms);
    tap(text("Đạo cụ"));
    shot("ui/page");
    EXPECT_NEAR(centerOf(picture("page-pop-up-tab-group-vernier")).y(), centerOf(text("Đạo cụ")).y(), 1);
    pressBack();

    store->show();
    advance(300ms);
    EXPECT_EQ(store->pages.first(), 3);
    // Also shows that the first opening recorded tab 3 just once, or this entry would be another
    // 3.
    EXPECT_EQ(store->pages[1], 1);
    EXPECT_EQ(store->pages.last(), 3);

    store->hide();
    // One past the last tab. An index out of range opens the page on tab 0.
    store->setCurrentTab(store->tabGroupNum());
    store->show();
    EXPECT_EQ(store->pages.last(), 0);
    // Drops what show() has recorded so far, so that an entry found later would have to come from
    // the opening's completion.
    store->pages.clear();
    loseTheTable();
    advance(300ms);
    EXPECT_TRUE(store->pages.isEmpty()) << "an opening that was cut short never completes";
}

TEST_F(Frames, ThePageWithoutTabsZoomsAboutTheCentreOfTheScreen) {
    const auto page = make<CommonPagePopUpNotTabGroup>("Bạn bè", 868, 572, 320);
    page->show();
    // Read before any time has passed: the zoom starts at 0.8 and reaches full size within the 400
    // ms.
    EXPECT_EQ(page->scaleX(), 0.8);
    advance(400ms);
    // In whole pixels.
    EXPECT_NEAR(page->width(), layoutScale(868), 1);
    EXPECT_NEAR(page->height(), layoutScale(572), 1);
    EXPECT_NEAR(page->bounds().center().x(), stageWidth() / 2, 0.5);
    EXPECT_NEAR(page->bounds().center().y(), stageHeight() / 2, 0.5);
    shot("ui/page-without-tabs");
    tap(named("close"));
    EXPECT_FALSE(hasPopUp());
}

class Tabs : public UiJourney {
public:
    QList<int> changes;

    void listenTo(TabBar& bar) {
        bar.addEventListener(TabBar::TAB_CHANGE, {this, [this](int index) { changes += index; }});
    }
};

TEST_F(Tabs, TheSlimBarReportsOnlyTheLastTargetOfASlide) {
    const auto bar = put<NewCommonTabBar>({100, 100}, QStringList{"A", "B", "C"}, layoutScale(600));
    listenTo(*bar);
    // "A" is selected already, so the tap neither clicks nor reports.
    tap(text("A"));
    EXPECT_EQ(sounds().count("ButtonClick"), 0);
    tap(text("C"));
    // Comes while the bar is still sliding to "C" and takes its place as the target. Until the
    // slide ends the selected index stays at 0, and "C" is not reported.
    tap(text("B"));
    EXPECT_EQ(bar->tabSelectedIndex(), 0);
    advance(500ms);
    // A selection set by code moves the bar without a report, so changes keeps only the 1.
    bar->setTabSelectedIndex(2);
    advance(500ms);
    EXPECT_EQ(changes, QList{1});
}

TEST_F(Tabs, TheNavigatorReportsAtOnceOffTheStageAndRefusesEmptyTabs) {
    const auto bar = make<TabNavigator>(layoutScale(648));
    bar->setBtnText({"A", "", "C"});
    listenTo(*bar);
    // Only the first 0 counts. The second is selected already, 1 has an empty label, and 3 and -2
    // are out of range.
    for (const int index : {0, 0, 1, 3, -2})
        bar->gotoTab(index);
    EXPECT_EQ(changes, QList{0});

    screen->addChild(bar);
    tap(text("C"));
    // On the stage the index changes with the tap, but the report waits for the slide, unlike the
    // slim bar, where both wait.
    EXPECT_EQ(bar->tabSelectedIndex(), 2);
    EXPECT_EQ(changes.size(), 1);
    advance(400ms);
    EXPECT_EQ(changes, QList({0, 2}));
}

TEST_F(Tabs, TheHallBarFollowsSwipesAndForgetsItsTabOffTheStage) {
    const auto bar = put<HallTabBar>({360, 10}, QStringList{"A", "B", "C"}, screen.get());
    listenTo(*bar);
    const auto swipe = [this](double pixels) {
        drag({600, 400}, {600 + pixels, 400});
        advance(400ms);
    };
    bar->gotoTab(1);
    // A swipe must be longer than 150 to count, and one to the left leads to the next tab. So -149
    // and -150 do nothing, -300 goes from 1 to 2, 150 does nothing and 151 goes back to 1.
    for (const double pixels : {-149, -150, -300, 150, 151})
        swipe(pixels);
    bar->setTouchGotoTab(false);
    swipe(300);
    EXPECT_EQ(changes, QList({1, 2, 1}));

    bar->removeFromParent();
    // Tab 1 was the last one selected, so a fourth report shows that leaving the stage cleared the
    // selection.
    bar->gotoTab(1);
    EXPECT_EQ(changes.size(), 4);
}

} // namespace

} // namespace cardora
