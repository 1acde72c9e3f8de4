/*
 * Shows a ranking chosen by two sets of tabs and passes the choice on as events. A change of the
 * left group, or coming onto the stage, sends both tab indexes; the top bar sends its own index
 * alone. The answers come back through the model: watches set up in `initialize` fill the place
 * line and either the list or the hint over it. The list itself joins the window when the opening
 * is complete and leaves it some time after the window has left the stage.
 */
#include "features/ranking/popup/RankingPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/social/RankingTabs.h"
#include "domain/social/RankingVO.h"
#include "features/ranking/rows/NewRankingItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/TaskExecutor.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "ui/hints/PageHint.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "ui/widgets/ListShades.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr double WIDTH = 868;
constexpr double HEIGHT = 572;
constexpr double SIDE_PADDING = 20;
constexpr double TAB_BAR_HEIGHT = 60;
constexpr double PLACE_LINE_HEIGHT = 60;
constexpr double PLACE_GAP = 16;
constexpr double ROW_GAP = 8;
constexpr double LIST_PADDING = 12;

} // namespace

RankingPopUp::RankingPopUp(const QString& title, std::vector<PageTabGroupData> tabGroups)
    : CommonPagePopUp(title, std::move(tabGroups), WIDTH, HEIGHT) {
    // A row that follows a friend to a table sends this event too, so the window closes without
    // the row knowing it.
    context().addEventListener(HIDE_RANKING_POP_UP, {this, &RankingPopUp::hide});
}

void RankingPopUp::initialize() {
    CommonPagePopUp::initialize();
    // Set before the parts are made: the tab bar, the list area and the wrapping of the gap
    // sentence are all measured from it.
    _width = CONTENT_WIDTH - 2 * layoutScale(SIDE_PADDING);
    _topToggle = mainContent->add<NewCommonTabBar>(
        Localization::getStringArray("RANKING.RANKING_TOP_TAB_ITEM"), _width, TAB_BAR_HEIGHT);
    _topToggle->addEventListener(TabBar::TAB_CHANGE, {this, &RankingPopUp::onTopTabChange});
    addPlaceLine();

    const double top = layoutScale(TAB_BAR_HEIGHT + PLACE_LINE_HEIGHT);
    const QRectF area(0, top, _width, CONTENT_HEIGHT - top);
    // Made without being added to `mainContent`, so it has no parent until `OnShowComplete` puts
    // it there. Position, size and layout can be set before that.
    _list = make<List<Ref<RankingVO>>>(rowsOf<NewRankingItemRenderer>);
    _list->setPosition(area.topLeft());
    _list->setSize(area.size());
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fading);
    _list->setLayout({.gap = layoutScale(ROW_GAP),
                      .padding = paddingOf(0, layoutScale(LIST_PADDING)),
                      .horizontalAlign = Align::Stretch});
    _shades = addListShades(*mainContent, area);
    _hint = mainContent->add<PageHint>();

    // The handlers write to the labels, the list and the hint, so the watches come after all of
    // these are made.
    model().watchProperty(UserData::KEY, "my_ranking_display", {this, &RankingPopUp::onMyRanking});
    model().watchProperty(UserData::KEY, "my_ranking_desc_display", {this, &RankingPopUp::onMyRankingDesc});
    model().watchData(ModelKeys::RANKING_LIST_DISPLAY, {this, &RankingPopUp::onRanking});
}

void RankingPopUp::addPlaceLine() {
    _place = mainContent->add<Label>(QString(), textStyles().rankingPageMyRankingFmt);
    _desc = mainContent->add<Label>(QString(), textStyles().rankingPageMyRankingDescFmt);
    _desc->setMaxLines(2);
}

void RankingPopUp::draw() {
    CommonPagePopUp::draw();
    mainContent->setPosition(TAB_GROUP_WIDTH + layoutScale(SIDE_PADDING), TOP_PADDING);
}

void RankingPopUp::layOutPlaceLine() {
    // The centre of the place line: 60 + 60 / 2 = 90 design pixels from the top of the content.
    const double middle = layoutScale(TAB_BAR_HEIGHT + PLACE_LINE_HEIGHT / 2);
    _place->setPosition(0, middle - _place->height() / 2);
    const double left = _place->width() + layoutScale(PLACE_GAP);
    // Wrapping comes before the height is read, since a second line makes the label taller and
    // moves its top. The width left depends on the place text, so both text handlers run this
    // layout again.
    _desc->wrapAt(_width - left);
    _desc->setPosition(left, middle - _desc->height() / 2);
}

void RankingPopUp::onAddedToStage() {
    CommonPagePopUp::onAddedToStage();
    announceTabs();
}

void RankingPopUp::OnShowComplete() {
    // The parent check keeps a list that is still in place from being added twice, as when the
    // window comes back before the delayed removal has run.
    if (!_list->parent()) {
        mainContent->addChildAt(_list, 0);
        showListShades(_shades, true);
    }
    layOutPlaceLine();
}

void RankingPopUp::onRemovedFromStage() {
    CommonPagePopUp::onRemovedFromStage();
    taskExecutor().callLaterForTheRun({this,
                                       [this] {
                                           // By the time this runs the window may be open again;
                                           // the list and its shades are then left alone.
                                           if (!isOnStage()) {
                                               _list->removeFromParent();
                                               showListShades(_shades, false);
                                           }
                                       }},
                                      1);
}

void RankingPopUp::onToggleGroup() {
    CommonPagePopUp::onToggleGroup();
    _list->stopScrolling();
    announceTabs();
}

// Reads `_topToggle`, so `initialize` must have run before this is called.
void RankingPopUp::announceTabs() {
    context().dispatchEventWith(
        RANKING_PAGE_TAB_CHANGE,
        RankingTabs{.leftToggle = toggleGroup.selectedIndex(), .topToggle = _topToggle->tabSelectedIndex()});
}

void RankingPopUp::onTopTabChange(int topTab) {
    // A scroll still under way would otherwise carry on into the rows of the newly chosen ranking.
    _list->stopScrolling();
    context().dispatchEventWith(RANKING_PAGE_TOP_TAB_CHANGE, topTab);
}

void RankingPopUp::onMyRanking(const Value& place) {
    _place->setText(Localization::getText("RANKING.MY_RANKING", place.toString()));
    layOutPlaceLine();
}

void RankingPopUp::onMyRankingDesc(const Value& desc) {
    _desc->setText(desc.toString());
    layOutPlaceLine();
}

void RankingPopUp::onRanking(const ListOrHint<RankingVO>& ranking) {
    // Missing data is checked first and shown as waiting, apart from an empty list, which means an
    // answer without rows. Each branch that puts up a hint clears the list, so no rows of an
    // earlier ranking stay under the text.
    if (!model().hasData(ModelKeys::RANKING_LIST_DISPLAY)) {
        _list->clear();
        return _hint->waitOver(_list->bounds());
    }
    if (const auto* hint = std::get_if<QString>(&ranking)) {
        _list->clear();
        return _hint->sayOver(_list->bounds(), *hint);
    }
    // The text case has returned above, so the list can be taken out directly.
    const auto& rows = std::get<RecordList<RankingVO>>(ranking);
    if (rows.empty()) {
        _list->clear();
        return _hint->sayOver(_list->bounds(), Localization::getText("RANKING.NO_RANKING_DATA_HINT"));
    }
    _hint->clear();
    _list->setItems(rows);
}

} // namespace cardora
