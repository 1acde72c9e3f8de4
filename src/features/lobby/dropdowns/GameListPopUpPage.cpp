/*
 * Shows the activities as tiles in a horizontal row that snaps to pages, with dots below to mark
 * the page. initialize builds the row and the dots and then watches the model, whose list reaches
 * addTiles. A tap on a tile comes back as an event to openActivity, which closes the page and runs
 * the activity's own procedure.
 */
#include "features/lobby/dropdowns/GameListPopUpPage.h"

#include "domain/ModelKeys.h"
#include "domain/activity/ActivityVO.h"
#include "features/lobby/dropdowns/HomeActivityItem.h"
#include "features/tasks/TaskReporter.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/widgets/PageIndicator.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{375, 200};
// The row is inset by 50 on both sides of the page: 50 + 275 + 50 = 375.
constexpr QRectF ROW{50, 10, 275, 180};
constexpr int TILES_ON_PAGE = 2;
constexpr int DOTS = 2;
constexpr double DOT_GAP = 10;
constexpr QRectF DOTS_AREA{0, 166, SIZE.width(), 16};

} // namespace

GameListPopUpPage::GameListPopUpPage(Sprite& screen) : DropDownPage(screen, SIZE) {}

void GameListPopUpPage::initialize() {
    add<Image>("main_game_list_bg");

    _row = add<ScrollContainer>(Layout{.flow = Flow::Horizontal, .verticalAlign = Align::Center});
    _row->setSnapToPages(true);
    _row->setScrollBars(ScrollBars::None);
    fitTo(*_row, layoutScale(ROW));

    _dots = add<PageIndicator>("activity_center_page_indicator_dark", "activity_center_page_indicator_light",
                               layoutScale(DOT_GAP));
    _dots->setPageCount(DOTS);
    placeIn(*_dots, layoutScale(DOTS_AREA));
    // Follows the row once a scroll has come to rest, so the dots do not change during the drag.
    _row->scrollCompleted.add({this, [this] { _dots->setSelectedIndex(_row->pageIndex()); }});

    // Comes last because addTiles needs both _row and _dots.
    model().watchData(ModelKeys::ACT_LIST_IN_MAIN_PAGE, {this, &GameListPopUpPage::addTiles});
}

// The first list that has any activities stays for the whole run.
void GameListPopUpPage::addTiles(const RecordList<ActivityVO>& activities) {
    // An empty list adds no tiles, so it does not block a later one; once there are tiles, further
    // lists are ignored.
    if (_row->content().numChildren() > 0)
        return;
    for (const auto& activity : activities) {
        const auto tile = _row->content().add<HomeActivityItem>();
        // Half of the row's width, so at scale 1 a tile is 275 / 2 = 137.5 wide and two fill a
        // page exactly.
        tile->setWidth(_row->width() / TILES_ON_PAGE);
        tile->setActVo(activity);
        tile->addEventListener(HomeActivityItem::TRIGGERED, {this, &GameListPopUpPage::openActivity});
        // Just the daily tasks' tile is handed to the reporter as the receiver of its tips.
        if (activity->id == ActivityVO::DAILY_TASKS)
            TaskReporter::instance().setTaskItemTips({tile.get(), &HomeActivityItem::setItemTips});
    }
    // Two activities fit on one page, so scrolling is off and the dots are hidden; a third turns
    // both on.
    const bool hasPages = activities.size() > TILES_ON_PAGE;
    _row->setScrollPolicy(hasPages ? ScrollPolicy::On : ScrollPolicy::Off, ScrollPolicy::Off);
    _dots->setVisible(hasPages);
}

void GameListPopUpPage::openActivity(const Ref<ActivityVO>& activity) {
    // The page closes for each tapped tile, but only a special activity has something to run
    // afterwards.
    hidePopup();
    SoundManager::playButtonClickSound();
    if (activity->isSpecial)
        activity->specialProc(false);
}

} // namespace cardora
