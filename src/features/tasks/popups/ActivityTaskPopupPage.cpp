/*
 * Builds the daily-task pop-up and keeps its rows in step with the model. The constructor fixes
 * the row size, and `initialize` then lays down the backgrounds, the list and the special row
 * before it starts watching the two task keys. Changes in the model reach the rows through
 * `onAllTasks` and `onSpecialTask`, while `addToStageHandler` reads the same keys again at each
 * showing. `show` and `hide` do no more than add and remove the pop-up.
 */
#include "features/tasks/popups/ActivityTaskPopupPage.h"

#include "domain/ModelKeys.h"
#include "domain/activity/TaskVO.h"
#include "features/tasks/list/ShownOrder.h"
#include "features/tasks/rows/TaskItemRenderer.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/popups/PopUpFade.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double WIDTH = 860;
constexpr double HEIGHT = 560;
constexpr double HEADER = 48;
constexpr double EDGE = 16;
constexpr double ROW_WIDTH = 828;
constexpr double ROW_HEIGHT = 100;
// 48 + 100 + 16 = 164 before scaling: the list starts one edge below the special task's band.
constexpr double LIST_TOP = HEADER + ROW_HEIGHT + EDGE;
constexpr auto FADE_IN = 300ms;
constexpr double FADE_FROM = 0.5;

constexpr SlicedSkin SPECIAL_BAND{"task-sp-bg", {4, 4, 12, 96}};
constexpr SlicedSkin LIST_BACKGROUND{"common-pop-up-warm-background-up", {8, 8, 8, 8}};

} // namespace

ActivityTaskPopupPage::ActivityTaskPopupPage() : DefaultPopUp(WIDTH, HEIGHT, HEADER) {
    // The size is static in `TaskItemRenderer` and read when a row initializes, so it has to be
    // set before `initialize` makes the special row and the list makes its own.
    TaskItemRenderer::init(layoutScale(ROW_WIDTH), layoutScale(ROW_HEIGHT));
}

void ActivityTaskPopupPage::initialize() {
    DefaultPopUp::initialize();
    const double edge = layoutScale(EDGE);
    SPECIAL_BAND.addTo(*background, {edge, HEADER_HEIGHT, layoutScale(ROW_WIDTH), layoutScale(ROW_HEIGHT)});
    const QRectF listArea{edge, layoutScale(LIST_TOP), layoutScale(ROW_WIDTH),
                          POPUP_HEIGHT - layoutScale(LIST_TOP) - edge};
    LIST_BACKGROUND.addTo(*background, listArea);

    _title = addTitle(Localization::getText("ACTIVITY.ACTIVITY_TASK_TITLE"), textStyles().titleTextFormat);
    _title->setWordWrap(true);
    _title->setTouchable(false);

    _list = add<List<Ref<TaskVO>>>(rowsOf<TaskItemRenderer>);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fixed);
    fitTo(*_list, listArea);

    _specialRow = add<TaskItemRenderer>(true);
    _specialRow->setPosition(edge, HEADER_HEIGHT);

    // The handlers write to `_list` and `_specialRow`, so both exist before the watching starts.
    model().watchData(ModelKeys::ALL_TASK_LIST, {this, &ActivityTaskPopupPage::onAllTasks});
    model().watchData(ModelKeys::TASK_SPECIAL, {this, &ActivityTaskPopupPage::onSpecialTask});
    centreOnStage(*this, QSizeF(POPUP_WIDTH, POPUP_HEIGHT));
}

void ActivityTaskPopupPage::show() {
    if (isOpen())
        return;
    // Not centred by the manager, because `initialize` has already placed the pop-up.
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    PopUpFade{.from = FADE_FROM, .duration = FADE_IN, .ease = Ease::QuadInOut}.open(
        *this, QSizeF(POPUP_WIDTH, POPUP_HEIGHT));
}

void ActivityTaskPopupPage::hide() {
    popUpManager().removePopUp(refTo(this));
}

void ActivityTaskPopupPage::closeButtonHandler() {
    hide();
}

// Every showing draws each row anew from the model.
void ActivityTaskPopupPage::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    if (const auto tasks = model().findData(ModelKeys::ALL_TASK_LIST)) {
        // The list is emptied first, so that records it already holds are set again as new items.
        // They go in by the model's order, without `inShownOrder`.
        _list->clear();
        _list->setItems(*tasks);
    }
    if (const auto special = model().findData(ModelKeys::TASK_SPECIAL)) {
        // The row may hold this very record already; the null in between makes the second call a
        // change of data.
        _specialRow->setData(nullptr);
        _specialRow->setData(*special);
    }
}

// While the pop-up is open its rows keep their places; it sorts them when it opens.
void ActivityTaskPopupPage::onAllTasks(const RecordList<TaskVO>& tasks) {
    _list->setItems(isOpen() ? inShownOrder(_list->items(), tasks) : tasks);
}

void ActivityTaskPopupPage::onSpecialTask(const Ref<TaskVO>& task) {
    _specialRow->setData(task);
}

void ActivityTaskPopupPage::draw() {
    DefaultPopUp::draw();
    _title->setPosition(layoutCenter(0, POPUP_WIDTH, _title->width()),
                        layoutCenter(0, HEADER_HEIGHT, _title->height()));
}

} // namespace cardora
